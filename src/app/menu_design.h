// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/menu_bar_item.h"

#include <span>

// One menu or entry of the program's menu bar, as designed (Italian texts).
struct MenuDesign
{
    const char *menu; // the menu that holds the entry; nullptr for a menu itself
    MenuBarItem::Kind kind;
    const char *name;
    const char *text;
    const char *commandKey;
    bool autoEnable;
};

// The File menu and the Edit menu, each followed by its entries, in order.
std::span<const MenuDesign> menuDesign();
