#include "shown_pages.h"

#include "app/app.h"
#include "data/results_layout.h"
#include "platform/window.h"
#include "page_copy.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"
#include "statistics_table.h"

namespace {

QString labelText(const Window &w, const char *set, int index)
{
    const auto *label = w.find<StaticText>(QString::fromLatin1(set), index);
    return label ? label->text() : QString();
}

QString fieldText(const Window &w, const char *set, int index)
{
    const auto *field = w.find<TextField>(QString::fromLatin1(set), index);
    return field ? field->text() : QString();
}

// Match m of a knock-out stage: team labels 2m and 2m + 1, score fields alike.
ShownMatch knockOutMatch(const Window &w, const results::KnockOutStage &stage, int m)
{
    return {.when = labelText(w, "TestoDatatabellone", stage.firstDateLabel + m),
            .home = labelText(w, stage.names, 2 * m),
            .away = labelText(w, stage.names, 2 * m + 1),
            .homeGoals = fieldText(w, stage.scores, 2 * m),
            .awayGoals = fieldText(w, stage.scores, 2 * m + 1),
            .city = {}};
}

QString groupsPage(const Window &w)
{
    std::array<ShownMatch, 6> matches;
    for (int k = 0; k < 6; ++k)
        matches[k] = {.when = labelText(w, "Testo", 3 * k),
                      .home = labelText(w, "Testo", 3 * k + 1),
                      .away = labelText(w, "Testo", 3 * k + 2),
                      .homeGoals = fieldText(w, "Risultato", 2 * k),
                      .awayGoals = fieldText(w, "Risultato", 2 * k + 1),
                      .city = {}};
    const App &a = app();
    return groupsPageCopy(a.AppLanguage, a.GruppoAttivo, matches);
}

QString knockOutPage(const Window &w)
{
    using namespace results;
    ShownKnockOut table;
    for (int q = 0; q < kQuarterFinals.matches; ++q)
        table.quarterFinals[q] = knockOutMatch(w, kQuarterFinals, q);
    for (int q = 0; q < kSemiFinals.matches; ++q)
        table.semiFinals[q] = knockOutMatch(w, kSemiFinals, q);
    table.final = knockOutMatch(w, kFinal, 0);
    table.winner = labelText(w, kRankingNames, 0);
    table.runnerUp = labelText(w, kRankingNames, 1);
    return knockOutPageCopy(app().AppLanguage, table);
}

// The rows the list holds under its filter, in the order it shows them; column 0, the hidden
// sort key, stays behind.
QString schedulePage(const Window &w)
{
    std::vector<ShownMatch> rows;
    if (const auto *list = w.find<ListBox>(QStringLiteral("ListBoxCalendario"))) {
        for (int r = 0; r < list->listCount(); ++r)
            rows.push_back({.when = list->cell(r, 1),
                            .home = list->cell(r, 2),
                            .away = list->cell(r, 5),
                            .homeGoals = list->cell(r, 3),
                            .awayGoals = list->cell(r, 4),
                            .city = list->cell(r, 6)});
    }
    return schedulePageCopy(app().AppLanguage, rows);
}

} // namespace

StatisticsSheet shownStatisticsSheet(const Window &w)
{
    StatisticsCells shown;
    for (int c = 0; c < kStatisticsColumns; ++c)
        for (int r = 0; r < kStatisticsTeams; ++r)
            shown[c][r] = labelText(w, kStatisticsColumnTable[c].set, r);
    const auto *kind = w.find<PopupMenu>(QStringLiteral("MenuTipoStat"));
    return statisticsSheet(kind ? kind->listIndex() : -1, app().AppLanguage, shownTeamNames(w),
                           shown);
}

QString pageCopyText(const Window &w)
{
    switch (w.tabPanel() ? w.tabPanel()->value() : -1) {
    case 0:
        return groupsPage(w);
    case 1:
        return knockOutPage(w);
    case 2:
        return statisticsPageCopy(shownStatisticsSheet(w));
    case 3:
        return schedulePage(w);
    default:
        return {};
    }
}
