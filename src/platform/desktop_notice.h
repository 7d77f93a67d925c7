// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seam.h"

#include <QString>

// A word to the user that needs no answer, for when the program has no window left to show
// it in: a line on the standard error, and a notification on the desktop (the freedesktop.org
// notification service), which shows it without stopping anything. Tests put in place one
// that records what it is told.
class DesktopNotice : public Seam<DesktopNotice>
{
public:
    virtual ~DesktopNotice() = default;
    // summary: a few words, the notification's title; text: all that is to be said. Returns
    // once the desktop took the notification, or did not within a short wait.
    virtual void tell(const QString &summary, const QString &text);
};

template <> DesktopNotice &Seam<DesktopNotice>::standard();
