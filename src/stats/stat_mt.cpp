#include "stat_mt.h"

#include "app/app.h"
#include "platform/window.h"

namespace {

// The busy arrows show and the export buttons wait while a run counts.
void showBusy(Window &w, bool busy)
{
    if (Control *arrows = w.find(QStringLiteral("FrecceRotanti")))
        arrows->setVisible(busy);
    for (const char *name : {"TastoEsportaTXT", "TastoEsportaHTML"}) {
        if (Control *button = w.find(QString::fromLatin1(name)))
            button->setEnabled(!busy);
    }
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
    Window *w = app().mainWindow();
    if (!w)
        return;
    showBusy(*w, true);
    App &a = app();
    a.AggiornaDatiGruppo(a.GruppoAttivo);
    a.CalcolaStatistiche(TipoStatistica);
    showBusy(*w, false);
}
