// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "statistics_sheet.h"

#include <QString>

struct Window1Controls;

// What the main window's pages show, read for the clipboard copy and the exports.

// The statistics page: the kind selected, the name column and the seven columns.
StatisticsSheet shownStatisticsSheet(const Window1Controls &ui);

// The clipboard text of a page (0 groups, 1 knock-out table, 2 statistics, 3 schedule);
// empty for no page.
QString pageCopyText(int page, const Window1Controls &ui);
