// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window1_controls.h"

#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/chasing_arrows.h"
#include "platform/control_refs.h"
#include "platform/group_box.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/text_field.h"
#include "results_layout.h"

// The stages array's fixed size must equal the number of entries in results::kKnockOutStages,
// because the loop in resolve indexes both with the same s. If either count changes without the
// other, the build stops here instead of reading past an array at run time.
static_assert(std::tuple_size_v<decltype(Window1Controls::stages)> ==
              std::size(results::kKnockOutStages));

// Each member is bound in turn through refs.bind: array members take a set name and are filled by
// member index, the way the screen indexes them, while single pointers take one control's name.
// The order follows the header: groups page, knock-out page, statistics page, schedule.
void Window1Controls::resolve(ControlRefs &refs)
{
    refs.bind(matchLabels, "Testo");
    refs.bind(groupScores, "Risultato");
    refs.bind(groupFlags, "Bandiera");
    refs.bind(places, "MenuClassifica");
    refs.bind(groupButtons, "TastoGruppo");
    // The four place captions are separate controls with their own names, not members of one set,
    // so each is bound by name.
    refs.bind(placeCaptions[0], "TestoPrimo");
    refs.bind(placeCaptions[1], "TestoSecondo");
    refs.bind(placeCaptions[2], "TestoTerzo");
    refs.bind(placeCaptions[3], "TestoQuarto");
    refs.bind(timeZoneFields, "CampoDiffFuso");
    refs.bind(timeZoneButtons, "tastoImpostaFuso");
    refs.bind(timeZoneCaptions, "TestoDifferenzaFuso");
    // The knock-out sets are vectors, so each stage's set names and member count come from its
    // layout entry through stage.members(), not from a fixed size.
    for (std::size_t s = 0; s < stages.size(); ++s) {
        const results::KnockOutStage &stage = results::kKnockOutStages[s];
        refs.bind(stages[s].names, stage.names, stage.members());
        refs.bind(stages[s].scores, stage.scores, stage.members());
        refs.bind(stages[s].flags, stage.flags, stage.members());
    }
    refs.bind(dateLabels, "TestoDatatabellone");
    refs.bind(ranking, results::kRankingNames);
    refs.bind(statisticsKind, "MenuTipoStat");
    refs.bind(statisticsKindCaption, "StaticText22");
    refs.bind(statisticsTeams, "TestoSquadraStat");
    // Each statistics column binds its own set in table order, so statisticsCells[c] always
    // matches kStatisticsColumnTable[c]. For example, column 0 binds "TestoPuntiStat".
    for (int c = 0; c < kStatisticsColumns; ++c)
        refs.bind(statisticsCells[c], kStatisticsColumnTable[c].set);
    refs.bind(legends, "Legenda");
    refs.bind(statisticsFlags, "BandieraStat");
    refs.bind(busyArrows, "FrecceRotanti");
    refs.bind(exportBox, "GroupBox4");
    refs.bind(exportButtons[0], "TastoEsportaTXT");
    refs.bind(exportButtons[1], "TastoEsportaHTML");
    refs.bind(scheduleFilter, "PopupMenuFiltroCalendario");
    refs.bind(scheduleFilterCaption, "StaticText4");
    refs.bind(schedule, "ListBoxCalendario");
}
