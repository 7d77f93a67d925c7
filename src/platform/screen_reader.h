// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seam.h"

class QAccessibleEvent;

// The desktop's screen reader, told of a change that it cannot learn by itself: tests put in
// place one that records what it is told.
class ScreenReader : public Seam<ScreenReader>
{
public:
    virtual ~ScreenReader() = default;
    virtual void tell(QAccessibleEvent &event);
};

template <> ScreenReader &Seam<ScreenReader>::standard();
