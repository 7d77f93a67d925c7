// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock.h"

namespace {

class SystemClock : public Clock
{
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

} // namespace

template <> Clock &Seam<Clock>::standard()
{
    static SystemClock system;
    return system;
}
