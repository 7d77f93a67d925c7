// The statistics methods of the application object.
#include "app/app.h"
#include "data/results_layout.h"
#include "platform/window.h"
#include "platform/static_text.h"
#include "statistics_table.h"

void App::CalcolaStatistiche(int kind)
{
    if (Window *w = mainWindow())
        writeStatisticsTable(*w, kind);
}

// The row of the statistics table that holds the name, 16 for none.
int App::NumeroSquadra(const QString &name) const
{
    const Window *w = mainWindow();
    return w ? teamNumber(shownTeamNames(*w), name) : kNoTeam;
}

// Rows 4i to 4i + 3: the teams of group i's first two matches, groups A to D in order.
void App::DisegnaTabellaSquadreStat()
{
    Window *w = mainWindow();
    if (!w)
        return;
    for (int i = 0; i <= 3; ++i) {
        const auto lines = results::groupTeamLines(i + 1);
        for (int j = 0; j <= 3; ++j) {
            if (auto *team = w->find<StaticText>(QStringLiteral("TestoSquadraStat"), 4 * i + j))
                team->setText(Riga[lines[j]]);
        }
    }
    w->refreshRect(29, 116, 25, 316, true);
}
