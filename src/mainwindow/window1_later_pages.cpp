// Handlers and operations of the knock-out, statistics, time-zone and schedule controls.
// They do the least that the start-up and the page switch rely on, or nothing, until those
// pages' own code replaces this file; what is still to come is said where it belongs.
#include "window1.h"

#include "app/app.h"
#include "stats/stat_mt.h"

#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/group_box.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/rectangle.h"
#include "platform/static_text.h"
#include "platform/text_field.h"

void Window1::MenuTipoStat_Open(PopupMenu &)
{
}
void Window1::MenuTipoStat_Change(PopupMenu &)
{
    AggiornaStatistiche();
}
void Window1::StaticText22_Open(StaticText &)
{
}
void Window1::BandieraStat_Paint(Canvas &, Graphics &)
{
}
void Window1::TestoSquadraStat_Open(StaticText &)
{
}
void Window1::GroupBox3_Open(GroupBox &)
{
}
void Window1::ColoreLegenda_Open(Rectangle &)
{
}
void Window1::Sfondo_Open(Rectangle &)
{
}
void Window1::BandieraQuarti_Paint(Canvas &, Graphics &)
{
}
void Window1::QuartiSquadra_Open(StaticText &)
{
}
void Window1::RisultatoQuarti_Open(TextField &)
{
}
void Window1::RisultatoQuarti_GotFocus(TextField &)
{
}
void Window1::RisultatoQuarti_MouseUp(TextField &, int, int)
{
}
bool Window1::RisultatoQuarti_MouseDown(TextField &, int, int)
{
    return false;
}
void Window1::RisultatoQuarti_TextChange(TextField &)
{
}
void Window1::TestoDatatabellone_Open(StaticText &)
{
}
void Window1::BandieraSemiFinali_Paint(Canvas &, Graphics &)
{
}
void Window1::SemifinaleSquadra_Open(StaticText &)
{
}
void Window1::RisultatoSemiFinali_Open(TextField &)
{
}
void Window1::RisultatoSemiFinali_GotFocus(TextField &)
{
}
bool Window1::RisultatoSemiFinali_MouseDown(TextField &, int, int)
{
    return false;
}
void Window1::RisultatoSemiFinali_MouseUp(TextField &, int, int)
{
}
void Window1::RisultatoSemiFinali_TextChange(TextField &)
{
}
void Window1::BandieraFinale_Paint(Canvas &, Graphics &)
{
}
void Window1::FinaleSquadra_Open(StaticText &)
{
}
void Window1::RisultatoFinale_Open(TextField &)
{
}
void Window1::RisultatoFinale_GotFocus(TextField &)
{
}
bool Window1::RisultatoFinale_MouseDown(TextField &, int, int)
{
    return false;
}
void Window1::RisultatoFinale_MouseUp(TextField &, int, int)
{
}
void Window1::RisultatoFinale_TextChange(TextField &)
{
}
void Window1::Canvas2_Paint(Canvas &, Graphics &)
{
}
void Window1::Canvas3_Paint(Canvas &, Graphics &)
{
}
void Window1::StaticText8_Open(StaticText &)
{
}
void Window1::BandieraClassifica_Paint(Canvas &, Graphics &)
{
}
void Window1::ClassificaSquadra_Open(StaticText &)
{
}
void Window1::StaticText3_Open(StaticText &)
{
}
void Window1::StaticText2_Open(StaticText &)
{
}
void Window1::StaticText18_Open(StaticText &)
{
}
void Window1::StaticText19_Open(StaticText &)
{
}
void Window1::StaticText26_Open(StaticText &)
{
}
void Window1::StaticText27_Open(StaticText &)
{
}
void Window1::StaticText28_Open(StaticText &)
{
}
void Window1::StaticText56_Open(StaticText &)
{
}
void Window1::Canvas4_Paint(Canvas &, Graphics &)
{
}
void Window1::StaticText11_Open(StaticText &)
{
}
void Window1::CampoDiffFuso_TextChange(TextField &)
{
}
void Window1::CampoDiffFuso_Open(TextField &)
{
}
void Window1::tastoImpostaFuso_Open(BevelButton &)
{
}
void Window1::tastoImpostaFuso_Action(BevelButton &)
{
}
void Window1::TestoDifferenzaFuso_Open(StaticText &)
{
}
void Window1::Legenda_Open(StaticText &)
{
}
void Window1::StaticText4_Open(StaticText &)
{
}
bool Window1::ListBoxCalendario_CompareRows(ListBox &, int, int, int, int &)
{
    return false;
}
bool Window1::ListBoxCalendario_CellTextPaint(ListBox &, Graphics &, int, int, int, int)
{
    return false;
}
bool Window1::ListBoxCalendario_CellClick(ListBox &, int, int, int, int)
{
    return false;
}
bool Window1::ListBoxCalendario_CellBackgroundPaint(ListBox &, Graphics &, int, int)
{
    return false;
}
void Window1::ListBoxCalendario_Open(ListBox &)
{
}
void Window1::PopupMenuFiltroCalendario_Open(PopupMenu &)
{
}
// Still to come: the sorting of the list once it is built.
void Window1::PopupMenuFiltroCalendario_Change(PopupMenu &menu)
{
    GeneraCalendario(menu.text(), menu.rowTag(menu.listIndex()));
}
void Window1::GroupBox4_Open(GroupBox &)
{
}
void Window1::TastoEsportaTXT_Open(BevelButton &)
{
}
void Window1::TastoEsportaTXT_Action(BevelButton &)
{
}
void Window1::TastoEsportaHTML_Open(BevelButton &)
{
}
void Window1::TastoEsportaHTML_Action(BevelButton &)
{
}

// Quarter-finals: A1-B2, B1-A2, C1-D2, D1-C2, from the stored places. The first score field
// of each is given its own text again, so that its handler re-derives the later rounds, or
// under suppression only marks and resizes.
void Window1::AggiornaTabellone()
{
    static constexpr int kPlaceLines[] = {130, 136, 135, 131, 140, 146, 145, 141};
    App &a = app();
    for (int i = 0; i <= 7; ++i) {
        if (auto *name = find<StaticText>(QStringLiteral("QuartiSquadra"), i))
            name->setText(a.Riga[kPlaceLines[i]]);
    }
    refreshRect(41, 74, 25, 400, true);
    const bool suppress = !a.AlberoTabelloneDaAggiornare;
    if (suppress)
        a.SospendiSensibilitaTabellone = true;
    for (int i = 0; i <= 6; i += 2) {
        if (auto *score = find<TextField>(QStringLiteral("RisultatoQuarti"), i))
            score->setText(score->text());
    }
    if (suppress)
        a.SospendiSensibilitaTabellone = false;
}
// Still to come: the copy of the page in view to the clipboard.
void Window1::CopiaDatiNegliAppunti()
{
}
void Window1::EsportaStatTXT()
{
}
void Window1::EsportaStatHTML()
{
}
// A new run for the kind selected; a run not yet begun gives way to it.
void Window1::AggiornaStatistiche()
{
    const auto *kind = find<PopupMenu>(QStringLiteral("MenuTipoStat"));
    auto *run = new StatMT(kind ? kind->listIndex() : 0);
    run->setDeleteWhenDone(true);
    run->Run();
}
// Still to come: the shift by the user's time-zone difference. Until then the labels show
// their sources as they stand, which is right for a difference of 0.
void Window1::ConvertiOrarioIncontri()
{
    const App &a = app();
    const int page = pageInView();
    if (page == 0 && a.GruppoAttivo >= 1 && a.GruppoAttivo <= 4) {
        for (int k = 0; k <= 5; ++k) {
            if (auto *label = find<StaticText>(QStringLiteral("Testo"), 3 * k))
                label->setText(a.Riga[31 * a.GruppoAttivo - 26 + 5 * k]);
        }
    } else if (page == 1 || page == 3) {
        for (int i = 0; i <= 6; ++i) {
            if (auto *label = find<StaticText>(QStringLiteral("TestoDatatabellone"), i))
                label->setText(TestoDatatabelloneMemoria[i]);
        }
    }
}
void Window1::GeneraCalendario(const QString &, const QString &)
{
}
