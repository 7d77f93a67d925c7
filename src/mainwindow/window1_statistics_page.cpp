// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics page's handlers: the English kind rows, headings, legend and export box, the
// flag column, and the start of a statistics run when a kind is chosen.
#include "window1.h"

#include "app/app.h"
#include "data/statistics_columns.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/group_box.h"
#include "platform/popup_menu.h"
#include "platform/rectangle.h"
#include "platform/static_text.h"
#include "stats/stat_mt.h"

#include <utility>

namespace {

void englishText(StaticText &label, const char *text)
{
    if (app().inEnglish())
        label.setText(QString::fromUtf8(text));
}

// A number column's heading, as the column table gives it.
void columnHeading(StaticText &label)
{
    for (const StatisticsColumn &column : kStatisticsColumnTable)
        if (label.name() == QLatin1String(column.headingName))
            englishText(label, column.englishHeading);
}

} // namespace

// The English rows replace the design's and leave no row selected. Emptying the menu would
// raise its change handler, and with it a statistics run, while the window is still being
// made; the handler is held back for that moment.
void Window1::MenuTipoStat_Open(PopupMenu &menu)
{
    if (!app().inEnglish())
        return;
    auto change = std::exchange(menu.handlers().change, {});
    menu.deleteAllRows();
    menu.addRow(QStringLiteral("1° Stage Matches"));
    menu.addRow(QStringLiteral("2° Stage Matches"));
    menu.addRow(QStringLiteral("All Matches"));
    menu.handlers().change = std::move(change);
}

// Any choice of a kind, also of the same one again, counts afresh.
void Window1::MenuTipoStat_Change(PopupMenu &)
{
    AggiornaStatistiche();
}

void Window1::StaticText22_Open(StaticText &label)
{
    englishText(label, "Show:");
}

void Window1::StaticText56_Open(StaticText &label)
{
    englishText(label, "Team");
}

void Window1::StaticText11_Open(StaticText &label)
{
    columnHeading(label);
}

void Window1::StaticText2_Open(StaticText &label)
{
    columnHeading(label);
}

void Window1::StaticText18_Open(StaticText &label)
{
    columnHeading(label);
}

void Window1::StaticText19_Open(StaticText &label)
{
    columnHeading(label);
}

void Window1::StaticText26_Open(StaticText &label)
{
    columnHeading(label);
}

void Window1::StaticText27_Open(StaticText &label)
{
    columnHeading(label);
}

void Window1::StaticText28_Open(StaticText &label)
{
    columnHeading(label);
}

void Window1::GroupBox3_Open(GroupBox &box)
{
    if (app().inEnglish())
        box.setCaption(QStringLiteral("Legend"));
}

void Window1::GroupBox4_Open(GroupBox &box)
{
    if (app().inEnglish())
        box.setCaption(QStringLiteral("Export data:"));
}

void Window1::TastoEsportaTXT_Open(BevelButton &button)
{
    if (app().inEnglish())
        button.setCaption(QStringLiteral("Text ..."));
}

void Window1::TastoEsportaHTML_Open(BevelButton &button)
{
    if (app().inEnglish())
        button.setCaption(QStringLiteral("HTML ..."));
}

void Window1::TastoEsportaTXT_Action(BevelButton &)
{
    EsportaStatTXT();
}

void Window1::TastoEsportaHTML_Action(BevelButton &)
{
    EsportaStatHTML();
}

// Legend entry k explains column k of the table.
void Window1::Legenda_Open(StaticText &label)
{
    const int k = label.index();
    if (k >= 0 && k < kStatisticsColumns)
        englishText(label, kStatisticsColumnTable[k].englishLegend);
}

void Window1::ColoreLegenda_Open(Rectangle &)
{
}

void Window1::TestoSquadraStat_Open(StaticText &)
{
}

void Window1::BandieraStat_Paint(Canvas &flag, Graphics &g)
{
    Immagine = app().AssegnaBandiera(m_ui.statisticsTeams[flag.index()]->text());
    g.drawPicture(Immagine, 0, 0);
}

// A run for the kind selected, at the next turn of the event loop and whole, so that no group
// switch falls between its copy of the group in view and its count; a newer request made
// before it began takes its place. Pairings that a place change left stale are refreshed
// first: the knock-out kinds count the teams the table now holds, whichever page was visited.
void Window1::AggiornaStatistiche()
{
    App &a = app();
    if (a.TabelloneDaAggiornare) {
        AggiornaTabellone();
        a.TabelloneDaAggiornare = false;
    }
    auto *run = new StatMT(m_ui.statisticsKind->listIndex());
    run->setDeleteWhenDone(true);
    run->Run();
}
