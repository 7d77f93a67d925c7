// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

// The statistics table's number columns, left to right, each described once: which count it
// shows, the page's control set and heading, its legend entry, its heading in the copied and
// exported sheet and its width in the HTML page. The page's design, the count, the sheet, the
// exports and the names a screen reader hears all read this table.

// What a column counts for each team.
enum class StatisticsKey { Points, Played, Won, Drawn, Lost, GoalsFor, GoalsAgainst };

struct StatisticsColumn
{
    StatisticsKey key;
    const char *set; // the page's cells: member r on team r's row
    int left;        // the cells' left edge on the page
    // The heading on the page's blue bar: its label, its left edge, its texts.
    const char *headingName;
    int headingLeft;
    const char *italianHeading;
    const char *englishHeading;
    // The legend entry: its text and place, and the colour chip beside it.
    const char *italianLegend;
    const char *englishLegend;
    int legendLeft, legendTop, legendWidth, legendHeight;
    int chipTop;
    int chipFill;
    // The heading of the copied and exported sheet.
    const char *italianSheetHeading;
    const char *englishSheetHeading;
    const char *htmlWidth; // of the column's cells in the HTML page
};

inline constexpr StatisticsColumn kStatisticsColumnTable[] = {
    {
        .key = StatisticsKey::Points,
        .set = "TestoPuntiStat",
        .left = 202,
        .headingName = "StaticText11",
        .headingLeft = 202,
        .italianHeading = "Pt",
        .englishHeading = "Pt",
        .italianLegend = "Pt = punti",
        .englishLegend = "Pt = points",
        .legendLeft = 445,
        .legendTop = 123,
        .legendWidth = 56,
        .legendHeight = 22,
        .chipTop = 128,
        .chipFill = 0xFFFDD1,
        .italianSheetHeading = "Punti gruppo",
        .englishSheetHeading = "Group Points",
        .htmlWidth = "13%",
    },
    {
        .key = StatisticsKey::Played,
        .set = "TestoGiocateStat",
        .left = 225,
        .headingName = "StaticText2",
        .headingLeft = 224,
        .italianHeading = "I",
        .englishHeading = "M",
        .italianLegend = "I = incontri",
        .englishLegend = "M = matches",
        .legendLeft = 446,
        .legendTop = 147,
        .legendWidth = 64,
        .legendHeight = 15,
        .chipTop = 148,
        .chipFill = 0xEAEAFF,
        .italianSheetHeading = "Numero Incontri",
        .englishSheetHeading = "Matches",
        .htmlWidth = "13%",
    },
    {
        .key = StatisticsKey::Won,
        .set = "TestoVittorieStat",
        .left = 248,
        .headingName = "StaticText18",
        .headingLeft = 247,
        .italianHeading = "V",
        .englishHeading = "W",
        .italianLegend = "V = vittorie",
        .englishLegend = "W = wins",
        .legendLeft = 444,
        .legendTop = 181,
        .legendWidth = 60,
        .legendHeight = 14,
        .chipTop = 183,
        .chipFill = 0xF9F9F9,
        .italianSheetHeading = "Vittorie",
        .englishSheetHeading = "Wins",
        .htmlWidth = "13%",
    },
    {
        .key = StatisticsKey::Drawn,
        .set = "TestoPareggiStat",
        .left = 271,
        .headingName = "StaticText19",
        .headingLeft = 270,
        .italianHeading = "P",
        .englishHeading = "D",
        .italianLegend = "P = pareggi",
        .englishLegend = "D = draws",
        .legendLeft = 444,
        .legendTop = 198,
        .legendWidth = 60,
        .legendHeight = 14,
        .chipTop = 200,
        .chipFill = 0xF2F2F2,
        .italianSheetHeading = "Pareggi",
        .englishSheetHeading = "Draws",
        .htmlWidth = "13%",
    },
    {
        .key = StatisticsKey::Lost,
        .set = "TestoSconfitteStat",
        .left = 293,
        .headingName = "StaticText26",
        .headingLeft = 293,
        .italianHeading = "S",
        .englishHeading = "L",
        .italianLegend = "S = sconfitte",
        .englishLegend = "L = losses",
        .legendLeft = 444,
        .legendTop = 216,
        .legendWidth = 66,
        .legendHeight = 14,
        .chipTop = 217,
        .chipFill = 0xEAEAEA,
        .italianSheetHeading = "Sconfitte",
        .englishSheetHeading = "Losses",
        .htmlWidth = "13%",
    },
    {
        .key = StatisticsKey::GoalsFor,
        .set = "TestoRetiFatteStat",
        .left = 316,
        .headingName = "StaticText27",
        .headingLeft = 316,
        .italianHeading = "RF",
        .englishHeading = "GF",
        .italianLegend = "RF = reti fatte",
        .englishLegend = "GF = goals for",
        .legendLeft = 444,
        .legendTop = 249,
        .legendWidth = 70,
        .legendHeight = 14,
        .chipTop = 250,
        .chipFill = 0xFFF2F2,
        .italianSheetHeading = "Reti Segnate",
        .englishSheetHeading = "Goals For",
        .htmlWidth = "13%",
    },
    {
        .key = StatisticsKey::GoalsAgainst,
        .set = "TestoRetiSubiteStat",
        .left = 339,
        .headingName = "StaticText28",
        .headingLeft = 340,
        .italianHeading = "RS",
        .englishHeading = "GA",
        .italianLegend = "RS = reti subite",
        .englishLegend = "GA =goals against",
        .legendLeft = 444,
        .legendTop = 269,
        .legendWidth = 90,
        .legendHeight = 14,
        .chipTop = 270,
        .chipFill = 0xFFE5DB,
        .italianSheetHeading = "Reti Subite",
        .englishSheetHeading = "Goals Against",
        .htmlWidth = "13%",
    },
};

constexpr int kStatisticsColumns = int(std::size(kStatisticsColumnTable));

// The column that shows a count; -1 for none.
constexpr int statisticsColumnOf(StatisticsKey key)
{
    for (int c = 0; c < kStatisticsColumns; ++c)
        if (kStatisticsColumnTable[c].key == key)
            return c;
    return -1;
}
