// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seam.h"

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

// Modal messages: one with an OK button, and a question with Yes and No. Tests put a fake in
// place that records the texts and gives scripted answers. Where no screen shows them
// (offscreen), the desktop's write the text to the standard error and answer No.
class MessageBox : public Seam<MessageBox>
{
public:
    virtual ~MessageBox() = default;
    // Shows text until the user closes it.
    virtual void inform(QWidget *parent, const QString &text) = 0;
    // Asks text in a box without a title; true for Yes. Closing the box any other way
    // answers No.
    virtual bool askYesNo(QWidget *parent, const QString &text) = 0;
};

// The message boxes in use: the desktop's, unless a test installed others.
template <> MessageBox &Seam<MessageBox>::standard();

// The desktop's box for text as it shows it: a question (Yes and No, no title) or a notice
// (OK, the program's name as title). The program's texts break lines with carriage returns:
// shown as this desktop's line breaks, and named for a screen reader in one line.
std::unique_ptr<QMessageBox> desktopMessageBox(QWidget *parent, const QString &text, bool question);
