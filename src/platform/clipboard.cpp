// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class DesktopClipboard : public Clipboard
{
public:
    void setText(const QString &text) override
    {
        // The Clipboard mode is used rather than the X11 selection, so the text is what a paste
        // gives.
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    }
};

} // namespace

template <> Clipboard &Seam<Clipboard>::standard()
{
    // The static desktop clipboard is created on first use and shared by every caller.
    static DesktopClipboard desktop;
    return desktop;
}
