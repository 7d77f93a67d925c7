// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_switch.h"

#include "app.h"
#include "platform/text.h"

namespace {

// All matches stays; otherwise the knock-out stage, unless a quarter-final slot is still
// undetermined, which means the group stage is what there is to count.
int firstStatisticsKind(int selected, const QStringList &quarterFinalists,
                        const QString &undetermined)
{
    // Kind 2 is kept as chosen; a selection of -1 (none), 0 or 1 goes on to the quarter-final
    // check.
    if (selected == 2)
        return 2;
    for (const QString &team : quarterFinalists) {
        // One slot named like the undetermined text, compared with sameText, is enough to give 0;
        // when every slot is named, or the list is empty, the result is 1.
        if (sameText(team, undetermined))
            return 0;
    }
    return 1;
}

} // namespace

void PageSwitch::run(int page, App &app)
{
    // Statistics skips this step; every other page converts its own labels first.
    if (page != Statistics)
        convertKickOffLabels();

    if (page == Schedule) {
        // Group and knock-out edits are copied back before refreshPairings reads the lines.
        if (app.DatiGruppoModificati)
            copyGroupBack();
        if (app.DatiTabelloneModificati)
            copyKnockOutBack();
        // Whatever refreshPairings does to DatiModificati is undone, so changing page neither
        // marks the data unsaved nor clears that mark.
        const bool unsaved = app.DatiModificati;
        refreshPairings();
        app.DatiModificati = unsaved;
        rebuildSchedule();
    }

    // The first visit lowers the knock-out flags. The later branch refreshes without lowering
    // TabelloneDaAggiornare, so each visit refreshes while that flag stays raised.
    if (page == KnockOut && app.PrimoClickSulTabellone) {
        const bool unsaved = app.DatiModificati;
        refreshPairings();
        app.PrimoClickSulTabellone = false;
        app.TabelloneDaAggiornare = false;
        app.AlberoTabelloneDaAggiornare = false;
        app.DatiModificati = unsaved;
    } else if (page == KnockOut && app.TabelloneDaAggiornare) {
        refreshPairings();
    }

    if (page == Statistics && app.PrimoClickSulleStatistiche) {
        app.PrimoClickSulleStatistiche = false;
        fillStatisticsTeams();
        refreshPairings();
        app.TabelloneDaAggiornare = false;
        app.AlberoTabelloneDaAggiornare = false;
        app.StatisticheDaAggiornare = false;
        enableStatisticsKind();
        // Selecting the kind raises its change, which runs the statistics, so the first visit
        // needs no startStatistics call.
        selectStatisticsKind(
            firstStatisticsKind(statisticsKind(), quarterFinalists(), app.DaStabilireTxt));
    } else if (page == Statistics && app.StatisticheDaAggiornare) {
        // One cause is handled per visit, in the order group, pairings, knock-out, and
        // StatisticheDaAggiornare is lowered whatever happens; with both group and knock-out data
        // changed, only DatiGruppoModificati is lowered.
        if (app.DatiGruppoModificati) {
            startStatistics();
            app.DatiGruppoModificati = false;
        } else if (app.TabelloneDaAggiornare) {
            refreshPairings();
            app.TabelloneDaAggiornare = false;
            startStatistics();
        } else if (app.DatiTabelloneModificati) {
            startStatistics();
            app.DatiTabelloneModificati = false;
        }
        app.StatisticheDaAggiornare = false;
    }
}
