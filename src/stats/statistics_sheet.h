// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "statistics_count.h"

#include <QString>
#include <QStringList>

#include <vector>

// The statistics table as the clipboard copy and both exports write it, so that the three can
// never disagree: the kind, the headings in the language in force and, for every team the kind
// writes, its cells (name first) as the page shows them.
struct StatisticsSheet
{
    int kind = 0;
    // The columns of kStatisticsColumnTable that follow the name, in order.
    std::vector<int> columns;
    // Empty for a language other than "IT" and "EN": no header is written then.
    QStringList headings;
    // Team-number order: the name, then a cell for each of the columns.
    std::vector<QStringList> rows;
};

// kind is the selected row of the kind pop-up, -1 when none is selected. Kind 0 writes every
// team with its points, kind 1 only the teams with a matches-played cell, any other kind every
// team without points. shown holds the page's seven columns, points first.
StatisticsSheet statisticsSheet(int kind, const QString &language, const TeamNames &names,
                                const StatisticsCells &shown);
