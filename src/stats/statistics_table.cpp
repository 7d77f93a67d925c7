#include "statistics_table.h"

#include "app/app.h"
#include "mainwindow/window1.h"
#include "platform/static_text.h"
#include "platform/text_field.h"

#include <QRect>
#include <array>

namespace {

QString labelText(const Window1 &w, const QString &set, int index)
{
    const auto *label = w.find<StaticText>(set, index);
    return label ? label->text() : QString();
}

QString fieldText(const Window1 &w, const QString &set, int index)
{
    const auto *field = w.find<TextField>(set, index);
    return field ? field->text() : QString();
}

std::vector<CountedMatch> storedGroupMatches(const App &a)
{
    std::vector<CountedMatch> matches;
    for (int i = 0; i <= 3; ++i)
        for (int line = 31 * i + 5; line <= 31 * i + 30; line += 5)
            matches.push_back(
                {a.Riga[line + 1], a.Riga[line + 2], a.Riga[line + 3], a.Riga[line + 4]});
    return matches;
}

// The seven knock-out pairs as the page shows them: quarter-finals, semi-finals, final.
std::vector<CountedMatch> knockOutMatchesOnScreen(const Window1 &w)
{
    struct StageSets
    {
        const char *names;
        const char *scores;
        int matches;
    };
    static constexpr StageSets kStages[] = {{"QuartiSquadra", "RisultatoQuarti", 4},
                                            {"SemifinaleSquadra", "RisultatoSemiFinali", 2},
                                            {"FinaleSquadra", "RisultatoFinale", 1}};
    std::vector<CountedMatch> matches;
    for (const StageSets &stage : kStages) {
        const QString names = QString::fromLatin1(stage.names);
        const QString scores = QString::fromLatin1(stage.scores);
        for (int m = 0; m < stage.matches; ++m)
            matches.push_back({labelText(w, names, 2 * m), labelText(w, names, 2 * m + 1),
                               fieldText(w, scores, 2 * m), fieldText(w, scores, 2 * m + 1)});
    }
    return matches;
}

} // namespace

const char *const kStatisticsColumnSets[kStatisticsColumns] = {
    "TestoPuntiStat",     "TestoGiocateStat",   "TestoVittorieStat",  "TestoPareggiStat",
    "TestoSconfitteStat", "TestoRetiFatteStat", "TestoRetiSubiteStat"};

TeamNames shownTeamNames(const Window1 &window)
{
    TeamNames names;
    for (int r = 0; r < kStatisticsTeams; ++r)
        names[r] = labelText(window, QStringLiteral("TestoSquadraStat"), r);
    return names;
}

void writeStatisticsTable(Window1 &window, int kind)
{
    const StatisticsCells cells =
        countStatistics(static_cast<StatisticsKind>(kind), storedGroupMatches(app()),
                        knockOutMatchesOnScreen(window), shownTeamNames(window));
    std::array<std::array<StaticText *, kStatisticsTeams>, kStatisticsColumns> shown{};
    QRect table;
    for (int c = 0; c < kStatisticsColumns; ++c) {
        for (int r = 0; r < kStatisticsTeams; ++r) {
            StaticText *cell =
                window.find<StaticText>(QString::fromLatin1(kStatisticsColumnSets[c]), r);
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
