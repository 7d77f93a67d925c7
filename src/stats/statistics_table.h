// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "statistics_count.h"

class Window;
struct Window1Controls;

// The statistics page's name column, row by row.
TeamNames shownTeamNames(const Window1Controls &ui);

// Counts the statistics of a kind (0 group stage, 1 knock-out stage, 2 all matches) from the
// stored group scores and the knock-out page, and writes the statistics page's columns.
// The team rows are those the page's name column holds.
void writeStatisticsTable(Window &window, const Window1Controls &ui, int kind);
