// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Static texts: 0 left, 1 centre, 2 right. Text fields: 0 default, 1 left, 2 centre, 3 right.
// Both are kept here as the control's own number, as the designs give them.
enum class Align { Left, Centre, Right, Default };

#include <Qt>

inline Qt::Alignment horizontalAlignment(Align align)
{
    switch (align) {
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}
