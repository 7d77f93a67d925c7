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

// clang-format off
inline constexpr StatisticsColumn kStatisticsColumnTable[] = {
    {StatisticsKey::Points,       "TestoPuntiStat",      202, "StaticText11", 202, "Pt", "Pt",
     "Pt = punti",       "Pt = points",       445, 123, 56, 22, 128, 0xFFFDD1,
     "Punti gruppo",    "Group Points",  "13%"},
    {StatisticsKey::Played,       "TestoGiocateStat",    225, "StaticText2",  224, "I",  "M",
     "I = incontri",     "M = matches",       446, 147, 64, 15, 148, 0xEAEAFF,
     "Numero Incontri", "Matches",       "13%"},
    {StatisticsKey::Won,          "TestoVittorieStat",   248, "StaticText18", 247, "V",  "W",
     "V = vittorie",     "W = wins",          444, 181, 60, 14, 183, 0xF9F9F9,
     "Vittorie",        "Wins",          "13%"},
    {StatisticsKey::Drawn,        "TestoPareggiStat",    271, "StaticText19", 270, "P",  "D",
     "P = pareggi",      "D = draws",         444, 198, 60, 14, 200, 0xF2F2F2,
     "Pareggi",         "Draws",         "13%"},
    {StatisticsKey::Lost,         "TestoSconfitteStat",  293, "StaticText26", 293, "S",  "L",
     "S = sconfitte",    "L = losses",        444, 216, 66, 14, 217, 0xEAEAEA,
     "Sconfitte",       "Losses",        "13%"},
    {StatisticsKey::GoalsFor,     "TestoRetiFatteStat",  316, "StaticText27", 316, "RF", "GF",
     "RF = reti fatte",  "GF = goals for",    444, 249, 70, 14, 250, 0xFFF2F2,
     "Reti Segnate",    "Goals For",     "13%"},
    {StatisticsKey::GoalsAgainst, "TestoRetiSubiteStat", 339, "StaticText28", 340, "RS", "GA",
     "RS = reti subite", "GA =goals against", 444, 269, 90, 14, 270, 0xFFE5DB,
     "Reti Subite",     "Goals Against", "13%"},
};
// clang-format on

constexpr int kStatisticsColumns = int(std::size(kStatisticsColumnTable));

// The column that shows a count; -1 for none.
constexpr int statisticsColumnOf(StatisticsKey key)
{
    for (int c = 0; c < kStatisticsColumns; ++c)
        if (kStatisticsColumnTable[c].key == key)
            return c;
    return -1;
}
