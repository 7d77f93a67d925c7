// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seam.h"

#include <QString>

// The desktop's clipboard, for plain text. Tests put a fake in place that records the texts.
class Clipboard : public Seam<Clipboard>
{
public:
    virtual ~Clipboard() = default;
    // Replaces what the clipboard holds with text, as it stands.
    virtual void setText(const QString &text) = 0;
};

// The clipboard in use: the desktop's, unless a test installed another.
template <> Clipboard &Seam<Clipboard>::standard();
