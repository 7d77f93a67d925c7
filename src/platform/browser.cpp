// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class DesktopBrowser : public Browser
{
public:
    void openUrl(const QString &address) override
    {
        // In strict mode a malformed address gives an invalid URL, and nothing is opened; the
        // result of the call is not checked.
        QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
    }
};

} // namespace

template <> Browser &Seam<Browser>::standard()
{
    // The static desktop browser is created on first use and then shared by every caller.
    static DesktopBrowser desktop;
    return desktop;
}
