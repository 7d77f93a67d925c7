// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "finestra_imposta_fuso.h"

#include "app/app.h"
#include "app/reader_names.h"
#include "converter_page.h"
#include "data/leading_number.h"
#include "data/settings_line.h"
#include "main_window_link.h"
#include "platform/canvas.h"
#include "platform/control_creation.h"
#include "platform/control_refs.h"
#include "platform/graphics.h"
#include "platform/group_box.h"
#include "platform/handler_table.h"
#include "platform/popup_menu.h"
#include "platform/progress_bar.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/text.h"
#include "platform/text_field.h"
#include "time_zone_rows.h"

#include <QScopedValueRollback>
#include <QUrl>
#include <cmath>
#include <vector>

namespace {

// What a lookup found, said beside the field while it holds the difference: that lands in a
// field the focus is not on, which a screen reader would not read.
QString foundText(const App &a, const QString &hours)
{
    // Only exactly "1" or "-1" take the singular, so "1" gives "... 1 hour." while "0", "1.5" or
    // "-2" take "hours"; the number goes in unchanged through arg.
    const bool oneHour = hours == QLatin1String("1") || hours == QLatin1String("-1");
    return a
        .inLanguage(oneHour ? QStringLiteral("Timezone difference computed: %1 hour.")
                            : QStringLiteral("Timezone difference computed: %1 hours."),
                    oneHour ? QStringLiteral("Differenza oraria calcolata: %1 ora.")
                            : QStringLiteral("Differenza oraria calcolata: %1 ore."))
        .arg(hours);
}

QString checkingText(const App &a)
{
    // The same Italian words as TestoProgressione's design text, so a fresh lookup can bring back
    // the opening status line.
    return a.inLanguage(QStringLiteral("Checking network ..."),
                        QStringLiteral("Verifico la connessione ..."));
}

// Fifteen controls, with no place 4; BottoneCalcola and MenuTimeZones sit inside GroupBox1, and
// Compute starts disabled until MenuTimeZones_Change enables it. MenuTimeZones has empty design
// text, filled with the zone list in CreateControls; NotaProxy and NotaDifferenza list no events
// and take no handler.
constexpr ControlDesign kControls[] = {
    {.place = 1,
     .kind = Kind::GroupBox,
     .name = "GroupBox1",
     .rect = {16, 67, 255, 52},
     .parent = "",
     .text = "Fuso locale:",
     .textSize = 10,
     .events = {Ev::Open}},
    {.place = 2,
     .kind = Kind::ProgressBar,
     .name = "BarraStato",
     .rect = {71, 40, 330, 12},
     .parent = "",
     .visible = false,
     .events = {}},
    {.place = 3,
     .kind = Kind::StaticText,
     .name = "TestoProgressione",
     .rect = {70, 19, 316, 16},
     .parent = "",
     .visible = false,
     .text = "Verifico la connessione ...",
     .textSize = 12,
     .bold = true,
     .events = {Ev::Open}},
    {.place = 5,
     .kind = Kind::PushButton,
     .name = "BottoneAnnulla",
     .rect = {239, 137, 70, 20},
     .parent = "",
     .text = "Annulla",
     .textSize = 12,
     .events = {Ev::Open, Ev::Action}},
    {.place = 6,
     .kind = Kind::PushButton,
     .name = "BottoneCalcola",
     .rect = {197, 88, 66, 20},
     .parent = "GroupBox1",
     .enabled = false,
     .text = "Calcola",
     .textSize = 10,
     .events = {Ev::Open, Ev::Action}},
    {.place = 7,
     .kind = Kind::Canvas,
     .name = "Canvas1",
     .rect = {16, 20, 32, 32},
     .parent = "",
     .eraseBackground = true,
     .events = {Ev::Paint}},
    {.place = 8,
     .kind = Kind::StaticText,
     .name = "Messaggio",
     .rect = {66, 13, 340, 53},
     .parent = "",
     .text = "Inserisci la differenza di Fuso con la Austria-Svizzera.\rCon una connessione "
             "attiva, puoi anche scegliere la tua Zona e cliccare su \"Calcola\".",
     .textSize = 12,
     .bold = true,
     .multiline = true,
     .events = {Ev::Open}},
    {.place = 9,
     .kind = Kind::PopupMenu,
     .name = "MenuTimeZones",
     .rect = {23, 88, 166, 20},
     .parent = "GroupBox1",
     .text = "", // the zone list, from the resources
     .textSize = 12,
     .value = 0,
     .events = {Ev::Open, Ev::Change}},
    {.place = 10,
     .kind = Kind::StaticText,
     .name = "StaticText1",
     .rect = {279, 68, 120, 18},
     .parent = "",
     .text = "Differenza (ore):",
     .textSize = 12,
     .bold = true,
     .align = Align::Right,
     .events = {Ev::Open}},
    {.place = 11,
     .kind = Kind::TextField,
     .name = "EditFieldDiff",
     .rect = {289, 87, 112, 22},
     .parent = "",
     .text = "",
     .textSize = 12,
     .events = {Ev::Open, Ev::TextChange}},
    {.place = 12,
     .kind = Kind::PushButton,
     .name = "BottoneOK",
     .rect = {333, 136, 70, 20},
     .parent = "",
     .text = "Ok",
     .textSize = 12,
     .isDefault = true,
     .events = {Ev::Action}},
    {.place = 13,
     .kind = Kind::StaticText,
     .name = "StaticText2",
     .rect = {17, 126, 100, 20},
     .parent = "",
     .visible = false,
     .text = "Utilizzo il proxy:",
     .textSize = 10,
     .events = {Ev::Open}},
    {.place = 14,
     .kind = Kind::StaticText,
     .name = "StaticText3",
     .rect = {17, 141, 200, 20},
     .parent = "",
     .visible = false,
     .text = "-",
     .textSize = 10,
     .events = {Ev::Open}},
    // Ours: under the progress bar, beside a failure, when the proxy wants a password.
    {.place = 15,
     .kind = Kind::StaticText,
     .name = "NotaProxy",
     .rect = {70, 53, 330, 14},
     .parent = "",
     .visible = false,
     .text = "",
     .textSize = 10,
     .events = {}},
    // Ours: what a lookup found, below the zone and the difference, while the field holds it.
    {.place = 16,
     .kind = Kind::StaticText,
     .name = "NotaDifferenza",
     .rect = {120, 120, 283, 15},
     .parent = "",
     .visible = false,
     .text = "",
     .textSize = 10,
     .events = {}},
};

// Given to nameTextlessControls in Event_Open: the zone menu is named by the group box caption and
// the difference field by the "Differenza (ore)" label.
constexpr ReaderCaption kReaderCaptions[] = {
    {"MenuTimeZones", "GroupBox1"},
    {"EditFieldDiff", "StaticText1"},
};

RequestWindow::RequestSetup timeZoneSetup()
{
    RequestWindow::RequestSetup setup;
    // Compute and OK are both disabled during a lookup; after a failure Cancel and Compute are
    // listed to come back, while OK is not in that list.
    setup.disabledWhenBusy = {"BottoneCalcola", "BottoneOK"};
    setup.enabledOnFailure = {"BottoneAnnulla", "BottoneCalcola"};
    setup.idlePicture = PictureId::WorldTimer;
    setup.progressText = app().MsgCalcoloTimezoneInCorso;
    return setup;
}

} // namespace

FinestraImpostaFuso::FinestraImpostaFuso() : RequestWindow(timeZoneSetup())
{
}

const HandlerTable &FinestraImpostaFuso::handlerTable()
{
    // Built once as a function-local static, with an entry for each event that kControls lists.
    static const HandlerTable table{
        VANTOR_HANDLER(FinestraImpostaFuso, GroupBox1_Open),
        VANTOR_HANDLER(FinestraImpostaFuso, TestoProgressione_Open),
        VANTOR_HANDLER(FinestraImpostaFuso, BottoneAnnulla_Open),
        VANTOR_HANDLER(FinestraImpostaFuso, BottoneAnnulla_Action),
        VANTOR_HANDLER(FinestraImpostaFuso, BottoneCalcola_Open),
        VANTOR_HANDLER(FinestraImpostaFuso, BottoneCalcola_Action),
        VANTOR_HANDLER(FinestraImpostaFuso, Canvas1_Paint),
        VANTOR_HANDLER(FinestraImpostaFuso, Messaggio_Open),
        VANTOR_HANDLER(FinestraImpostaFuso, MenuTimeZones_Open),
        VANTOR_HANDLER(FinestraImpostaFuso, MenuTimeZones_Change),
        VANTOR_HANDLER(FinestraImpostaFuso, StaticText1_Open),
        VANTOR_HANDLER(FinestraImpostaFuso, EditFieldDiff_TextChange),
        VANTOR_HANDLER(FinestraImpostaFuso, EditFieldDiff_Open),
        VANTOR_HANDLER(FinestraImpostaFuso, BottoneOK_Action),
        VANTOR_HANDLER(FinestraImpostaFuso, StaticText2_Open),
        VANTOR_HANDLER(FinestraImpostaFuso, StaticText3_Open),
    };
    return table;
}

QString FinestraImpostaFuso::converterRequestUrl(const QString &address, const QString &zone)
{
    // The address is copied and every "*TIMEZONEAREANAME*" in it replaced by the zone,
    // percent-encoded except for letters, digits, "-", ".", "_", "~" and the "/" kept here:
    // "Etc/GMT+5" goes in as "Etc/GMT%2B5", and an address without the placeholder comes back
    // unchanged.
    QString url = address;
    return url.replace(QStringLiteral("*TIMEZONEAREANAME*"),
                       QString::fromLatin1(QUrl::toPercentEncoding(zone, "/")));
}

QString FinestraImpostaFuso::hoursText(double seconds)
{
    // Seconds are divided by 3600 and written by decimalText: 5400 seconds gives decimalText(1.5),
    // and -18000 gives decimalText(-5).
    return decimalText(seconds / 3600);
}

bool FinestraImpostaFuso::acceptsDifference(const QString &text)
{
    // An empty field is refused at once.
    if (text.isEmpty())
        return false;
    const double hours = typedHours(text);
    // The typed value is accepted only when decimalText writes it back exactly as typedHoursText
    // reads the text, and when it still gives a finite number of seconds: hours whose product with
    // 3600 overflows to infinity are refused.
    return decimalText(hours) == typedHoursText(text) && std::isfinite(hours * 3600);
}

void FinestraImpostaFuso::Layout()
{
    // Italian title and a fixed 415 by 168 size; Event_Open sets the English title.
    WindowDesign design;
    design.title = QStringLiteral("Impostazioni Fuso Orario...");
    design.width = 415;
    design.height = 168;
    design.frame = WindowFrame::MovableModal;
    design.closeButton = true;
    applyDesign(design);
}

void FinestraImpostaFuso::CreateControls()
{
    // The zone list is part of the menu's design, kept as a resource of its own.
    static const QByteArray zoneRows = timeZoneRows().join(QLatin1Char('\r')).toUtf8();
    // kControls is constexpr and read-only, so it is copied and the copy's MenuTimeZones row
    // pointed at zoneRows; that buffer is static, so the pointer stays valid after this function
    // returns, and its rows are joined with "\r" as the multiline texts are.
    std::vector<ControlDesign> rows(std::begin(kControls), std::end(kControls));
    for (ControlDesign &row : rows) {
        if (QLatin1String(row.name) == QLatin1String("MenuTimeZones"))
            row.text = zoneRows.constData();
    }
    createControls(*this, rows, handlerTable());
    resolveRequestControls();
    ControlRefs refs(*this);
    refs.bind(m_zones, "MenuTimeZones");
    refs.bind(m_difference, "EditFieldDiff");
    refs.bind(m_compute, "BottoneCalcola");
    refs.bind(m_ok, "BottoneOK");
    refs.bind(m_found, "NotaDifferenza");
    refs.requireAll("FinestraImpostaFuso");
    // Set once here, before any lookup can show a found difference.
    m_found->announceChanges();
    timer1().setAction([this] { Timer1_Action(); });
    HTTPSocket &socket = httpSocket();
    // The timer's tick starts the lookup in Timer1_Action; the four socket signals go to this
    // window's handlers, which hand them to RequestWindow or, for the page, to showConverterReply.
    connect(&socket, &HTTPSocket::Connected, this, &FinestraImpostaFuso::HttpSocketFuso_Connected);
    connect(&socket, &HTTPSocket::ReceiveProgress, this,
            &FinestraImpostaFuso::HttpSocketFuso_ReceiveProgress);
    connect(&socket, &HTTPSocket::Error, this, &FinestraImpostaFuso::HttpSocketFuso_Error);
    connect(&socket, &HTTPSocket::PageReceived, this,
            &FinestraImpostaFuso::HttpSocketFuso_PageReceived);
}

void FinestraImpostaFuso::GroupBox1_Open(GroupBox &box)
{
    if (app().inEnglish())
        box.setCaption(QStringLiteral("Your Timezone:"));
}

void FinestraImpostaFuso::TestoProgressione_Open(StaticText &label)
{
    if (app().inEnglish())
        label.setText(checkingText(app()));
}

void FinestraImpostaFuso::BottoneAnnulla_Open(PushButton &button)
{
    if (app().inEnglish())
        button.setCaption(QStringLiteral("Cancel"));
}

void FinestraImpostaFuso::BottoneAnnulla_Action(PushButton &)
{
    close();
}

void FinestraImpostaFuso::BottoneCalcola_Open(PushButton &button)
{
    if (app().inEnglish())
        button.setCaption(QStringLiteral("Compute"));
}

// The venue's own zone needs no lookup: its difference is nothing.
void FinestraImpostaFuso::BottoneCalcola_Action(PushButton &)
{
    if (sameText(m_zones->text(), app().DefaultTimeZoneArea)) {
        // Puts "0" in the field and starts neither a request nor the busy state.
        m_difference->setText(QStringLiteral("0"));
        return;
    }
    // A new lookup opens with the window's first words, not with the last one's last.
    if (!statusText().visible())
        statusText().setText(checkingText(app()));
    // A difference said by an earlier lookup is hidden before the new one starts.
    m_found->setVisible(false);
    enterBusyState();
}

// The zone chosen at the tick is the one asked for, also when it changed since Compute.
void FinestraImpostaFuso::Timer1_Action()
{
    const QString zone = m_zones->text();
    // The zone is the menu's current text, put into the converter address by converterRequestUrl.
    startRequest(converterRequestUrl(app().UrlTimeZoneConverter, zone));
}

void FinestraImpostaFuso::HttpSocketFuso_ReceiveProgress(qint64 received, qint64 total,
                                                         const QByteArray &)
{
    showProgress(received, total);
}

void FinestraImpostaFuso::HttpSocketFuso_Error(int code)
{
    showFailure(code);
}

void FinestraImpostaFuso::HttpSocketFuso_Connected()
{
    showConnected();
}

void FinestraImpostaFuso::HttpSocketFuso_PageReceived(const QString &, int status,
                                                      const HttpHeaders &,
                                                      const QByteArray &content)
{
    showConverterReply(status, content);
}

void FinestraImpostaFuso::Canvas1_Paint(Canvas &, Graphics &g)
{
    paintRequestIcon(g);
}

void FinestraImpostaFuso::Messaggio_Open(StaticText &label)
{
    if (app().inEnglish())
        label.setText(QStringLiteral("Insert the Timezone difference with the "
                                     "Austria-Switzerland. With an active connection you can "
                                     "also select your Timezone and click \"Compute\"."));
}

// With no difference stored the user is presumably at the venue: its zone stands chosen.
void FinestraImpostaFuso::MenuTimeZones_Open(PopupMenu &menu)
{
    const App &a = app();
    // A stored difference other than 0 leaves the menu on its design row 0; otherwise the first
    // row matching the venue zone by sameText is chosen, and with no match row 0 stays.
    if (a.TimeZoneSecondsDiff != 0)
        return;
    for (int row = 0; row < menu.listCount(); ++row) {
        if (sameText(menu.list(row), a.DefaultTimeZoneArea)) {
            menu.setListIndex(row);
            return;
        }
    }
}

// Row 0 "-" is no zone; any other row can be looked up.
void FinestraImpostaFuso::MenuTimeZones_Change(PopupMenu &menu)
{
    m_compute->setEnabled(menu.listIndex() > 0);
}

void FinestraImpostaFuso::StaticText1_Open(StaticText &label)
{
    if (app().inEnglish())
        label.setText(QStringLiteral("Difference(hours):"));
}

void FinestraImpostaFuso::EditFieldDiff_TextChange(TextField &field)
{
    // OK follows the field on every edit, enabled only for a text acceptsDifference takes.
    m_ok->setEnabled(acceptsDifference(field.text()));
    // What a lookup found is said only while the field holds it.
    if (field.text() != m_foundHours)
        m_found->setVisible(false);
}

void FinestraImpostaFuso::EditFieldDiff_Open(TextField &field)
{
    // The stored seconds are shown as hours: 3600 gives hoursText(3600), that is decimalText(1).
    field.setText(hoursText(app().TimeZoneSecondsDiff));
}

// Stores the difference and shows it everywhere at once: both main-window fields (without
// their own change handling), the kick-off labels of the page in view and the schedule.
void FinestraImpostaFuso::BottoneOK_Action(PushButton &)
{
    const QString text = m_difference->text();
    // Checked again here rather than left to OK's enabled state, so an unacceptable text stores
    // nothing and the window stays open.
    if (!acceptsDifference(text))
        return;
    App &a = app();
    // Hours become seconds: a text read as 1.5 hours stores 5400 and -6 stores -21600; the
    // settings line is then rebuilt and the data marked changed.
    a.TimeZoneSecondsDiff = typedHours(text) * 3600;
    a.AggiornaRigaImpostazioni();
    a.DatiModificati = true;
    if (const auto main = MainWindowLink::current()) {
        {
            // The inner braces end the hold right after the field update, so
            // SospendiSensibilitaCampoFuso is back to its earlier value before the labels and
            // schedule are rebuilt.
            const QScopedValueRollback hold(a.SospendiSensibilitaCampoFuso, true);
            main->showTimeZoneHours(hoursText(a.TimeZoneSecondsDiff));
        }
        main->convertKickOffLabels();
        main->rebuildSchedule();
    }
    close();
}

void FinestraImpostaFuso::StaticText2_Open(StaticText &label)
{
    // Shown only when a proxy server is set; the English words are set either way.
    if (!app().ProxyServer.isEmpty())
        label.setVisible(true);
    if (app().inEnglish())
        label.setText(QStringLiteral("Using proxy:"));
}

void FinestraImpostaFuso::StaticText3_Open(StaticText &label)
{
    const App &a = app();
    if (a.ProxyServer.isEmpty())
        return;
    label.setVisible(true);
    // A proxy user name adds " (AUTH)" after the server; the password is not put in the label.
    label.setText(a.ProxyUserName.isEmpty() ? a.ProxyServer
                                            : a.ProxyServer + QStringLiteral(" (AUTH)"));
}

void FinestraImpostaFuso::showConverterReply(int status, const QByteArray &body)
{
    App &a = app();
    // Only a 200 reply is read; any other status gives an empty reading, whose unset seconds count
    // as a failure below. NumeroMese serves as the month lookup, turning month names into 1 to 12
    // as readConverterPage wants.
    const ConverterReading reading =
        status == 200
            ? readConverterPage(body, a.DefaultTimeZoneArea,
                                [&a](const QString &month) { return a.NumeroMese(month); })
            : ConverterReading{};
    DownloadValido = reading.seconds.has_value();
    if (!DownloadValido) {
        // A page that is no converter answer counts as a failed request: the field keeps its
        // value and OK its state.
        showFailure(status);
        return;
    }
    ProgressBar &bar = progressBar();
    bar.setMaximum(100);
    bar.setValue(100);
    // The difference is kept as text in m_foundHours so EditFieldDiff_TextChange can tell whether
    // the field still holds it: a reading of -21600 seconds gives hoursText(-21600), that is
    // decimalText(-6).
    m_foundHours = hoursText(double(*reading.seconds));
    m_difference->setText(m_foundHours);
    // The whole text is selected, so typing replaces the found value at once.
    m_difference->setSelStart(0);
    m_difference->setSelLength(int(m_difference->text().size()));
    // Compute is enabled again so another zone can be looked up, and the bar and status line give
    // way to the question text.
    m_compute->setEnabled(true);
    bar.setVisible(false);
    statusText().setVisible(false);
    questionText().setVisible(true);
    // Shown, it is told to a screen reader once.
    m_found->setText(foundText(a, m_foundHours));
    m_found->setVisible(true);
    setDownloadIniziato(false);
}

void FinestraImpostaFuso::Event_Open()
{
    if (app().inEnglish())
        setTitle(QStringLiteral("Timezone Setting..."));
    // The reader captions are applied at each opening, then DownloadIniziato is cleared.
    nameTextlessControls(*this, kReaderCaptions);
    DownloadIniziato = false;
}
