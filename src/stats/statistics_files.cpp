// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics_files.h"

#include "data/language.h"
#include "tab_lines.h"

namespace {

// The inline style sheet: five classes, on one line.
const char *const kStyleLine =
    "<STYLE type='text/css'><!--.tableheader { color: #fff; font-weight: bold; font-size: 12px; "
    "font-family: Arial, Helvetica, Geneva, Swiss, SunSans-Regular }"
    ".team { color: black; font-weight: bold; font-size: 12px; font-family: Arial, Helvetica, "
    "Geneva, Swiss, SunSans-Regular }"
    " .number { color: maroon; font-weight: bold; font-size: 12px; font-family: Arial, Helvetica, "
    "Geneva, Swiss, SunSans-Regular }"
    " .title  { color: white; font-weight: bold; font-size: 16px; font-family: Arial, Helvetica, "
    "Geneva, Swiss, SunSans-Regular }"
    " .credits { color: white; font-size: 9px; font-family: Arial, Helvetica, Geneva, Swiss, "
    "SunSans-Regular }"
    "--></STYLE>";

// What stands between a cell and the next, which is of column c and of the class given.
QString cellJoiner(int column, const char *cellClass)
{
    // The %1 width comes from the column table, so a column's heading and data cells share it; the
    // line's opening TD and its closing SPAN and TD are written by the caller.
    return QStringLiteral("</SPAN></TD><TD align='center' width='%1'><span class='%2'>")
        .arg(QLatin1String(kStatisticsColumnTable[column].htmlWidth), QLatin1String(cellClass));
}

// The cells of a line of the table: the first, then each of the sheet's columns.
QString htmlCells(const QStringList &cells, const StatisticsSheet &sheet, const char *cellClass)
{
    // cells[i] for i of 1 or more belongs to sheet.columns[i-1], since the first cell is the team
    // name or its heading; value(0) gives an empty string for an empty list.
    QString line = htmlEscaped(cells.value(0));
    for (qsizetype i = 1; i < cells.size(); ++i)
        line +=
            cellJoiner(sheet.columns.at(std::size_t(i - 1)), cellClass) + htmlEscaped(cells.at(i));
    return line;
}
// Appended unescaped, after the escaped name and version, on the credits line.
const char *const kCreditText = " - championship statistics";

} // namespace

QString statisticsKindSuffix(int kind, const QString &language)
{
    static const char *const kItalian[] = {"(1° Turno)", "(2° Turno)", "(Globali)"};
    static const char *const kEnglish[] = {"(1° Stage)", "(2° Stage)", "(Global)"};
    // Any kind outside 0 to 2, including -1 for no selection, has no suffix.
    if (kind < 0 || kind > 2)
        return {};
    QString suffix;
    // The English test runs second, so it would win if both held; a language that is neither
    // leaves the suffix empty.
    if (isItalian(language))
        suffix = QString::fromUtf8(kItalian[kind]);
    if (isEnglish(language))
        suffix = QString::fromUtf8(kEnglish[kind]);
    return suffix;
}

QString statisticsFileName(const QString &appName, int kind, const QString &language,
                           const QString &extension)
{
    // The blank is added even when the suffix is empty.
    return appName + u' ' + statisticsKindSuffix(kind, language) + extension;
}

QStringList statisticsLines(const StatisticsSheet &sheet)
{
    QStringList lines;
    // A sheet without headings, as for a language other than Italian or English, writes only its
    // rows.
    if (!sheet.headings.isEmpty())
        lines << tabLine(sheet.headings);
    for (const QStringList &row : sheet.rows)
        lines << tabLine(row);
    return lines;
}

QByteArray statisticsTextFile(const StatisticsSheet &sheet)
{
    QByteArray bytes;
    for (const QString &line : statisticsLines(sheet)) {
        // Each line, the last one included, ends with a bare LF.
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

QString htmlEscaped(const QString &text)
{
    QString escaped;
    // The reservation fits text that needs no entity; every entity makes the result longer than
    // the text.
    escaped.reserve(text.size());
    // Code points, not UTF-16 units: a character beyond the first plane is one reference.
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case U'&':
            escaped += QLatin1String("&amp;");
            break;
        case U'<':
            escaped += QLatin1String("&lt;");
            break;
        case U'>':
            escaped += QLatin1String("&gt;");
            break;
        case U'"':
            escaped += QLatin1String("&quot;");
            break;
        case U'\'':
            escaped += QLatin1String("&#39;");
            break;
        default:
            // ASCII passes as it is; anything else becomes a decimal reference, so é, code point
            // 233, becomes &#233;.
            if (c < 0x80)
                escaped += QChar(char16_t(c));
            else
                escaped += QStringLiteral("&#%1;").arg(uint(c));
        }
    }
    return escaped;
}

QByteArray statisticsHtmlPage(const StatisticsSheet &sheet, const QString &language,
                              const QString &appName, const QString &appVersion)
{
    // The two flags are tested separately: a language that is neither gets no title and no
    // caption.
    const bool it = isItalian(language);
    const bool en = isEnglish(language);
    QString titleKind = statisticsKindSuffix(sheet.kind, language);
    // The kind suffix is not passed through htmlEscaped; its only non-ASCII character, the degree
    // sign, is swapped for the named entity.
    const qsizetype degree = titleKind.indexOf(u'°');
    if (degree >= 0)
        titleKind.replace(degree, 1, QStringLiteral("&deg;"));

    QStringList lines;
    lines << QStringLiteral("<HTML><HEAD>");
    if (it)
        lines << QStringLiteral("<TITLE>OSMA VANTOR 2008 - STATISTICHE ") + titleKind +
                     QStringLiteral("</TITLE>");
    if (en)
        lines << QStringLiteral("<TITLE>OSMA VANTOR 2008 - STATISTICS ") + titleKind +
                     QStringLiteral("</TITLE>");
    // The declared charset matches the toLatin1 encoding applied to every line at the end.
    lines << QStringLiteral(
        "<META http-equiv='content-type' content='text/html;charset=ISO-8859-1'>");
    lines << QString::fromLatin1(kStyleLine);
    lines << QStringLiteral("</HEAD>\r<BODY><TABLE border='0' cellpadding='1' bgcolor='black' "
                            "cellspacing='1'><TR><TD>");
    lines << QStringLiteral("<TABLE border='0' cellpadding='2' bgcolor='#696969' cellspacing='1'>");
    if (it)
        lines << QStringLiteral("<CAPTION><SPAN class='title'>OSMA VANTOR 2008 - STATISTICHE ") +
                     titleKind + QStringLiteral("</SPAN></CAPTION>");
    if (en)
        lines << QStringLiteral("<CAPTION><SPAN class='title'>OSMA VANTOR 2008 - STATISTICS ") +
                     titleKind + QStringLiteral("</SPAN></CAPTION>");
    lines << QStringLiteral("<TR bgcolor='#4169e1'>");
    // Without headings the header row is an empty TR.
    if (!sheet.headings.isEmpty())
        lines << QStringLiteral("<TD><span class='tableheader'>") +
                     htmlCells(sheet.headings, sheet, "tableheader") +
                     QStringLiteral("</SPAN></TD>");
    lines << QStringLiteral("</TR>");

    const QString rowStart = sheet.kind == 0 ? QStringLiteral("<TD  nowrap><span class='team'>")
                                             : QStringLiteral("<TD nowrap><span class='team'>");
    // Rows alternate between the two greys, starting with the lighter one.
    bool light = true;
    for (const QStringList &row : sheet.rows) {
        lines << QStringLiteral("<TR bgcolor='%1'>")
                     .arg(light ? QStringLiteral("#f5f5f5") : QStringLiteral("#dcdcdc"));
        // The row's first cell, the team name, takes the team class from rowStart; the count cells
        // take the number class.
        lines << rowStart + htmlCells(row, sheet, "number") + QStringLiteral("</SPAN></TD>");
        lines << QStringLiteral("</TR>");
        light = !light;
    }

    lines << QStringLiteral("</TABLE>");
    lines << QStringLiteral("</TD></TR>");
    lines << QStringLiteral("<TR><TD align='right'>");
    // The program's name and version go through htmlEscaped, so they cannot add markup to the
    // credits line.
    lines << QStringLiteral("<SPAN class='credits'>Generated by ") + htmlEscaped(appName) +
                 QStringLiteral(" v") + htmlEscaped(appVersion) + QLatin1String(kCreditText) +
                 QStringLiteral("</SPAN>");
    lines << QStringLiteral("</TD></TR></TABLE>");
    lines << QStringLiteral("</BODY></HTML>");

    QByteArray bytes;
    for (const QString &line : lines) {
        // Each line is encoded with toLatin1 and ended with a LF.
        bytes += line.toLatin1();
        bytes += '\n';
    }
    return bytes;
}
