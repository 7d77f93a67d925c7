#include "statistics_sheet.h"

#include "data/language.h"

namespace {

constexpr int kPoints = 0;
constexpr int kPlayed = 1;

} // namespace

StatisticsSheet statisticsSheet(int kind, const QString &language, const TeamNames &names,
                                const StatisticsCells &shown)
{
    StatisticsSheet sheet;
    sheet.kind = kind;
    const bool withPoints = kind == 0;

    // Two separate tests: another code gets no headings at all.
    QStringList headings;
    if (isItalian(language))
        headings = {"Squadra",   "Punti gruppo", "Numero Incontri", "Vittorie",
                    "Pareggi",   "Sconfitte",    "Reti Segnate",    "Reti Subite"};
    if (isEnglish(language))
        headings = {"Team",   "Group Points", "Matches",   "Wins",
                    "Draws",  "Losses",       "Goals For", "Goals Against"};
    if (!headings.isEmpty() && !withPoints)
        headings.removeAt(1);
    sheet.headings = headings;

    for (int team = 0; team < kStatisticsTeams; ++team) {
        if (kind == 1 && shown[kPlayed][team].isEmpty())
            continue;
        QStringList row{names[team]};
        for (int column = withPoints ? kPoints : kPlayed; column < kStatisticsColumns; ++column)
            row << shown[column][team];
        sheet.rows.push_back(row);
    }
    return sheet;
}
