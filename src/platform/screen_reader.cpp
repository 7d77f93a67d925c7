// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen_reader.h"

#include <QAccessible>

void ScreenReader::tell(QAccessibleEvent &event)
{
    // Qt relays the event to the desktop's accessibility service.
    QAccessible::updateAccessibility(&event);
}

template <> ScreenReader &Seam<ScreenReader>::standard()
{
    // Built on first use; returned while no test replacement is installed.
    static ScreenReader desktop;
    return desktop;
}
