// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window1.h"

#include "app/app.h"
#include "app/menu.h"
#include "online/main_window_link.h"
#include "page_designs.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/control_creation.h"
#include "platform/control_refs.h"
#include "platform/group_box.h"
#include "platform/handler_table.h"
#include "platform/list_box.h"
#include "platform/menu_bar.h"
#include "platform/popup_menu.h"
#include "platform/rectangle.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"

#include <QMenuBar>

// Registers the static onlineLink as the way MainWindowLink finds the main window. This happens at
// construction, before any control exists.
Window1::Window1()
{
    MainWindowLink::setLookup(&Window1::onlineLink);
}

Window1::~Window1() = default;

// The menu bar is set before applyDesign. The design fixes the window at 593 by 462 with a
// document frame, close and minimize buttons, no maximize button and no resizing.
void Window1::Layout()
{
    setMenuBar(Menu().createWidget(frame()));
    WindowDesign design;
    design.title = QStringLiteral("OSMA Vantor 2008");
    design.width = 593;
    design.height = 462;
    design.frame = WindowFrame::Document;
    design.resizeable = false;
    design.closeButton = true;
    design.minimizeButton = true;
    design.maximizeButton = false;
    applyDesign(design);
}

void Window1::CreateControls()
{
    // Place numbers interleave across tables: for example, the statistics legend texts at 362 to
    // 367 fall between the time-zone rows of otherPageDesign. Only the merged list gives the true
    // creation order.
    const std::vector<ControlDesign> rows = mergeByPlace(
        {groupsPageDesign(), knockOutPageDesign(), statisticsPageDesign(), otherPageDesign()});
    // createControls makes each control in merged order and wires its events through handlerTable.
    // The events it cannot wire come back as fault texts.
    m_wiringFaults = createControls(*this, rows, handlerTable());
    // Stops here, naming what the designs lack, rather than at the first handler that
    // reaches for it.
    ControlRefs refs(*this);
    // m_ui takes its controls from those just made, so this resolve must follow createControls.
    m_ui.resolve(refs);
    refs.requireAll("Window1");
    // Wiring faults are logged only once requireAll has returned, and they stay in m_wiringFaults
    // for wiringFaults().
    for (const QString &fault : std::as_const(m_wiringFaults))
        qWarning("Window1: %s", qPrintable(fault));
    // Runs last, once every control exists and m_ui is resolved.
    prepareForDesktop();
}

// English tab captions; the design's are Italian.
void Window1::TabPanel1_Open(TabPanel &panel)
{
    // Builds that are not in English keep the design's Italian captions.
    if (!app().inEnglish())
        return;
    // Caption indexes count from 0. The groups page, page 1 in the design rows, takes caption 0,
    // and the schedule, page 4, takes caption 3.
    panel.setCaption(0, QStringLiteral("1° Stage - Groups"));
    panel.setCaption(1, QStringLiteral("2° Stage - Table"));
    panel.setCaption(2, QStringLiteral("Statistics"));
    panel.setCaption(3, QStringLiteral("Schedule"));
}

// A function-local static, built on first use and shared by every Window1. Each entry binds a
// "<control>_<event>" name to its member. A design event with no matching entry shows up among the
// wiring faults, so a new handler needs both its declaration in window1.h and an entry here.
const HandlerTable &Window1::handlerTable()
{
    static const HandlerTable table{
        VANTOR_HANDLER(Window1, TabPanel1_Open),
        VANTOR_HANDLER(Window1, TabPanel1_Change),
        VANTOR_HANDLER(Window1, GroupBox2_Open),
        VANTOR_HANDLER(Window1, MenuTipoStat_Open),
        VANTOR_HANDLER(Window1, MenuTipoStat_Change),
        VANTOR_HANDLER(Window1, StaticText22_Open),
        VANTOR_HANDLER(Window1, TestoPrimo_Open),
        VANTOR_HANDLER(Window1, TestoSecondo_Open),
        VANTOR_HANDLER(Window1, MenuClassifica_Open),
        VANTOR_HANDLER(Window1, MenuClassifica_Change),
        VANTOR_HANDLER(Window1, TestoTerzo_Open),
        VANTOR_HANDLER(Window1, TestoQuarto_Open),
        VANTOR_HANDLER(Window1, BandieraStat_Paint),
        VANTOR_HANDLER(Window1, TestoSquadraStat_Open),
        VANTOR_HANDLER(Window1, GroupBox3_Open),
        VANTOR_HANDLER(Window1, ColoreLegenda_Open),
        VANTOR_HANDLER(Window1, GroupBox1_Open),
        VANTOR_HANDLER(Window1, TastoGruppo_MouseDown),
        VANTOR_HANDLER(Window1, TastoGruppo_Paint),
        VANTOR_HANDLER(Window1, Risultato_GotFocus),
        VANTOR_HANDLER(Window1, Risultato_MouseDown),
        VANTOR_HANDLER(Window1, Risultato_MouseUp),
        VANTOR_HANDLER(Window1, Risultato_Open),
        VANTOR_HANDLER(Window1, Risultato_KeyDown),
        VANTOR_HANDLER(Window1, Testo_Open),
        VANTOR_HANDLER(Window1, Bandiera_Paint),
        VANTOR_HANDLER(Window1, ImmaginePallone_Paint),
        VANTOR_HANDLER(Window1, Sfondo_Open),
        VANTOR_HANDLER(Window1, BandieraQuarti_Paint),
        VANTOR_HANDLER(Window1, QuartiSquadra_Open),
        VANTOR_HANDLER(Window1, RisultatoQuarti_Open),
        VANTOR_HANDLER(Window1, RisultatoQuarti_GotFocus),
        VANTOR_HANDLER(Window1, RisultatoQuarti_MouseUp),
        VANTOR_HANDLER(Window1, RisultatoQuarti_MouseDown),
        VANTOR_HANDLER(Window1, RisultatoQuarti_TextChange),
        VANTOR_HANDLER(Window1, TestoDatatabellone_Open),
        VANTOR_HANDLER(Window1, BandieraSemiFinali_Paint),
        VANTOR_HANDLER(Window1, SemifinaleSquadra_Open),
        VANTOR_HANDLER(Window1, RisultatoSemiFinali_Open),
        VANTOR_HANDLER(Window1, RisultatoSemiFinali_GotFocus),
        VANTOR_HANDLER(Window1, RisultatoSemiFinali_MouseDown),
        VANTOR_HANDLER(Window1, RisultatoSemiFinali_MouseUp),
        VANTOR_HANDLER(Window1, RisultatoSemiFinali_TextChange),
        VANTOR_HANDLER(Window1, BandieraFinale_Paint),
        VANTOR_HANDLER(Window1, FinaleSquadra_Open),
        VANTOR_HANDLER(Window1, RisultatoFinale_Open),
        VANTOR_HANDLER(Window1, RisultatoFinale_GotFocus),
        VANTOR_HANDLER(Window1, RisultatoFinale_MouseDown),
        VANTOR_HANDLER(Window1, RisultatoFinale_MouseUp),
        VANTOR_HANDLER(Window1, RisultatoFinale_TextChange),
        VANTOR_HANDLER(Window1, Canvas2_Paint),
        VANTOR_HANDLER(Window1, Canvas3_Paint),
        VANTOR_HANDLER(Window1, StaticText8_Open),
        VANTOR_HANDLER(Window1, BandieraClassifica_Paint),
        VANTOR_HANDLER(Window1, ClassificaSquadra_Open),
        VANTOR_HANDLER(Window1, StaticText3_Open),
        VANTOR_HANDLER(Window1, StaticText2_Open),
        VANTOR_HANDLER(Window1, StaticText18_Open),
        VANTOR_HANDLER(Window1, StaticText19_Open),
        VANTOR_HANDLER(Window1, StaticText26_Open),
        VANTOR_HANDLER(Window1, StaticText27_Open),
        VANTOR_HANDLER(Window1, StaticText28_Open),
        VANTOR_HANDLER(Window1, StaticText56_Open),
        VANTOR_HANDLER(Window1, Canvas4_Paint),
        VANTOR_HANDLER(Window1, StaticText11_Open),
        VANTOR_HANDLER(Window1, CampoDiffFuso_TextChange),
        VANTOR_HANDLER(Window1, CampoDiffFuso_Open),
        VANTOR_HANDLER(Window1, tastoImpostaFuso_Open),
        VANTOR_HANDLER(Window1, tastoImpostaFuso_Action),
        VANTOR_HANDLER(Window1, TestoDifferenzaFuso_Open),
        VANTOR_HANDLER(Window1, Legenda_Open),
        VANTOR_HANDLER(Window1, BevelButton1_Open),
        VANTOR_HANDLER(Window1, BevelButton1_Action),
        VANTOR_HANDLER(Window1, StaticText4_Open),
        VANTOR_HANDLER(Window1, ListBoxCalendario_CompareRows),
        VANTOR_HANDLER(Window1, ListBoxCalendario_CellTextPaint),
        VANTOR_HANDLER(Window1, ListBoxCalendario_CellClick),
        VANTOR_HANDLER(Window1, ListBoxCalendario_CellBackgroundPaint),
        VANTOR_HANDLER(Window1, ListBoxCalendario_Open),
        VANTOR_HANDLER(Window1, PopupMenuFiltroCalendario_Open),
        VANTOR_HANDLER(Window1, PopupMenuFiltroCalendario_Change),
        VANTOR_HANDLER(Window1, GroupBox4_Open),
        VANTOR_HANDLER(Window1, TastoEsportaTXT_Open),
        VANTOR_HANDLER(Window1, TastoEsportaTXT_Action),
        VANTOR_HANDLER(Window1, TastoEsportaHTML_Open),
        VANTOR_HANDLER(Window1, TastoEsportaHTML_Action),
    };
    // The reference stays valid for the program's life, since the table is static.
    return table;
}
