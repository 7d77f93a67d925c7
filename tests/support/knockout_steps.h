// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/app.h"
#include "data/results_layout.h"
#include "mainwindow/window1.h"
#include "platform/static_text.h"
#include "platform/text_field.h"

#include <QStringList>

// Steps on the real main window shared by the tests of its later pages, the copy and the
// exports: controls by name, typed scores, and the quarter-finals paired from stored places.
namespace knockoutsteps {

inline StaticText &label(Window1 &w, const char *set, int index = kNoIndex)
{
    auto *found = w.find<StaticText>(QString::fromLatin1(set), index);
    Q_ASSERT(found);
    return *found;
}

inline TextField &field(Window1 &w, const char *set, int index)
{
    auto *found = w.find<TextField>(QString::fromLatin1(set), index);
    Q_ASSERT(found);
    return *found;
}

inline void setScores(Window1 &w, const char *set, const QStringList &scores)
{
    for (int i = 0; i < scores.size(); ++i)
        field(w, set, i).setText(scores[i]);
}

// The default file's group winners and runners-up as the stored places, so that the
// quarter-finals read Switzerland-Croatia, Austria-Portugal, Romania-Spain, Greece-France.
inline void choosePlaces(App &a)
{
    const char *places[results::kGroups][2] = {{"Switzerland", "Portugal"},
                                               {"Austria", "Croatia"},
                                               {"Romania", "France"},
                                               {"Greece", "Spain"}};
    for (int g = 1; g <= results::kGroups; ++g)
        for (int p = 0; p < 2; ++p)
            a.Riga[results::placeLine(g, p)] = QString::fromLatin1(places[g - 1][p]);
}

// The quarter-finals paired from the stored places, with the later stages to be derived from
// their scores. With no places stored, every pair is undetermined.
inline void pairQuarterFinals(Window1 &w, App &a, bool placesChosen = true)
{
    if (placesChosen)
        choosePlaces(a);
    a.AlberoTabelloneDaAggiornare = true;
    w.AggiornaTabellone();
}

} // namespace knockoutsteps
