// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/window1_controls.h"
#include "platform/window.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class BevelButton;
class Canvas;
class Graphics;
class GroupBox;
class HandlerTable;
class ListBox;
class MainWindowLink;
class PopupMenu;
class Rectangle;
class StaticText;
class TabPanel;
class TextField;

// The main window: a tab panel of four pages (groups, knock-out table, statistics,
// schedule) and the 384 controls on them, made from the design tables in creation order.
// Every control event goes to the member named "<control>_<event>".
class Window1 : public Window, public OneInstance<Window1>
{
    Q_OBJECT

public:
    Window1();
    ~Window1() override;

    // The handlers by name, as the creation engine wires them.
    static const HandlerTable &handlerTable();
    // Events of the design tables that found no fitting handler; empty when all is well.
    const QStringList &wiringFaults() const { return m_wiringFaults; }
    // The controls the code works with, resolved when the window was created.
    const Window1Controls &ui() const { return m_ui; }
    // The open main window as the online windows reach it, or nullptr.
    static std::unique_ptr<MainWindowLink> onlineLink();

    // Scratch slot of the flag painters: the last flag looked up.
    QImage Immagine;
    // Elements 0 to 6: the knock-out date labels as they stood before any time conversion.
    std::array<QString, 16> TestoDatatabelloneMemoria;

    // Control event handlers.
    void TabPanel1_Open(TabPanel &panel);
    void TabPanel1_Change(TabPanel &panel);
    void GroupBox2_Open(GroupBox &box);
    void MenuTipoStat_Open(PopupMenu &menu);
    void MenuTipoStat_Change(PopupMenu &menu);
    void StaticText22_Open(StaticText &label);
    void TestoPrimo_Open(StaticText &label);
    void TestoSecondo_Open(StaticText &label);
    void MenuClassifica_Open(PopupMenu &menu);
    void MenuClassifica_Change(PopupMenu &menu);
    void TestoTerzo_Open(StaticText &label);
    void TestoQuarto_Open(StaticText &label);
    void BandieraStat_Paint(Canvas &canvas, Graphics &g);
    void TestoSquadraStat_Open(StaticText &label);
    void GroupBox3_Open(GroupBox &box);
    void ColoreLegenda_Open(Rectangle &chip);
    void GroupBox1_Open(GroupBox &box);
    bool TastoGruppo_MouseDown(Canvas &button, int x, int y);
    void TastoGruppo_Paint(Canvas &button, Graphics &g);
    void Risultato_GotFocus(TextField &field);
    bool Risultato_MouseDown(TextField &field, int x, int y);
    void Risultato_MouseUp(TextField &field, int x, int y);
    void Risultato_Open(TextField &field);
    bool Risultato_KeyDown(TextField &field, const QString &key);
    void Testo_Open(StaticText &label);
    void Bandiera_Paint(Canvas &flag, Graphics &g);
    void ImmaginePallone_Paint(Canvas &ball, Graphics &g);
    void Sfondo_Open(Rectangle &box);
    void BandieraQuarti_Paint(Canvas &flag, Graphics &g);
    void QuartiSquadra_Open(StaticText &label);
    void RisultatoQuarti_Open(TextField &field);
    void RisultatoQuarti_GotFocus(TextField &field);
    void RisultatoQuarti_MouseUp(TextField &field, int x, int y);
    bool RisultatoQuarti_MouseDown(TextField &field, int x, int y);
    void RisultatoQuarti_TextChange(TextField &field);
    void TestoDatatabellone_Open(StaticText &label);
    void BandieraSemiFinali_Paint(Canvas &flag, Graphics &g);
    void SemifinaleSquadra_Open(StaticText &label);
    void RisultatoSemiFinali_Open(TextField &field);
    void RisultatoSemiFinali_GotFocus(TextField &field);
    bool RisultatoSemiFinali_MouseDown(TextField &field, int x, int y);
    void RisultatoSemiFinali_MouseUp(TextField &field, int x, int y);
    void RisultatoSemiFinali_TextChange(TextField &field);
    void BandieraFinale_Paint(Canvas &flag, Graphics &g);
    void FinaleSquadra_Open(StaticText &label);
    void RisultatoFinale_Open(TextField &field);
    void RisultatoFinale_GotFocus(TextField &field);
    bool RisultatoFinale_MouseDown(TextField &field, int x, int y);
    void RisultatoFinale_MouseUp(TextField &field, int x, int y);
    void RisultatoFinale_TextChange(TextField &field);
    void Canvas2_Paint(Canvas &canvas, Graphics &g);
    void Canvas3_Paint(Canvas &canvas, Graphics &g);
    void StaticText8_Open(StaticText &label);
    void BandieraClassifica_Paint(Canvas &flag, Graphics &g);
    void ClassificaSquadra_Open(StaticText &label);
    void StaticText3_Open(StaticText &label);
    void StaticText2_Open(StaticText &label);
    void StaticText18_Open(StaticText &label);
    void StaticText19_Open(StaticText &label);
    void StaticText26_Open(StaticText &label);
    void StaticText27_Open(StaticText &label);
    void StaticText28_Open(StaticText &label);
    void StaticText56_Open(StaticText &label);
    void Canvas4_Paint(Canvas &canvas, Graphics &g);
    void StaticText11_Open(StaticText &label);
    void CampoDiffFuso_TextChange(TextField &field);
    void CampoDiffFuso_Open(TextField &field);
    void tastoImpostaFuso_Open(BevelButton &button);
    void tastoImpostaFuso_Action(BevelButton &button);
    void TestoDifferenzaFuso_Open(StaticText &label);
    void Legenda_Open(StaticText &label);
    void BevelButton1_Open(BevelButton &button);
    void BevelButton1_Action(BevelButton &button);
    void StaticText4_Open(StaticText &label);
    bool ListBoxCalendario_CompareRows(ListBox &list, int row1, int row2, int column, int &result);
    bool ListBoxCalendario_CellTextPaint(ListBox &list, Graphics &g, int row, int column, int x,
                                         int y);
    bool ListBoxCalendario_CellClick(ListBox &list, int row, int column, int x, int y);
    bool ListBoxCalendario_CellBackgroundPaint(ListBox &list, Graphics &g, int row, int column);
    void ListBoxCalendario_Open(ListBox &list);
    void PopupMenuFiltroCalendario_Open(PopupMenu &menu);
    void PopupMenuFiltroCalendario_Change(PopupMenu &menu);
    void GroupBox4_Open(GroupBox &box);
    void TastoEsportaTXT_Open(BevelButton &button);
    void TastoEsportaTXT_Action(BevelButton &button);
    void TastoEsportaHTML_Open(BevelButton &button);
    void TastoEsportaHTML_Action(BevelButton &button);

    // Window events.
    void Event_Open() override;
    void Event_Close() override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_EnableMenuItems() override;

    // Menu commands of the main window.
    bool _Appleinfosu_Action();
    bool _FileQuit_Action();
    bool _EditCopiaDati_Action();

    // The window's own operations.
    void AggiornaTabellone();
    void CopiaDatiNegliAppunti();
    void EsportaStatTXT();
    void EsportaStatHTML();
    void AggiornaStatistiche();
    void ConvertiOrarioIncontri();
    void GeneraCalendario(const QString &filterText, const QString &filterTag);

    // Accessible names and descriptions of the controls, in the build's language, from what
    // the page shows now; they follow by themselves at the next turn of the event loop after
    // a label's text changes.
    void describeControls();

protected:
    void customEvent(QEvent *event) override;
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;

private:
    // Keyboard reach and caption placement that the designs leave to the desktop.
    void prepareForDesktop();
    // The names of the window's parts given (Section bits in the source), at once or at the
    // end of the turn.
    void describeSections(unsigned sections);
    void describeControlsSoon(unsigned sections);

    Window1Controls m_ui;
    QStringList m_wiringFaults;
    unsigned m_staleSections = 0;
};
