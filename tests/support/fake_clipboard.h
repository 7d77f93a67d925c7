// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/clipboard.h"

#include <QStringList>

// Records every text handed to the clipboard, in place of the desktop's while it lives.
struct FakeClipboard : Clipboard
{
    QStringList texts;

    FakeClipboard() { Clipboard::install(this); }
    ~FakeClipboard() override { Clipboard::install(nullptr); }
    void setText(const QString &text) override { texts << text; }
};
