// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_link.h"

namespace {

MainWindowLink::Lookup g_lookup = nullptr;

} // namespace

std::unique_ptr<MainWindowLink> MainWindowLink::current()
{
    return g_lookup ? g_lookup() : nullptr;
}

void MainWindowLink::setLookup(Lookup lookup)
{
    g_lookup = lookup;
}
