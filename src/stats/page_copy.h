// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "statistics_sheet.h"

#include <QString>

#include <array>
#include <vector>

// The clipboard texts of the main window's four pages: a header line in the build's language
// (none for a code other than "IT" and "EN"), then the page's lines, the cells joined by TABs,
// every line, the last too, ended by a CR. Cells are the texts as shown, each made one line.

// One match as a page shows it: kick-off or date, the two teams, the two goals and, in the
// schedule only, the city.
struct ShownMatch
{
    QString when;
    QString home;
    QString away;
    QString homeGoals;
    QString awayGoals;
    QString city;
};

struct ShownKnockOut
{
    std::array<ShownMatch, 4> quarterFinals;
    std::array<ShownMatch, 2> semiFinals;
    ShownMatch final;
    QString winner;
    QString runnerUp;
};

// group 1 to 4 names the letter A to D.
QString groupsPageCopy(const QString &language, int group,
                       const std::array<ShownMatch, 6> &matches);
QString knockOutPageCopy(const QString &language, const ShownKnockOut &table);
QString statisticsPageCopy(const StatisticsSheet &sheet);
QString schedulePageCopy(const QString &language, const std::vector<ShownMatch> &rows);
