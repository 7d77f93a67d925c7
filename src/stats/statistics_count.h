// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/statistics_columns.h"

#include <QString>

#include <array>
#include <vector>

// The statistics table as values: each team's points, matches, wins, draws, losses and goals
// over the group matches, the knock-out matches or both. Rows keep team-number order.

enum class StatisticsKind { GroupStage = 0, KnockOut = 1, AllMatches = 2 };

constexpr int kStatisticsTeams = 16;
constexpr int kNoTeam = 16;

using TeamNames = std::array<QString, kStatisticsTeams>;
// [column][team], columns as kStatisticsColumnTable orders them: the decimal text of a count, or ""
// where the count is not shown.
using StatisticsCells = std::array<std::array<QString, kStatisticsTeams>, kStatisticsColumns>;

struct CountedMatch
{
    QString firstName;
    QString secondName;
    QString firstScore;
    QString secondScore;
};

// The row whose name equals name, the first of two alike; kNoTeam for none.
int teamNumber(const TeamNames &names, const QString &name);

StatisticsCells countStatistics(StatisticsKind kind, const std::vector<CountedMatch> &groupMatches,
                                const std::vector<CountedMatch> &knockOutMatches,
                                const TeamNames &names);
