// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics_count.h"

#include "data/leading_number.h"
#include "platform/text.h"

#include <cmath>

namespace {

// One row of Counters per count, in StatisticsKey's order, so the key of a column indexes its row
// directly; kCounters is the number of rows.
enum Counter { Points, Played, Won, Drawn, Lost, GoalsFor, GoalsAgainst, kCounters };

// Marks a count that is not shown; the loop at the end writes it as an empty string, never as
// "-1".
constexpr int kNoValue = -1;

using Counters = std::array<std::array<int, kStatisticsTeams>, kCounters>;

// Reordering either enum without the other fails to compile here, instead of putting counts under
// the wrong headings.
static_assert(int(StatisticsKey::Points) == Points && int(StatisticsKey::Played) == Played &&
              int(StatisticsKey::Won) == Won && int(StatisticsKey::Drawn) == Drawn &&
              int(StatisticsKey::Lost) == Lost && int(StatisticsKey::GoalsFor) == GoalsFor &&
              int(StatisticsKey::GoalsAgainst) == GoalsAgainst);

// The goals are added to the running total before rounding to the nearest integer, halves away
// from zero, so a total of 3 and goals of 2.5 give 6.
int addGoals(int counter, double goals)
{
    return static_cast<int>(std::lround(counter + goals));
}

void countMatch(Counters &c, int a, int b, const QString &sa, const QString &sb)
{
    // A match with either score empty is unplayed and counts for nothing, not even as played.
    if (sa.isEmpty() || sb.isEmpty())
        return;
    const double va = countableNumber(sa);
    const double vb = countableNumber(sb);
    ++c[Played][a];
    ++c[Played][b];
    c[GoalsFor][a] = addGoals(c[GoalsFor][a], va);
    c[GoalsFor][b] = addGoals(c[GoalsFor][b], vb);
    c[GoalsAgainst][a] = addGoals(c[GoalsAgainst][a], vb);
    c[GoalsAgainst][b] = addGoals(c[GoalsAgainst][b], va);
    // Each side's goals count for it and against the other; the result compares the two numbers,
    // so 2 to 1 gives the first team a win and the second a loss.
    if (va == vb) {
        ++c[Drawn][a];
        ++c[Drawn][b];
    } else if (vb < va) {
        ++c[Won][a];
        ++c[Lost][b];
    } else {
        ++c[Lost][a];
        ++c[Won][b];
    }
}

void countAll(Counters &c, const std::vector<CountedMatch> &matches, const TeamNames &names)
{
    // A match counts only when both names are rows of the page; otherwise neither team's row
    // changes.
    for (const CountedMatch &m : matches) {
        const int a = teamNumber(names, m.firstName);
        const int b = teamNumber(names, m.secondName);
        if (a != kNoTeam && b != kNoTeam)
            countMatch(c, a, b, m.firstScore, m.secondScore);
    }
}

} // namespace

int teamNumber(const TeamNames &names, const QString &name)
{
    // The search runs in row order; a name that matches no row falls through to kNoTeam, which is
    // one past the last row.
    for (int r = 0; r < kStatisticsTeams; ++r)
        if (sameText(names[r], name))
            return r;
    return kNoTeam;
}

StatisticsCells countStatistics(StatisticsKind kind, const std::vector<CountedMatch> &groupMatches,
                                const std::vector<CountedMatch> &knockOutMatches,
                                const TeamNames &names)
{
    // AllMatches sets both flags, so its counts add the knock-out matches on top of the group
    // ones.
    const bool groupStage =
        kind == StatisticsKind::GroupStage || kind == StatisticsKind::AllMatches;
    const bool knockOut = kind == StatisticsKind::KnockOut || kind == StatisticsKind::AllMatches;
    Counters c{};
    if (groupStage) {
        countAll(c, groupMatches, names);
        // Three points per win and one per draw, so 2 wins and 1 draw make 7; this runs before the
        // knock-out matches are added.
        for (int t = 0; t < kStatisticsTeams; ++t)
            c[Points][t] = 3 * c[Won][t] + c[Drawn][t];
    }
    if (knockOut) {
        countAll(c, knockOutMatches, names);
        // Points belong to the group stage only.
        c[Points].fill(kNoValue);
    }
    // Only for the knock-out kind, a team with no knock-out match shows blanks instead of zeros;
    // its points are already blank.
    if (kind == StatisticsKind::KnockOut)
        for (int t = 0; t < kStatisticsTeams; ++t)
            if (c[Played][t] == 0)
                for (int counter = Played; counter <= GoalsAgainst; ++counter)
                    c[counter][t] = kNoValue;

    StatisticsCells cells;
    for (int column = 0; column < kStatisticsColumns; ++column) {
        // This relies on the static_assert: a column's key, read as an int, is the row of its
        // counter.
        const auto &counter = c[int(kStatisticsColumnTable[column].key)];
        for (int t = 0; t < kStatisticsTeams; ++t)
            cells[column][t] = counter[t] == kNoValue ? QString() : QString::number(counter[t]);
    }
    return cells;
}
