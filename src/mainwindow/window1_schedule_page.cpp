// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The schedule page: the filter's rows, the list's set-up, its rows for the chosen filter,
// their order by kick-off, and the painting of stripes, cell lines and flags.
#include "window1.h"

#include "app/app.h"
#include "data/results_layout.h"
#include "platform/graphics.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/text_field.h"
#include "schedule/schedule_rows.h"

namespace {

QString inFilterLanguage(const char *italianText, const char *englishText)
{
    return QString::fromUtf8(app().inItalian() ? italianText : englishText);
}

constexpr int kSortColumn = 1; // the date-time column, ordered by the hidden column 0
const QColor kOddRow(232, 235, 255);
const QColor kRightEdge(220, 220, 220);
const QColor kBottomEdge(200, 200, 200);

// What a screen reader hears on a row: the arrow keys move along the date-time column, and its
// cell speaks for the whole match, "Switzerland 0 - 1 Czech Republic, 7 Jun 08 - 18:00, Basel".
QString matchReading(const ScheduleRow &cells)
{
    const bool played = !cells[3].isEmpty() || !cells[4].isEmpty();
    const QString teams =
        played ? QStringLiteral("%1 %2 - %3 %4").arg(cells[2], cells[3], cells[4], cells[5])
               : QStringLiteral("%1 - %2").arg(cells[2], cells[5]);
    QStringList parts;
    for (const QString &part : {teams.trimmed(), cells[1].trimmed(), cells[6].trimmed()}) {
        if (!part.isEmpty() && part != QLatin1String("-"))
            parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

void Window1::StaticText4_Open(StaticText &label)
{
    if (app().inEnglish())
        label.setText(QStringLiteral("Show:"));
}

// Stages, groups, knock-out rounds and the sixteen teams, each row with its filter tag. The
// team rows keep the names the lines hold now.
void Window1::PopupMenuFiltroCalendario_Open(PopupMenu &menu)
{
    const auto add = [&menu](const QString &text, const QString &tag) {
        menu.addRow(text);
        menu.setRowTag(menu.listCount() - 1, tag);
    };
    add(inFilterLanguage("Tutti gli Incontri", "All Matches"), QStringLiteral("ALL"));
    menu.addSeparator();
    add(inFilterLanguage("Incontri 1° Turno", "1° Stage Matches"), QStringLiteral("STAGE-1"));
    for (int n = 1; n <= 4; ++n)
        add(inFilterLanguage("- Gruppo ", "- Group ") + QChar(64 + n),
            QStringLiteral("GROUP-") + QString::number(n));
    menu.addSeparator();
    add(inFilterLanguage("Incontri 2° Turno", "2° Stage Matches"), QStringLiteral("STAGE-2"));
    add(inFilterLanguage("- Quarti di finale", "- Quater-finals"),
        QString::fromLatin1(results::kQuarterFinals.filterTag));
    add(inFilterLanguage("- Semi Finale", "- Semi-Finals"),
        QString::fromLatin1(results::kSemiFinals.filterTag));
    add(inFilterLanguage("- Finale", "- Final"), QString::fromLatin1(results::kFinal.filterTag));
    menu.addSeparator();
    const App &a = app();
    for (int g = 1; g <= results::kGroups; ++g)
        for (int line : results::groupTeamLines(g))
            add(a.Riga[line], QStringLiteral("TEAM"));
}

void Window1::PopupMenuFiltroCalendario_Change(PopupMenu &menu)
{
    GeneraCalendario(menu.text(), menu.rowTag(menu.listIndex()));
    m_ui.schedule->sort();
}

// Teams' names stand back from the flags drawn at their cells' ends.
void Window1::ListBoxCalendario_Open(ListBox &list)
{
    static constexpr int kAlignment[] = {
        ListBox::AlignCentre, ListBox::AlignCentre, ListBox::AlignRight, ListBox::AlignCentre,
        ListBox::AlignCentre, ListBox::AlignLeft,   ListBox::AlignLeft};
    for (int column = 0; column < 7; ++column)
        list.setColumnAlignment(column, kAlignment[column]);
    list.setColumnAlignmentOffset(2, -28);
    list.setColumnAlignmentOffset(5, 30);
    list.setDefaultRowHeight(23);
    list.setTextSize(11);
    if (app().inEnglish()) {
        list.setHeading(1, QStringLiteral("Date - Time"));
        list.setHeading(2, QStringLiteral("Team"));
        list.setHeading(5, QStringLiteral("Team"));
        list.setHeading(6, QStringLiteral("Location"));
    }
    list.setColumnSortDirection(kSortColumn, 1);
    list.setSortedColumn(kSortColumn);
    list.sort();
}

// The date-time column sorts by the hidden sort key; equal keys are left to the sort.
bool Window1::ListBoxCalendario_CompareRows(ListBox &list, int row1, int row2, int column,
                                            int &result)
{
    if (column != kSortColumn)
        return false;
    result = list.cell(row1, 0).compare(list.cell(row2, 0), Qt::CaseInsensitive) > 0 ? 1 : -1;
    return true;
}

// Team names bold; goals bold and two points larger.
bool Window1::ListBoxCalendario_CellTextPaint(ListBox &, Graphics &g, int, int column, int, int)
{
    if (column >= 2 && column <= 5)
        g.setBold(true);
    if (column == 3 || column == 4)
        g.setTextSize(g.textSize() + 2);
    return false;
}

// Clicking a cell selects nothing and edits nothing.
bool Window1::ListBoxCalendario_CellClick(ListBox &, int, int, int, int)
{
    return true;
}

// Striped rows with light cell lines, the empty rows below the last one included; the team
// cells carry the team's flag at their inner end.
bool Window1::ListBoxCalendario_CellBackgroundPaint(ListBox &list, Graphics &g, int row, int column)
{
    const int w = g.width();
    const int h = g.height();
    g.setForeColor(row % 2 == 0 ? QColor(Qt::white) : kOddRow);
    g.fillRect(0, 0, w, h);
    g.setForeColor(kRightEdge);
    g.drawLine(w - 1, 0, w - 1, h - 1);
    g.setForeColor(kBottomEdge);
    g.drawLine(0, h - 1, w, h - 1);
    if (row <= list.listCount() - 1) {
        if (column == 2)
            g.drawPicture(app().AssegnaBandiera(list.cell(row, column)), w - 27, 3);
        else if (column == 5)
            g.drawPicture(app().AssegnaBandiera(list.cell(row, column)), 1, 3);
    }
    return true;
}

// One row per match the filter selects: the group matches from the stored lines, then the
// knock-out matches as the knock-out page shows them, dated from the unconverted labels.
void Window1::GeneraCalendario(const QString &filterText, const QString &filterTag)
{
    ListBox *list = m_ui.schedule;
    const App &a = app();
    const auto month = [&a](const QString &name) { return a.NumeroMese(name); };
    const auto append = [&](const ScheduleMatch &match) {
        list->addRow(QString());
        const ScheduleRow cells = scheduleRow(match, a.TimeZoneSecondsDiff, month);
        const int row = list->lastIndex();
        for (int column : {2, 5, 3, 4, 0, 1, 6})
            list->setCell(row, column, cells[column]);
        list->setCellReaderText(row, kSortColumn, matchReading(cells));
    };

    using namespace results;
    list->deleteAllRows();
    for (int g = 1; g <= kGroups; ++g) {
        for (int k = 0; k < kMatchesPerGroup; ++k) {
            const QString &home = a.Riga[matchLine(g, k, Home)];
            const QString &away = a.Riga[matchLine(g, k, Away)];
            if (groupMatchSelected(filterTag, filterText, g, home, away))
                append({home, away, a.Riga[matchLine(g, k, HomeGoals)],
                        a.Riga[matchLine(g, k, AwayGoals)], a.Riga[matchLine(g, k)], false});
        }
    }

    for (std::size_t s = 0; s < std::size(kKnockOutStages); ++s) {
        const KnockOutStage &stage = kKnockOutStages[s];
        const Window1Controls::Stage &shown = m_ui.stages[s];
        for (int m = 0; m < stage.matches; ++m) {
            const QString first = shown.names[2 * m]->text();
            const QString second = shown.names[2 * m + 1]->text();
            if (knockOutMatchSelected(filterTag, filterText, QString::fromLatin1(stage.filterTag),
                                      first, second))
                append({first, second, shown.scores[2 * m]->text(), shown.scores[2 * m + 1]->text(),
                        TestoDatatabelloneMemoria[stage.firstDateLabel + m], true});
        }
    }
}
