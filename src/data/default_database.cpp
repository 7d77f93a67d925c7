// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "default_database.h"

#include "app/app.h"
#include "results_reading.h"
#include "settings_line.h"

namespace {

// Builds the text lines of a new results file from one of two fixed language tables. Each table
// holds section labels and the 24 group matches. defaultDatabaseLines picks a table by the App's
// language and writes the lines in order: a header, the active-group label and a time-zone line,
// then five lines per match, four placeholder places per group, and empty slots for eight
// quarter-final, four semi-final and two final entries.
struct MatchRecord
{
    // Joined to rest with a single space to form the match's heading line, e.g. "Saturday" and "7
    // June 2008 - Time 18,00 - Basel" give "Saturday 7 June 2008 - Time 18,00 - Basel".
    const char *weekday;
    const char *rest; // day, month, year, time and city
    const char *home;
    const char *away;
};

// One complete set of texts for the file; the labels are written as section headers, and each
// group label is written twice, once before the schedule and once before the standings.
struct Language
{
    const char *activeGroup;
    const char *groupLabels[4];
    const char *classification;
    const char *quarterFinals;
    const char *semiFinals;
    const char *final;
    // Read as matches[6 * g + k], so entries 0-5 must be group A, 6-11 group B and so on;
    // reordering them moves matches between groups.
    MatchRecord matches[24]; // six per group, groups A to D
};

// Used when app.inItalian() is true.
const Language kItalian = {
    "Gruppo attivo:",
    {"GruppoA:", "GruppoB:", "GruppoC:", "GruppoD:"},
    "CLASSIFICHE",
    "Risultati Quarti:",
    "Risultati Semifinali:",
    "Risultato Finale:",
    {
        {"Sabato", "7 Giugno 2008 - Ore 18,00 - Basilea", "Svizzera", "Repubblica Ceca"},
        {"Sabato", "7 Giugno 2008 - Ore 20,45 - Ginevra", "Portogallo", "Turchia"},
        {"Mercoledi", "11 Giugno 2008 - Ore 18,00 - Ginevra", "Repubblica Ceca", "Portogallo"},
        {"Mercoledi", "11 Giugno 2008 - Ore 20,45 - Basilea", "Svizzera", "Turchia"},
        {"Domenica", "15 Giugno 2008 - Ore 20,45 - Basilea", "Svizzera", "Portogallo"},
        {"Domenica", "15 Giugno 2008 - Ore 20,45 - Ginevra", "Turchia", "Repubblica Ceca"},
        {"Domenica", "8 Giugno 2008 - Ore 18,00 - Vienna", "Austria", "Croazia"},
        {"Domenica", "8 Giugno 2008 - Ore 20,45 - Klagenfurt", "Germania", "Polonia"},
        {"Giovedi", "12 Giugno 2008 - Ore 18,00 - Klagenfurt", "Croazia", "Germania"},
        {"Giovedi", "12 Giugno 2008 - Ore 20,45 - Vienna", "Austria", "Polonia"},
        {"Lunedi", "16 Giugno 2008 - Ore 20,45 - Klagenfurt", "Polonia", "Croazia"},
        {"Lunedi", "16 Giugno 2008 - Ore 20,45 - Vienna", "Austria", "Germania"},
        {"Lunedi", "9 Giugno 2008 - Ore 18,00 - Zurigo", "Romania", "Francia"},
        {"Lunedi", "9 Giugno 2008 - Ore 20,45 - Berna", "Olanda", "Italia"},
        {"Venerdi", "13 Giugno 2008 - Ore 18,00 - Zurigo", "Italia", "Romania"},
        {"Venerdi", "13 Giugno 2008 - Ore 20,45 - Berna", "Olanda", "Francia"},
        {"Martedi", "17 Giugno 2008 - Ore 20,45 - Berna", "Olanda", "Romania"},
        {"Martedi", "17 Giugno 2008 - Ore 20,45 - Zurigo", "Francia", "Italia"},
        {"Martedi", "10 Giugno 2008 - Ore 18,00 - Innsbruck", "Spagna", "Russia"},
        {"Martedi", "10 Giugno 2008 - Ore 20,45 - Salisburgo", "Grecia", "Svezia"},
        {"Sabato", "14 Giugno 2008 - Ore 18,00 - Innsbruck", "Svezia", "Spagna"},
        {"Sabato", "14 Giugno 2008 - Ore 20,45 - Salisburgo", "Grecia", "Russia"},
        {"Mercoledi", "18 Giugno 2008 - Ore 20,45 - Salisburgo", "Grecia", "Spagna"},
        {"Mercoledi", "18 Giugno 2008 - Ore 20,45 - Innsbruck", "Russia", "Svezia"},
    },
};

// Used when app.inEnglish() is true, including when inItalian() is also true.
const Language kEnglish = {
    "Active group:",
    {"GroupA:", "GroupB:", "GroupC:", "GroupD:"},
    "CLASSIFICATION",
    "Quarter Finals Results:",
    "Semifinals Results:",
    "Finals Results:",
    {
        {"Saturday", "7 June 2008 - Time 18,00 - Basel", "Switzerland", "Czech Republic"},
        {"Saturday", "7 June 2008 - Time 20,45 - Geneva", "Portugal", "Turkey"},
        {"Wednesday", "11 June 2008 - Time 18,00 - Geneva", "Czech Republic", "Portugal"},
        {"Wednesday", "11 June 2008 - Time 20,45 - Basel", "Switzerland", "Turkey"},
        {"Sunday", "15 June 2008 - Time 20,45 - Basel", "Switzerland", "Portugal"},
        {"Sunday", "15 June 2008 - Time 20,45 - Geneva", "Turkey", "Czech Republic"},
        {"Sunday", "8 June 2008 - Time 18,00 - Vienna", "Austria", "Croatia"},
        {"Sunday", "8 June 2008 - Time 20,45 - Klagenfurt", "Germany", "Poland"},
        {"Thursday", "12 June 2008 - Time 18,00 - Klagenfurt", "Croatia", "Germany"},
        {"Thursday", "12 June 2008 - Time 20,45 - Vienna", "Austria", "Poland"},
        {"Monday", "16 June 2008 - Time 20,45 - Klagenfurt", "Poland", "Croatia"},
        {"Monday", "16 June 2008 - Time 20,45 - Vienna", "Austria", "Germany"},
        {"Monday", "9 June 2008 - Time 18,00 - Zurich", "Romania", "France"},
        {"Monday", "9 June 2008 - Time 20,45 - Berne", "Netherlands", "Italy"},
        {"Friday", "13 June 2008 - Time 18,00 - Zurich", "Italy", "Romania"},
        {"Friday", "13 June 2008 - Time 20,45 - Berne", "Netherlands", "France"},
        {"Tuesday", "17 June 2008 - Time 20,45 - Berne", "Netherlands", "Romania"},
        {"Tuesday", "17 June 2008 - Time 20,45 - Zurich", "France", "Italy"},
        {"Tuesday", "10 June 2008 - Time 18,00 - Innsbruck", "Spain", "Russia"},
        {"Tuesday", "10 June 2008 - Time 20,45 - Salzburg", "Greece", "Sweden"},
        {"Saturday", "14 June 2008 - Time 18,00 - Innsbruck", "Sweden", "Spain"},
        {"Saturday", "14 June 2008 - Time 20,45 - Salzburg", "Greece", "Russia"},
        {"Wednesday", "18 June 2008 - Time 20,45 - Salzburg", "Greece", "Spain"},
        {"Wednesday", "18 June 2008 - Time 20,45 - Innsbruck", "Russia", "Sweden"},
    },
};

} // namespace

// Appends every line in file order; the count must stay 165 (3 header lines, 4 × 31 schedule
// lines, 21 standings, 9 quarter-final, 5 semi-final, 3 final), matching the header's description.
QStringList defaultDatabaseLines(const App &app)
{
    const Language *language = nullptr;
    if (app.inItalian())
        language = &kItalian;
    // Checked second, so English overrides Italian if both report true.
    if (app.inEnglish())
        language = &kEnglish;
    // Neither language: no lines at all, not a partial file.
    if (!language)
        return {};

    const QString sep = QStringLiteral("<->");
    QStringList lines;
    lines << app.WebSiteURL + sep + app.AppVersion + sep + app.DocType;
    lines << QString::fromUtf8(language->activeGroup);
    lines << QStringLiteral("1") + sep + decimalText(app.TimeZoneSecondsDiff / 3600) + sep;
    for (int g = 0; g < 4; ++g) {
        lines << QString::fromUtf8(language->groupLabels[g]);
        for (int k = 0; k < 6; ++k) {
            const MatchRecord &m = language->matches[6 * g + k];
            // The heading for one match; it is followed by home team, away team and two empty
            // lines, five lines per match.
            lines << QString::fromUtf8(m.weekday) + QLatin1Char(' ') + QString::fromUtf8(m.rest);
            lines << QString::fromUtf8(m.home) << QString::fromUtf8(m.away) << QString()
                  << QString();
        }
    }
    lines << QString::fromUtf8(language->classification);
    for (int g = 0; g < 4; ++g) {
        lines << QString::fromUtf8(language->groupLabels[g]);
        // Every place starts as app.DaStabilireTxt, four per group.
        for (int place = 0; place < 4; ++place)
            lines << app.DaStabilireTxt;
    }
    lines << QString::fromUtf8(language->quarterFinals);
    // Eight empty lines follow the quarter-final label.
    for (int i = 0; i < 8; ++i)
        lines << QString();
    lines << QString::fromUtf8(language->semiFinals);
    for (int i = 0; i < 4; ++i)
        lines << QString();
    // Final label followed by two empty lines, closing the 165.
    lines << QString::fromUtf8(language->final) << QString() << QString();
    return lines;
}
