// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shown_pages.h"

#include "app/app.h"
#include "data/results_layout.h"
#include "data/window1_controls.h"
#include "page_copy.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/text_field.h"
#include "statistics_table.h"

namespace {

// Match m of a knock-out stage: team labels 2m and 2m + 1, score fields alike.
ShownMatch knockOutMatch(const Window1Controls &ui, std::size_t s, int m)
{
    const Window1Controls::Stage &stage = ui.stages[s];
    // Match m uses the pair 2m, 2m + 1: m = 1 reads team labels 2 and 3 and score fields 2 and 3,
    // and date label firstDateLabel + 1 of its stage.
    const auto i = std::size_t(2 * m);
    return {.when = ui.dateLabels[results::kKnockOutStages[s].firstDateLabel + m]->text(),
            .home = stage.names[i]->text(),
            .away = stage.names[i + 1]->text(),
            .homeGoals = stage.scores[i]->text(),
            .awayGoals = stage.scores[i + 1]->text(),
            .city = {}};
}

QString groupsPage(const Window1Controls &ui)
{
    std::array<ShownMatch, 6> matches;
    // The match labels come three to a match (kick-off, home, away), the scores two to a match: k
    // = 2 reads labels 6, 7, 8 and scores 4 and 5.
    for (int k = 0; k < 6; ++k)
        matches[k] = {.when = ui.matchLabels[3 * k]->text(),
                      .home = ui.matchLabels[3 * k + 1]->text(),
                      .away = ui.matchLabels[3 * k + 2]->text(),
                      .homeGoals = ui.groupScores[2 * k]->text(),
                      .awayGoals = ui.groupScores[2 * k + 1]->text(),
                      .city = {}};
    const App &a = app();
    // The group letter of the header comes from the active group, not from the labels read.
    return groupsPageCopy(a.AppLanguage, a.GruppoAttivo, matches);
}

QString knockOutPage(const Window1Controls &ui)
{
    using namespace results;
    ShownKnockOut table;
    // Stage index 0 holds the quarter-finals, 1 the semi-finals, 2 the final, whose single match
    // is match 0.
    for (int q = 0; q < kQuarterFinals.matches; ++q)
        table.quarterFinals[q] = knockOutMatch(ui, 0, q);
    for (int q = 0; q < kSemiFinals.matches; ++q)
        table.semiFinals[q] = knockOutMatch(ui, 1, q);
    table.final = knockOutMatch(ui, 2, 0);
    // Ranking label 0 holds the winner, label 1 the runner-up.
    table.winner = ui.ranking[0]->text();
    table.runnerUp = ui.ranking[1]->text();
    return knockOutPageCopy(app().AppLanguage, table);
}

// The rows the list holds under its filter, in the order it shows them; column 0, the hidden
// sort key, stays behind.
QString schedulePage(const Window1Controls &ui)
{
    std::vector<ShownMatch> rows;
    const ListBox *list = ui.schedule;
    // The list's columns follow ScheduleRow: 2 and 5 are the teams, 3 and 4 their goals, so the
    // fields are read out of column order.
    for (int r = 0; r < list->listCount(); ++r)
        rows.push_back({.when = list->cell(r, 1),
                        .home = list->cell(r, 2),
                        .away = list->cell(r, 5),
                        .homeGoals = list->cell(r, 3),
                        .awayGoals = list->cell(r, 4),
                        .city = list->cell(r, 6)});
    return schedulePageCopy(app().AppLanguage, rows);
}

} // namespace

StatisticsSheet shownStatisticsSheet(const Window1Controls &ui)
{
    // The shown cells are copied column by column; the kind passed on is the index chosen in the
    // statistics kind menu.
    StatisticsCells shown;
    for (int c = 0; c < kStatisticsColumns; ++c)
        for (int r = 0; r < kStatisticsTeams; ++r)
            shown[c][r] = ui.statisticsCells[c][r]->text();
    return statisticsSheet(ui.statisticsKind->listIndex(), app().AppLanguage, shownTeamNames(ui),
                           shown);
}

QString pageCopyText(int page, const Window1Controls &ui)
{
    // Page numbers follow the tabs' order; any other page, a -1 for none included, gives an empty
    // text.
    switch (page) {
    case 0:
        return groupsPage(ui);
    case 1:
        return knockOutPage(ui);
    case 2:
        return statisticsPageCopy(shownStatisticsSheet(ui));
    case 3:
        return schedulePage(ui);
    default:
        return {};
    }
}
