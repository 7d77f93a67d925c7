#include "statistics_table.h"

#include "app/app.h"
#include "data/results_layout.h"
#include "platform/window.h"
#include "platform/static_text.h"
#include "platform/text_field.h"

#include <QRect>
#include <array>

namespace {

QString labelText(const Window &w, const QString &set, int index)
{
    const auto *label = w.find<StaticText>(set, index);
    return label ? label->text() : QString();
}

QString fieldText(const Window &w, const QString &set, int index)
{
    const auto *field = w.find<TextField>(set, index);
    return field ? field->text() : QString();
}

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
std::vector<CountedMatch> knockOutMatchesOnScreen(const Window &w)
{
    std::vector<CountedMatch> matches;
    for (const results::KnockOutStage &stage : results::kKnockOutStages) {
        const QString names = QString::fromLatin1(stage.names);
        const QString scores = QString::fromLatin1(stage.scores);
        for (int m = 0; m < stage.matches; ++m)
            matches.push_back({labelText(w, names, 2 * m), labelText(w, names, 2 * m + 1),
                               fieldText(w, scores, 2 * m), fieldText(w, scores, 2 * m + 1)});
    }
    return matches;
}

} // namespace

TeamNames shownTeamNames(const Window &window)
{
    TeamNames names;
    for (int r = 0; r < kStatisticsTeams; ++r)
        names[r] = labelText(window, QStringLiteral("TestoSquadraStat"), r);
    return names;
}

void writeStatisticsTable(Window &window, int kind)
{
    const StatisticsCells cells =
        countStatistics(static_cast<StatisticsKind>(kind), storedGroupMatches(app()),
                        knockOutMatchesOnScreen(window), shownTeamNames(window));
    std::array<std::array<StaticText *, kStatisticsTeams>, kStatisticsColumns> shown{};
    QRect table;
    for (int c = 0; c < kStatisticsColumns; ++c) {
        for (int r = 0; r < kStatisticsTeams; ++r) {
            StaticText *cell =
                window.find<StaticText>(QString::fromLatin1(kStatisticsColumnTable[c].set), r);
            shown[c][r] = cell;
            if (cell)
                table |= QRect(cell->left(), cell->top(), cell->width(), cell->height());
        }
    }
    // The table is redrawn as one area: its cells one by one would make a region of as many
    // pieces, whose drawing costs more than the whole table's.
    if (!table.isEmpty())
        window.refreshRect(table.x(), table.y(), table.width(), table.height(), true);
    for (int r = 0; r < kStatisticsTeams; ++r)
        for (int c = 0; c < kStatisticsColumns; ++c)
            if (shown[c][r])
                shown[c][r]->setText(cells[c][r]);
}
