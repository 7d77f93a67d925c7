// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/message_box.h"

#include <QStringList>

// Records the messages the program shows and answers its questions with yes or no, as a test
// sets, in place of the desktop's message boxes while it lives.
struct FakeMessageBox : MessageBox
{
    QStringList shown;
    bool answer = false;

    FakeMessageBox() { MessageBox::install(this); }
    ~FakeMessageBox() override { MessageBox::install(nullptr); }
    void inform(QWidget *, const QString &text) override { shown << text; }
    bool askYesNo(QWidget *, const QString &text) override
    {
        shown << text;
        return answer;
    }
};
