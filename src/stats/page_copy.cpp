// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_copy.h"

#include "data/language.h"
#include "statistics_files.h"
#include "tab_lines.h"

namespace {

// A line ends with a CR alone, no LF, the last line too.
void addLine(QString &text, const QStringList &cells)
{
    text += tabLine(cells);
    text += u'\r';
}

// Two separate tests: another code writes no header.
void addHeader(QString &text, const QString &language, const QStringList &italianCells,
               const QStringList &englishCells)
{
    if (isItalian(language))
        addLine(text, italianCells);
    if (isEnglish(language))
        addLine(text, englishCells);
}

// "Home - Away", then the result cell, which begins with a blank before the home goals.
QStringList matchCells(const ShownMatch &match)
{
    // The result cell always starts with a blank: goals "2" and "1" give " 2 - 1", and empty goals
    // still give a blank before " - ".
    return {match.when, match.home + QStringLiteral(" - ") + match.away,
            QStringLiteral(" ") + match.homeGoals + QStringLiteral(" - ") + match.awayGoals};
}

} // namespace

QString groupsPageCopy(const QString &language, int group, const std::array<ShownMatch, 6> &matches)
{
    // The letter is the character code 64 + group: group 1 gives 65, "A", and group 4 gives "D".
    const QString letter = QChar(char16_t(64 + group));
    QString text;
    // Only the middle header cell carries the group letter; the six matches follow in array order,
    // one line each.
    addHeader(text, language,
              {QStringLiteral("Data"), QStringLiteral("Incontri (Gruppo ") + letter + u')',
               QStringLiteral("Risultati")},
              {QStringLiteral("Date"), QStringLiteral("Matches (Group ") + letter + u')',
               QStringLiteral("Results")});
    for (const ShownMatch &match : matches)
        addLine(text, matchCells(match));
    return text;
}

// The stage titles are Italian only for "IT"; any other code reads English.
QString knockOutPageCopy(const QString &language, const ShownKnockOut &table)
{
    // The stage titles and the ranking title are one-cell lines, so they carry no TAB.
    const bool it = isItalian(language);
    const auto title = [it](const char *italianTitle, const char *englishTitle) {
        return QStringList{QString::fromLatin1(it ? italianTitle : englishTitle)};
    };
    QString text;
    addHeader(text, language,
              {QStringLiteral("Data"), QStringLiteral("Incontri"), QStringLiteral("Risultati")},
              {QStringLiteral("Date"), QStringLiteral("Matches"), QStringLiteral("Results")});
    // Each stage title comes before its matches: four quarter-finals, two semi-finals, then the
    // one final.
    addLine(text, title("Quarti", "Quarterfinals"));
    for (const ShownMatch &match : table.quarterFinals)
        addLine(text, matchCells(match));
    addLine(text, title("Semifinali", "Semifinals"));
    for (const ShownMatch &match : table.semiFinals)
        addLine(text, matchCells(match));
    addLine(text, title("Finale", "Final"));
    addLine(text, matchCells(table.final));
    addLine(text, title("Classifica Finale", "Final Rank"));
    // The ranking lines are one cell each: "1° " before the winner and "2° " before the runner-up.
    addLine(text, {QStringLiteral("1° ") + table.winner});
    addLine(text, {QStringLiteral("2° ") + table.runnerUp});
    return text;
}

QString statisticsPageCopy(const StatisticsSheet &sheet)
{
    QString text;
    // No header is added here: statisticsLines gives every line, each of which gets its CR.
    for (const QString &line : statisticsLines(sheet)) {
        text += line;
        text += u'\r';
    }
    return text;
}

QString schedulePageCopy(const QString &language, const std::vector<ShownMatch> &rows)
{
    QString text;
    addHeader(text, language,
              {QStringLiteral("Data - Ora"), QStringLiteral("Incontri"),
               QStringLiteral("Risultati"), QStringLiteral("Località")},
              {QStringLiteral("Date - Time"), QStringLiteral("Matches"), QStringLiteral("Results"),
               QStringLiteral("Location")});
    // The schedule's lines carry a fourth cell, the city, appended to the three match cells.
    for (const ShownMatch &row : rows)
        addLine(text, matchCells(row) << row.city);
    return text;
}
