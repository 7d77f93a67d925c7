// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/save_dialog.h"

#include <QStringList>

// Answers the save dialog with the path a test sets (empty: cancelled) and records the
// proposed names, in place of the desktop's dialog while it lives.
struct FakeSaveDialog : SaveDialog
{
    QString path;
    QStringList proposed;

    FakeSaveDialog() { SaveDialog::install(this); }
    ~FakeSaveDialog() override { SaveDialog::install(nullptr); }
    QString chooseFile(QWidget *, const QString &, const QString &defaultName) override
    {
        proposed << defaultName;
        return path;
    }
};
