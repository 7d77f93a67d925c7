// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stat_mt.h"

#include "app/app.h"
#include "data/window1_controls.h"
#include "platform/bevel_button.h"
#include "platform/chasing_arrows.h"

namespace {

// The busy arrows show and the export buttons wait while a run counts.
void showBusy(const Window1Controls &ui, bool busy)
{
    ui.busyArrows->setVisible(busy);
    for (BevelButton *button : ui.exportButtons)
        button->setEnabled(!busy);
}

const QString kLane = QStringLiteral("statistics");

} // namespace

StatMT::StatMT(int kind, QObject *parent) : Thread(kLane, parent), TipoStatistica(kind)
{
}

void StatMT::supersedePending()
{
    Thread::supersede(kLane);
}

void StatMT::Event_Run()
{
    const Window1Controls *ui = app().mainControls();
    if (!ui)
        return;
    showBusy(*ui, true);
    App &a = app();
    a.AggiornaDatiGruppo(a.GruppoAttivo);
    a.CalcolaStatistiche(TipoStatistica);
    showBusy(*ui, false);
}
