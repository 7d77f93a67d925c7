// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/desktop_notice.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

// Records what the program tells the desktop with no window to show it in, in place of the
// standard error and the desktop's notifications while it lives.
struct FakeDesktopNotice : DesktopNotice
{
    // Summary and text of each notice, in order.
    QList<QPair<QString, QString>> told;
    // Runs as each notice is told.
    std::function<void()> whenTold;

    FakeDesktopNotice() { DesktopNotice::install(this); }
    ~FakeDesktopNotice() override { DesktopNotice::install(nullptr); }
    FakeDesktopNotice(const FakeDesktopNotice &) = delete;
    FakeDesktopNotice &operator=(const FakeDesktopNotice &) = delete;
    void tell(const QString &summary, const QString &text) override
    {
        told.append({summary, text});
        if (whenTold)
            whenTold();
    }
};
