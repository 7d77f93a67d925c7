#include "window1.h"

#include "app/app.h"
#include "app/menu.h"
#include "control_creation.h"
#include "page_designs.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/group_box.h"
#include "platform/handler_table.h"
#include "platform/list_box.h"
#include "platform/menu_bar.h"
#include "platform/popup_menu.h"
#include "platform/rectangle.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/text.h"
#include "platform/text_field.h"

#include <QMenuBar>

Window1::Window1() = default;

Window1::~Window1() = default;

Window1 &Window1::instance()
{
    return instanceOf<Window1>();
}

Window1 *Window1::existing()
{
    return existingInstance<Window1>();
}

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
    const std::vector<ControlDesign> rows = mergeByPlace(
        {groupsPageDesign(), knockOutPageDesign(), statisticsPageDesign(), otherPageDesign()});
    m_wiringFaults = createControls(*this, rows, handlerTable());
    for (const QString &fault : std::as_const(m_wiringFaults))
        qWarning("Window1: %s", qPrintable(fault));
    prepareForDesktop();
}

// English tab captions; the design's are Italian.
void Window1::TabPanel1_Open(TabPanel &panel)
{
    if (!sameText(app().AppLanguage, QStringLiteral("EN")))
        return;
    panel.setCaption(0, QStringLiteral("1° Stage - Groups"));
    panel.setCaption(1, QStringLiteral("2° Stage - Table"));
    panel.setCaption(2, QStringLiteral("Statistics"));
    panel.setCaption(3, QStringLiteral("Schedule"));
}

const HandlerTable &Window1::handlerTable()
{
    static const HandlerTable table = [] {
        HandlerTable t;
#define VANTOR_HANDLER(handler)                                                                    \
    t.add(QStringLiteral(#handler), HandlerTable::bind(&Window1::handler))
        VANTOR_HANDLER(TabPanel1_Open);
        VANTOR_HANDLER(TabPanel1_Change);
        VANTOR_HANDLER(GroupBox2_Open);
        VANTOR_HANDLER(MenuTipoStat_Open);
        VANTOR_HANDLER(MenuTipoStat_Change);
        VANTOR_HANDLER(StaticText22_Open);
        VANTOR_HANDLER(TestoPrimo_Open);
        VANTOR_HANDLER(TestoSecondo_Open);
        VANTOR_HANDLER(MenuClassifica_Open);
        VANTOR_HANDLER(MenuClassifica_Change);
        VANTOR_HANDLER(TestoTerzo_Open);
        VANTOR_HANDLER(TestoQuarto_Open);
        VANTOR_HANDLER(BandieraStat_Paint);
        VANTOR_HANDLER(TestoSquadraStat_Open);
        VANTOR_HANDLER(GroupBox3_Open);
        VANTOR_HANDLER(ColoreLegenda_Open);
        VANTOR_HANDLER(GroupBox1_Open);
        VANTOR_HANDLER(TastoGruppo_MouseDown);
        VANTOR_HANDLER(TastoGruppo_Paint);
        VANTOR_HANDLER(Risultato_GotFocus);
        VANTOR_HANDLER(Risultato_MouseDown);
        VANTOR_HANDLER(Risultato_MouseUp);
        VANTOR_HANDLER(Risultato_Open);
        VANTOR_HANDLER(Risultato_KeyDown);
        VANTOR_HANDLER(Testo_Open);
        VANTOR_HANDLER(Bandiera_Paint);
        VANTOR_HANDLER(ImmaginePallone_Paint);
        VANTOR_HANDLER(Sfondo_Open);
        VANTOR_HANDLER(BandieraQuarti_Paint);
        VANTOR_HANDLER(QuartiSquadra_Open);
        VANTOR_HANDLER(RisultatoQuarti_Open);
        VANTOR_HANDLER(RisultatoQuarti_GotFocus);
        VANTOR_HANDLER(RisultatoQuarti_MouseUp);
        VANTOR_HANDLER(RisultatoQuarti_MouseDown);
        VANTOR_HANDLER(RisultatoQuarti_TextChange);
        VANTOR_HANDLER(TestoDatatabellone_Open);
        VANTOR_HANDLER(BandieraSemiFinali_Paint);
        VANTOR_HANDLER(SemifinaleSquadra_Open);
        VANTOR_HANDLER(RisultatoSemiFinali_Open);
        VANTOR_HANDLER(RisultatoSemiFinali_GotFocus);
        VANTOR_HANDLER(RisultatoSemiFinali_MouseDown);
        VANTOR_HANDLER(RisultatoSemiFinali_MouseUp);
        VANTOR_HANDLER(RisultatoSemiFinali_TextChange);
        VANTOR_HANDLER(BandieraFinale_Paint);
        VANTOR_HANDLER(FinaleSquadra_Open);
        VANTOR_HANDLER(RisultatoFinale_Open);
        VANTOR_HANDLER(RisultatoFinale_GotFocus);
        VANTOR_HANDLER(RisultatoFinale_MouseDown);
        VANTOR_HANDLER(RisultatoFinale_MouseUp);
        VANTOR_HANDLER(RisultatoFinale_TextChange);
        VANTOR_HANDLER(Canvas2_Paint);
        VANTOR_HANDLER(Canvas3_Paint);
        VANTOR_HANDLER(StaticText8_Open);
        VANTOR_HANDLER(BandieraClassifica_Paint);
        VANTOR_HANDLER(ClassificaSquadra_Open);
        VANTOR_HANDLER(StaticText3_Open);
        VANTOR_HANDLER(StaticText2_Open);
        VANTOR_HANDLER(StaticText18_Open);
        VANTOR_HANDLER(StaticText19_Open);
        VANTOR_HANDLER(StaticText26_Open);
        VANTOR_HANDLER(StaticText27_Open);
        VANTOR_HANDLER(StaticText28_Open);
        VANTOR_HANDLER(StaticText56_Open);
        VANTOR_HANDLER(Canvas4_Paint);
        VANTOR_HANDLER(StaticText11_Open);
        VANTOR_HANDLER(CampoDiffFuso_TextChange);
        VANTOR_HANDLER(CampoDiffFuso_Open);
        VANTOR_HANDLER(tastoImpostaFuso_Open);
        VANTOR_HANDLER(tastoImpostaFuso_Action);
        VANTOR_HANDLER(TestoDifferenzaFuso_Open);
        VANTOR_HANDLER(Legenda_Open);
        VANTOR_HANDLER(BevelButton1_Open);
        VANTOR_HANDLER(BevelButton1_Action);
        VANTOR_HANDLER(StaticText4_Open);
        VANTOR_HANDLER(ListBoxCalendario_CompareRows);
        VANTOR_HANDLER(ListBoxCalendario_CellTextPaint);
        VANTOR_HANDLER(ListBoxCalendario_CellClick);
        VANTOR_HANDLER(ListBoxCalendario_CellBackgroundPaint);
        VANTOR_HANDLER(ListBoxCalendario_Open);
        VANTOR_HANDLER(PopupMenuFiltroCalendario_Open);
        VANTOR_HANDLER(PopupMenuFiltroCalendario_Change);
        VANTOR_HANDLER(GroupBox4_Open);
        VANTOR_HANDLER(TastoEsportaTXT_Open);
        VANTOR_HANDLER(TastoEsportaTXT_Action);
        VANTOR_HANDLER(TastoEsportaHTML_Open);
        VANTOR_HANDLER(TastoEsportaHTML_Action);
#undef VANTOR_HANDLER
        return t;
    }();
    return table;
}
