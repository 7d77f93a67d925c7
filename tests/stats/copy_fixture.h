// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/app.h"
#include "data/results_layout.h"
#include "mainwindow/window1.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/text_field.h"
#include "support/knockout_steps.h"

#include <QCoreApplication>
#include <QStringList>

// Steps shared by the copy and export tests: the knock-out table and the statistics as a
// person would bring them about.
namespace copyfixture {

using knockoutsteps::field;
using knockoutsteps::label;
using knockoutsteps::pairQuarterFinals;
using knockoutsteps::setScores;

// Quarter-finals 2-1, 1-1, 0-3, 1-0: Switzerland, Portugal, Austria, Croatia, Romania,
// France, Spain and Greece have played one knock-out match each.
inline void playQuarterFinals(Window1 &w, App &a)
{
    pairQuarterFinals(w, a, true);
    setScores(w, "RisultatoQuarti", {"2", "1", "1", "1", "0", "3", "1", "0"});
}

// Group D's first match, Spain 4-1 Russia, stored; the name column filled; then a run of the
// kind, as choosing it on the page starts one.
inline void showStatistics(Window1 &w, App &a, int kind)
{
    a.Riga[results::matchLine(4, 0, results::HomeGoals)] = QStringLiteral("4");
    a.Riga[results::matchLine(4, 0, results::AwayGoals)] = QStringLiteral("1");
    a.DisegnaTabellaSquadreStat();
    w.find<PopupMenu>(QStringLiteral("MenuTipoStat"))->setListIndex(kind);
    QCoreApplication::sendPostedEvents();
}

} // namespace copyfixture
