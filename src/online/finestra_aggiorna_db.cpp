// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "finestra_aggiorna_db.h"

#include "app/app.h"
#include "app/reader_names.h"
#include "data/default_database.h"
#include "data/results_reading.h"
#include "data/settings_line.h"
#include "main_window_link.h"
#include "online_results.h"
#include "platform/browser.h"
#include "platform/canvas.h"
#include "platform/control_creation.h"
#include "platform/handler_table.h"
#include "platform/message_box.h"
#include "platform/progress_bar.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "stats/stat_mt.h"

#include <QScopedValueRollback>

namespace {

// Ten control designs, created by createControls in CreateControls and matched to handlerTable by
// name and event; BarraStato and NotaProxy list no events and so take no handler. BarraStato,
// TestoProgressione, the two proxy lines and NotaPassword start hidden while Messaggio starts
// shown, and the "\r" in Messaggio's text breaks its multiline label.
constexpr ControlDesign kControls[] = {
    {.place = 1,
     .kind = Kind::ProgressBar,
     .name = "BarraStato",
     .rect = {70, 40, 318, 12},
     .parent = "",
     .visible = false,
     .events = {}},
    {.place = 2,
     .kind = Kind::StaticText,
     .name = "TestoProgressione",
     .rect = {69, 19, 316, 16},
     .parent = "",
     .visible = false,
     .text = "Verifico la connessione ...",
     .textSize = 12,
     .bold = true,
     .events = {Ev::Open}},
    {.place = 3,
     .kind = Kind::PushButton,
     .name = "BottoneAnnulla",
     .rect = {225, 83, 70, 20},
     .parent = "",
     .text = "Annulla",
     .textSize = 12,
     .events = {Ev::Open, Ev::Action}},
    {.place = 4,
     .kind = Kind::PushButton,
     .name = "BottoneOK",
     .rect = {317, 83, 70, 20},
     .parent = "",
     .text = "OK",
     .textSize = 12,
     .isDefault = true,
     .events = {Ev::Action}},
    {.place = 5,
     .kind = Kind::Canvas,
     .name = "Canvas1",
     .rect = {16, 21, 32, 32},
     .parent = "",
     .acceptFocus = false,
     .events = {Ev::Paint}},
    {.place = 6,
     .kind = Kind::StaticText,
     .name = "Messaggio",
     .rect = {69, 14, 316, 53},
     .parent = "",
     .text = "Vuoi aggiornare i risultati degli incontri via internet ?\r"
             "(\xC3\xA8 richiesta una connesione attiva)",
     .textSize = 12,
     .bold = true,
     .multiline = true,
     .events = {Ev::Open}},
    {.place = 7,
     .kind = Kind::StaticText,
     .name = "StaticText1",
     .rect = {16, 70, 100, 20},
     .parent = "",
     .visible = false,
     .text = "Utilizzo il proxy:",
     .textSize = 10,
     .events = {Ev::Open}},
    {.place = 8,
     .kind = Kind::StaticText,
     .name = "StaticText2",
     .rect = {16, 85, 200, 20},
     .parent = "",
     .visible = false,
     .text = "-",
     .textSize = 10,
     .events = {Ev::Open}},
    // Ours: beside the proxy line, when the proxy password could not be kept for later runs.
    {.place = 9,
     .kind = Kind::StaticText,
     .name = "NotaPassword",
     .rect = {116, 70, 270, 14},
     .parent = "",
     .visible = false,
     .text = "(la password vale solo per questa sessione)",
     .textSize = 10,
     .events = {Ev::Open}},
    // Ours: under the progress bar, beside a failure, when the proxy wants a password.
    {.place = 10,
     .kind = Kind::StaticText,
     .name = "NotaProxy",
     .rect = {69, 54, 318, 14},
     .parent = "",
     .visible = false,
     .text = "",
     .textSize = 10,
     .events = {}},
};

// Handed to the RequestWindow base by the constructor: OK is in the busy-disabled list, and Cancel
// and OK are both listed to come back after a failure, so the user can retry or leave. The
// progress text is read from app() when this runs, at construction.
RequestWindow::RequestSetup updateSetup()
{
    RequestWindow::RequestSetup setup;
    setup.disabledWhenBusy = {"BottoneOK"};
    setup.enabledOnFailure = {"BottoneAnnulla", "BottoneOK"};
    setup.idlePicture = PictureId::SystemAlert;
    setup.progressText = app().MsgAggiornamentoInCorso;
    return setup;
}

// Built afresh for each received page: the init-capture holds its own copy of resultsFileRules()
// as it stood at this call, and the lambda hands the lines and the first and last index straight
// to linesNotOfTheirForm.
OnlineFileRules fileRules()
{
    const App &a = app();
    return {a.DocType,
            [rules = a.resultsFileRules()](const QStringList &lines, int first, int last) {
                return linesNotOfTheirForm(lines, rules, first, last);
            }};
}

} // namespace

FinestraAggiornaDB::FinestraAggiornaDB() : RequestWindow(updateSetup())
{
}

const HandlerTable &FinestraAggiornaDB::handlerTable()
{
    // Built once, on the first call, as a function-local static, with one entry for each Open,
    // Action and Paint event that kControls lists.
    static const HandlerTable table{
        VANTOR_HANDLER(FinestraAggiornaDB, TestoProgressione_Open),
        VANTOR_HANDLER(FinestraAggiornaDB, BottoneAnnulla_Open),
        VANTOR_HANDLER(FinestraAggiornaDB, BottoneAnnulla_Action),
        VANTOR_HANDLER(FinestraAggiornaDB, BottoneOK_Action),
        VANTOR_HANDLER(FinestraAggiornaDB, Canvas1_Paint),
        VANTOR_HANDLER(FinestraAggiornaDB, Messaggio_Open),
        VANTOR_HANDLER(FinestraAggiornaDB, StaticText1_Open),
        VANTOR_HANDLER(FinestraAggiornaDB, StaticText2_Open),
        VANTOR_HANDLER(FinestraAggiornaDB, NotaPassword_Open),
    };
    return table;
}

void FinestraAggiornaDB::Layout()
{
    // Italian title and a fixed 400 by 115 size; Event_Open replaces the title when the program
    // runs in English.
    WindowDesign design;
    design.title = QStringLiteral("Aggiornamento risultati ...");
    design.width = 400;
    design.height = 115;
    design.frame = WindowFrame::MovableModal;
    design.closeButton = true;
    applyDesign(design);
}

void FinestraAggiornaDB::CreateControls()
{
    createControls(*this, kControls, handlerTable());
    resolveRequestControls();
    // The timer's tick starts the download; the four socket signals below route connection,
    // progress, errors and the finished page to this window's handlers, which pass them on to
    // RequestWindow.
    timer1().setAction([this] { Timer1_Action(); });
    HTTPSocket &socket = httpSocket();
    connect(&socket, &HTTPSocket::Connected, this, &FinestraAggiornaDB::HttpSocketUpdate_Connected);
    connect(&socket, &HTTPSocket::ReceiveProgress, this,
            &FinestraAggiornaDB::HttpSocketUpdate_ReceiveProgress);
    connect(&socket, &HTTPSocket::Error, this, &FinestraAggiornaDB::HttpSocketUpdate_Error);
    connect(&socket, &HTTPSocket::PageReceived, this,
            &FinestraAggiornaDB::HttpSocketUpdate_PageReceived);
}

void FinestraAggiornaDB::Event_Open()
{
    // Cleared at each opening, before OK has been pressed.
    DownloadIniziato = false;
    if (app().inEnglish())
        setTitle(QStringLiteral("Online Results Update ..."));
    nameTextlessControls(*this);
}

void FinestraAggiornaDB::TestoProgressione_Open(StaticText &label)
{
    if (app().inEnglish())
        label.setText(QStringLiteral("Checking network ..."));
}

void FinestraAggiornaDB::BottoneAnnulla_Open(PushButton &button)
{
    if (app().inEnglish())
        button.setCaption(QStringLiteral("Cancel"));
}

// Closing drops a request on its way (RequestWindow): the results stay as they were.
void FinestraAggiornaDB::BottoneAnnulla_Action(PushButton &)
{
    close();
}

void FinestraAggiornaDB::BottoneOK_Action(PushButton &)
{
    // OK only enters the busy state; the request itself is started by startRequest in
    // Timer1_Action.
    enterBusyState();
}

void FinestraAggiornaDB::Canvas1_Paint(Canvas &, Graphics &g)
{
    paintRequestIcon(g);
}

void FinestraAggiornaDB::Messaggio_Open(StaticText &label)
{
    if (app().inEnglish())
        label.setText(QStringLiteral("Do you want to update the matches results on-line?\r"
                                     "(an active internet connnection is required)"));
}

void FinestraAggiornaDB::StaticText1_Open(StaticText &label)
{
    // Shown only when a proxy server is set; the English words are set either way.
    if (!app().ProxyServer.isEmpty())
        label.setVisible(true);
    if (app().inEnglish())
        label.setText(QStringLiteral("Using proxy:"));
}

void FinestraAggiornaDB::StaticText2_Open(StaticText &label)
{
    const App &a = app();
    if (a.ProxyServer.isEmpty())
        return;
    label.setVisible(true);
    QString text = a.ProxyServer;
    // A proxy user name adds " (AUTH)" after the server name; the password is not put in the
    // label.
    if (!a.ProxyUserName.isEmpty())
        text += QStringLiteral(" (AUTH)");
    label.setText(text);
}

// The password of the settings in use, when it is not what the store keeps for later runs; the
// cause, as the proxy window words it, goes with it for a pointer and a screen reader.
void FinestraAggiornaDB::NotaPassword_Open(StaticText &label)
{
    const App &a = app();
    QString text;
    // Two cases give a note: the password in use holds only for this run, or reading the stored
    // password failed for this server and user name while no password is held in memory; otherwise
    // the text stays empty.
    if (a.passwordOnlyForThisRun())
        text = QLatin1Char('(') + a.passwordForThisRunText() + QLatin1Char(')');
    else if (const auto failure = a.passwordState().readFailure({a.ProxyServer, a.ProxyUserName});
             failure && a.ProxyPassword.isEmpty())
        // With no store on the bus there is no stored one to speak of.
        text = failure->answer == StoreAnswer::Unreachable
                   ? a.inLanguage(QStringLiteral("(the proxy password could not be read)"),
                                  QStringLiteral("(password del proxy non letta)"))
                   : a.inLanguage(QStringLiteral("(the stored password could not be read)"),
                                  QStringLiteral("(password conservata non letta)"));
    // Shown only with a proxy set and a note to give, so the note does not appear without the
    // proxy line it sits beside.
    label.setVisible(!a.ProxyServer.isEmpty() && !text.isEmpty());
    if (!text.isEmpty())
        label.setText(text);
    // Tooltip and accessible description are written on every call and emptied when there is no
    // note, so a later call from showPasswordState clears a cause left by an earlier one.
    const QString cause = text.isEmpty() ? QString() : a.passwordNotice();
    label.widget()->setToolTip(cause);
    label.widget()->setAccessibleDescription(cause);
}

void FinestraAggiornaDB::showPasswordState()
{
    // Reruns the Open handler on the existing label, so the note follows a credential-store answer
    // that arrives after the window opened; if the label is not found nothing happens.
    if (auto *note = find<StaticText>(QStringLiteral("NotaPassword")))
        NotaPassword_Open(*note);
}

void FinestraAggiornaDB::Timer1_Action()
{
    startRequest(app().NomeDBOnLine);
}

void FinestraAggiornaDB::HttpSocketUpdate_Connected()
{
    // These three handlers only forward the socket's report to RequestWindow.
    showConnected();
}

void FinestraAggiornaDB::HttpSocketUpdate_ReceiveProgress(qint64 received, qint64 total,
                                                          const QByteArray &)
{
    showProgress(received, total);
}

void FinestraAggiornaDB::HttpSocketUpdate_Error(int code)
{
    showFailure(code);
}

void FinestraAggiornaDB::HttpSocketUpdate_PageReceived(const QString &, int status,
                                                       const HttpHeaders &,
                                                       const QByteArray &content)
{
    // Status, body and file rules decide together whether the reply is a results file;
    // DownloadValido keeps that verdict for the window.
    const OnlineResultsReading reading = readOnlineResults(status, content, fileRules());
    DownloadValido = reading.accepted;
    if (!reading.accepted) {
        // A refused reply leaves every local line and flag untouched and shows the reading's code.
        showFailure(reading.code);
        return;
    }

    // From here the results are being replaced: the bar is filled and Cancel is disabled until the
    // window closes.
    progressBar().setMaximum(100);
    progressBar().setValue(100);
    cancelButton().setEnabled(false);

    // Order matters: offerNewerVersion reads the header line that applyResults has just written,
    // and the page in view is refreshed before the version question is asked.
    applyResults(reading.lines);
    refreshPageInView();
    offerNewerVersion();
    if (const auto main = MainWindowLink::current())
        main->convertKickOffLabels();
    close();
}

// Every line in one pass: no statistics run can copy the group in view back in between.
void FinestraAggiornaDB::applyResults(const QStringList &lines)
{
    StatMT::supersedePending();
    App &a = app();
    // Riga counts from 1 and the received list from 0; QStringList::value gives an empty string
    // past the list's end, so a file of 10 lines fills Riga[1] to Riga[10] and empties every line
    // from 11 to kLastLine.
    for (int i = 1; i <= App::kLastLine; ++i)
        a.Riga[i] = lines.value(i - 1);
    // Runs after the copy, so it works on the lines just received.
    a.AggiornaRigaImpostazioni();

    // Every change and refresh flag is raised here; refreshPageInView then lowers those for the
    // page it refreshes at once.
    a.DatiModificati = true;
    a.DatiGruppoModificati = true;
    a.DatiTabelloneModificati = true;
    a.AlberoTabelloneDaAggiornare = true;
    a.TabelloneDaAggiornare = true;
    a.PrimoClickSulTabellone = true;
    a.PrimoClickSulleStatistiche = true;
    a.StatisticheDaAggiornare = true;

    // With no main window there is no group or bracket on screen to reload, and the raised flags
    // stay raised.
    if (!MainWindowLink::current())
        return;
    a.LeggiDatiGruppo(a.GruppoAttivo);
    // The rollback sets SospendiSensibilitaTabellone to true only for the bracket read and puts
    // its earlier value back when the function returns.
    const QScopedValueRollback hold(a.SospendiSensibilitaTabellone, true);
    a.LeggiRisultatiTabellone();
}

void FinestraAggiornaDB::refreshPageInView()
{
    const auto main = MainWindowLink::current();
    if (!main)
        return;
    App &a = app();
    const int page = main->pageInView();
    // Only pages 1 to 3 are refreshed here; on any other page, such as 0 or 4, every flag raised
    // by applyResults stays raised.
    if (page < 1 || page > 3)
        return;
    main->refreshPairings();
    // The pairings were just refreshed, so both bracket flags are lowered; page 1 also drops its
    // first-click flag, page 2 restarts the statistics and page 3 rebuilds the schedule.
    a.AlberoTabelloneDaAggiornare = false;
    a.TabelloneDaAggiornare = false;
    if (page == 1) {
        a.PrimoClickSulTabellone = false;
    } else if (page == 2) {
        main->startStatistics();
    } else {
        main->rebuildSchedule();
    }
}

// The header line just received names the latest version and where to fetch it. An address
// the browser should not be sent to is not offered at all; one that is, is shown as the
// browser will get it.
void FinestraAggiornaDB::offerNewerVersion()
{
    const App &a = app();
    // Field 2 of the header line is the version and field 1 the download address; a version longer
    // than kLongestOfferedField, or one not newer than AppVersion, ends the offer.
    const QString version = lineField(a.Riga[1], 2);
    if (version.size() > kLongestOfferedField || !isNewerVersion(a.AppVersion, version))
        return;
    const QString address = offeredDownloadAddress(lineField(a.Riga[1], 1), a.WebSiteURL);
    // An empty result from offeredDownloadAddress means the address is not to be offered.
    if (address.isEmpty())
        return;
    const QString message = newVersionMessage(a.MsgNewAppVersion, version, address);
    // The question is parented to this window's frame; only a Yes opens the browser, with the same
    // address the message showed.
    if (MessageBox::current().askYesNo(frame(), message))
        Browser::current().openUrl(address);
}
