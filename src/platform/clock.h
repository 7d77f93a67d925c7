// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seam.h"

#include <QDateTime>

// The current local date and time. Tests put a fake in place that stands still.
class Clock : public Seam<Clock>
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;
};

// The clock in use: the system's, unless a test installed another.
template <> Clock &Seam<Clock>::standard();
