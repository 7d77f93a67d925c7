// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics methods of the application object.
#include "app/app.h"
#include "data/results_layout.h"
#include "data/window1_controls.h"
#include "platform/static_text.h"
#include "platform/window.h"
#include "statistics_table.h"

void App::CalcolaStatistiche(int kind)
{
    Window *w = mainWindow();
    if (const Window1Controls *ui = mainControls(); w && ui)
        writeStatisticsTable(*w, *ui, kind);
}

// The row of the statistics table that holds the name, 16 for none.
int App::NumeroSquadra(const QString &name) const
{
    const Window1Controls *ui = mainControls();
    return ui ? teamNumber(shownTeamNames(*ui), name) : kNoTeam;
}

// Rows 4i to 4i + 3: the teams of group i's first two matches, groups A to D in order.
void App::DisegnaTabellaSquadreStat()
{
    Window *w = mainWindow();
    const Window1Controls *ui = mainControls();
    if (!w || !ui)
        return;
    for (int i = 0; i <= 3; ++i) {
        const auto lines = results::groupTeamLines(i + 1);
        for (int j = 0; j <= 3; ++j)
            ui->statisticsTeams[4 * i + j]->setText(Riga[lines[j]]);
    }
    w->refreshRect(29, 116, 25, 316, true);
}
