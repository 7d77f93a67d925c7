// Handlers and operations of the knock-out, statistics, time-zone, donation and schedule
// controls. They stand empty until those pages' own code replaces this file.
#include "window1.h"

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
void Window1::BevelButton1_Open(BevelButton &)
{
}
void Window1::BevelButton1_Action(BevelButton &)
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
void Window1::PopupMenuFiltroCalendario_Change(PopupMenu &)
{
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

void Window1::AggiornaTabellone()
{
}
void Window1::CopiaDatiNegliAppunti()
{
}
void Window1::EsportaStatTXT()
{
}
void Window1::EsportaStatHTML()
{
}
void Window1::AggiornaStatistiche()
{
}
void Window1::ConvertiOrarioIncontri()
{
}
void Window1::GeneraCalendario(const QString &, const QString &)
{
}
