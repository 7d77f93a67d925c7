// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics_sheet.h"

#include "data/language.h"

StatisticsSheet statisticsSheet(int kind, const QString &language, const TeamNames &names,
                                const StatisticsCells &shown)
{
    StatisticsSheet sheet;
    sheet.kind = kind;
    // Points belong to the group stage: only its sheet shows them.
    for (int column = 0; column < kStatisticsColumns; ++column)
        if (kind == 0 || kStatisticsColumnTable[column].key != StatisticsKey::Points)
            sheet.columns.push_back(column);

    // Two separate tests: another code gets no headings at all.
    const bool inItalian = isItalian(language);
    if (inItalian || isEnglish(language)) {
        sheet.headings << (inItalian ? QStringLiteral("Squadra") : QStringLiteral("Team"));
        for (int column : sheet.columns) {
            const StatisticsColumn &c = kStatisticsColumnTable[column];
            sheet.headings << QString::fromUtf8(inItalian ? c.italianSheetHeading
                                                          : c.englishSheetHeading);
        }
    }

    // Used only for kind 1: countStatistics leaves a knock-out team's played cell empty when it
    // played no match, so such a team gets no row.
    const int played = statisticsColumnOf(StatisticsKey::Played);
    for (int team = 0; team < kStatisticsTeams; ++team) {
        if (kind == 1 && shown[played][team].isEmpty())
            continue;
        // Each row has one cell more than sheet.columns, the name first, which statisticsHtmlPage
        // relies on when it pairs cell i with columns[i-1].
        QStringList row{names[team]};
        for (int column : sheet.columns)
            row << shown[column][team];
        sheet.rows.push_back(row);
    }
    return sheet;
}
