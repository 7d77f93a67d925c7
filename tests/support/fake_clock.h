// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/clock.h"

// A clock that stands at the time a test sets, in place of the system's while it lives.
struct FakeClock : Clock
{
    QDateTime time;

    explicit FakeClock(QDateTime t = QDateTime(QDate(2008, 6, 7), QTime(18, 0))) : time(t)
    {
        Clock::install(this);
    }
    ~FakeClock() override { Clock::install(nullptr); }
    QDateTime now() override { return time; }
};
