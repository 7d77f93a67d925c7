#pragma once

#include "app/app.h"
#include "mainwindow/window1.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/text_field.h"

#include <QCoreApplication>
#include <QStringList>

// Steps shared by the copy and export tests: the knock-out table and the statistics as a
// person would bring them about.
namespace copyfixture {

inline StaticText &label(Window1 &w, const char *set, int index)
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

// The quarter-finals paired from the stored places: Switzerland-Croatia, Austria-Portugal,
// Romania-Spain, Greece-France. With no places stored, every pair is undetermined.
inline void pairQuarterFinals(Window1 &w, App &a, bool placesChosen)
{
    if (placesChosen) {
        a.Riga[130] = QStringLiteral("Switzerland");
        a.Riga[131] = QStringLiteral("Portugal");
        a.Riga[135] = QStringLiteral("Austria");
        a.Riga[136] = QStringLiteral("Croatia");
        a.Riga[140] = QStringLiteral("Romania");
        a.Riga[141] = QStringLiteral("France");
        a.Riga[145] = QStringLiteral("Greece");
        a.Riga[146] = QStringLiteral("Spain");
    }
    a.AlberoTabelloneDaAggiornare = true;
    w.AggiornaTabellone();
}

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
    a.Riga[31 * 3 + 8] = QStringLiteral("4");
    a.Riga[31 * 3 + 9] = QStringLiteral("1");
    a.DisegnaTabellaSquadreStat();
    w.find<PopupMenu>(QStringLiteral("MenuTipoStat"))->setListIndex(kind);
    QCoreApplication::sendPostedEvents();
}

} // namespace copyfixture
