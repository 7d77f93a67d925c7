// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics_table.h"

#include "app/app.h"
#include "data/results_layout.h"
#include "data/window1_controls.h"
#include "platform/static_text.h"
#include "platform/text_field.h"
#include "platform/window.h"

#include <QRect>
#include <array>

namespace {

std::vector<CountedMatch> storedGroupMatches(const App &a)
{
    std::vector<CountedMatch> matches;
    using namespace results;
    for (int g = 1; g <= kGroups; ++g)
        for (int k = 0; k < kMatchesPerGroup; ++k)
            matches.push_back({a.Riga[matchLine(g, k, Home)], a.Riga[matchLine(g, k, Away)],
                               a.Riga[matchLine(g, k, HomeGoals)],
                               a.Riga[matchLine(g, k, AwayGoals)]});
    return matches;
}

// The seven knock-out pairs as the page shows them: quarter-finals, semi-finals, final.
std::vector<CountedMatch> knockOutMatchesOnScreen(const Window1Controls &ui)
{
    std::vector<CountedMatch> matches;
    for (std::size_t s = 0; s < ui.stages.size(); ++s) {
        const Window1Controls::Stage &stage = ui.stages[s];
        for (std::size_t m = 0; m < std::size_t(results::kKnockOutStages[s].matches); ++m)
            matches.push_back({stage.names[2 * m]->text(), stage.names[2 * m + 1]->text(),
                               stage.scores[2 * m]->text(), stage.scores[2 * m + 1]->text()});
    }
    return matches;
}

} // namespace

TeamNames shownTeamNames(const Window1Controls &ui)
{
    TeamNames names;
    for (int r = 0; r < kStatisticsTeams; ++r)
        names[r] = ui.statisticsTeams[r]->text();
    return names;
}

void writeStatisticsTable(Window &window, const Window1Controls &ui, int kind)
{
    const StatisticsCells cells =
        countStatistics(static_cast<StatisticsKind>(kind), storedGroupMatches(app()),
                        knockOutMatchesOnScreen(ui), shownTeamNames(ui));
    const auto &shown = ui.statisticsCells;
    QRect table;
    for (const auto &column : shown)
        for (const StaticText *cell : column)
            table |= QRect(cell->left(), cell->top(), cell->width(), cell->height());
    // The table is redrawn as one area: its cells one by one would make a region of as many
    // pieces, whose drawing costs more than the whole table's.
    if (!table.isEmpty())
        window.refreshRect(table.x(), table.y(), table.width(), table.height(), true);
    for (int r = 0; r < kStatisticsTeams; ++r)
        for (int c = 0; c < kStatisticsColumns; ++c)
            shown[c][r]->setText(cells[c][r]);
}
