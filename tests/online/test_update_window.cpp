// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "app/server_addresses.h"
#include "data/settings_line.h"
#include "mainwindow/window1.h"
#include "online/finestra_aggiorna_db.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/progress_bar.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"
#include "stats/stat_mt.h"
#include "support/fake_browser.h"
#include "support/fake_message_box.h"
#include "support/lacking_rights.h"
#include "support/main_window_fixture.h"
#include "support/memory_credential_store.h"
#include "support/private_mount.h"
#include "support/reader_events.h"
#include "support/results_2008.h"
#include "support/scripted_http.h"
#include "support/test_registry.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <dlfcn.h>
#include <link.h>

namespace {

// Where the dynamic loader finds a library by its name; empty when it finds none.
QString libraryFile(const char *name)
{
    void *handle = dlopen(name, RTLD_LAZY);
    link_map *map = nullptr;
    const bool found = handle && dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map;
    const QString file = found ? QString::fromLocal8Bit(map->l_name) : QString();
    if (handle)
        dlclose(handle);
    return file;
}

FinestraAggiornaDB &openWindow()
{
    FinestraAggiornaDB &w = FinestraAggiornaDB::instance();
    w.show();
    return w;
}

QString statusText(FinestraAggiornaDB &w)
{
    return w.find<StaticText>(QStringLiteral("TestoProgressione"))->text();
}

ProgressBar &bar(FinestraAggiornaDB &w)
{
    return *w.find<ProgressBar>(QStringLiteral("BarraStato"));
}

bool enabled(FinestraAggiornaDB &w, const char *name)
{
    return w.find(QString::fromLatin1(name))->enabled();
}

bool visible(FinestraAggiornaDB &w, const char *name)
{
    return w.find(QString::fromLatin1(name))->visible();
}

// A picture of the window for a person to look at, when the run keeps pictures.
void saveGrab(FinestraAggiornaDB &w, const QString &fileName)
{
    const QString folder = qEnvironmentVariable("VANTOR_ARTEFACTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    w.frame()->grab().save(QDir(folder).filePath(fileName));
}

void pressOK(FinestraAggiornaDB &w)
{
    w.find<PushButton>(QStringLiteral("BottoneOK"))->push();
}

// The refresh flags as letters, in the order the update raises them: unsaved, group data,
// knock-out data, tree, pairings, first knock-out visit, first statistics visit, recount.
QString flags(const App &a)
{
    QString s;
    const std::pair<bool, char> all[] = {{a.DatiModificati, 'M'},
                                         {a.DatiGruppoModificati, 'G'},
                                         {a.DatiTabelloneModificati, 'T'},
                                         {a.AlberoTabelloneDaAggiornare, 'A'},
                                         {a.TabelloneDaAggiornare, 'P'},
                                         {a.PrimoClickSulTabellone, 'F'},
                                         {a.PrimoClickSulleStatistiche, 'K'},
                                         {a.StatisticheDaAggiornare, 'S'}};
    for (const auto &[on, letter] : all) {
        if (on)
            s += QLatin1Char(letter);
    }
    return s;
}

void clearFlags(App &a)
{
    a.DatiModificati = a.DatiGruppoModificati = a.DatiTabelloneModificati = false;
    a.AlberoTabelloneDaAggiornare = a.TabelloneDaAggiornare = false;
    a.PrimoClickSulTabellone = a.PrimoClickSulleStatistiche = a.StatisticheDaAggiornare = false;
}

QString label(Window1 &w, const char *set, int index)
{
    return w.find<StaticText>(QString::fromLatin1(set), index)->text();
}

// A team's cell of a statistics column.
QString statistic(Window1 &w, const char *column, const char *team)
{
    app().DisegnaTabellaSquadreStat();
    const int row = app().NumeroSquadra(QString::fromLatin1(team));
    const auto *cell = w.find<StaticText>(QString::fromLatin1(column), row);
    return cell ? cell->text() : QStringLiteral("no row for ") + QString::fromLatin1(team);
}

QString field(Window1 &w, const char *set, int index)
{
    return w.find<TextField>(QString::fromLatin1(set), index)->text();
}

// A schedule row that holds all these cells.
bool scheduleHasRow(Window1 &w, const QStringList &cells)
{
    auto *list = w.find<ListBox>(QStringLiteral("ListBoxCalendario"));
    for (int row = 0; row < list->listCount(); ++row) {
        QStringList rowCells;
        for (int column = 0; column < 7; ++column)
            rowCells << list->cell(row, column);
        if (std::all_of(cells.cbegin(), cells.cend(),
                        [&](const QString &c) { return rowCells.contains(c); }))
            return true;
    }
    return false;
}

// What the update must leave alone when it refuses a reply or is cancelled.
struct Snapshot
{
    std::array<QString, App::kLastLine + 1> lines;
    QString flagLetters;
    explicit Snapshot(const App &a) : lines(a.Riga), flagLetters(flags(a)) {}
    bool same(const App &a) const { return lines == a.Riga && flagLetters == flags(a); }
};

} // namespace

// The online results update window: its opening, the request it runs through the shared
// machinery, and what an accepted or refused reply does to the results and the pages.
class TestUpdateWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> fixture;
    std::unique_ptr<FakeMessageBox> messages;
    std::unique_ptr<FakeBrowser> browser;
    std::unique_ptr<ScriptedHttpServer> server;

    App &a() { return fixture->application(); }
    Window1 &main() { return fixture->window(); }

    // What the store did with the password of the proxy given: "": holds "old" for it, read at
    // the start; "refused": then refused "new" at a save; "typed again": and "old" was typed
    // again and saved; "unread": the start could not read it; "no store": no store was on the
    // bus at the start.
    void storeState(const QString &server, const QString &user, const QString &how)
    {
        MemoryCredentialStore &store = fixture->store();
        store.entries.insert({server, user}, QStringLiteral("old"));
        store.refusesReads = how == QLatin1String("unread");
        store.canReach = how != QLatin1String("no store");
        a().Riga[3] = QStringLiteral("1<->0<->%1<->%2<->").arg(server, user);
        a().LeggiRigaImpostazioni();
        store.settle();
        if (how == QLatin1String("refused") || how == QLatin1String("typed again")) {
            store.refusesWrites = true;
            a().ProxyPassword = QStringLiteral("new");
            QVERIFY(a().ComandoSalva());
            store.settle();
        }
        if (how == QLatin1String("typed again")) {
            a().ProxyPassword = QStringLiteral("old");
            QVERIFY(a().ComandoSalva());
            store.settle();
        }
        messages->shown.clear();
    }

    // Presses OK and waits for the reply to be handled: the window closes or shows an error.
    bool runUpdate(FinestraAggiornaDB &w)
    {
        QPointer<FinestraAggiornaDB> alive(&w);
        pressOK(w);
        return QTest::qWaitFor(
            [&] { return !alive || alive->isClosed() || !alive->DownloadIniziato; }, 8000);
    }

private slots:
    void init()
    {
        fixture = std::make_unique<MainWindowFixture>();
        messages = std::make_unique<FakeMessageBox>();
        browser = std::make_unique<FakeBrowser>();
        server = std::make_unique<ScriptedHttpServer>();
        QVERIFY(server->start());
        server->reply = ScriptedHttpServer::page(results2008File());
        a().NomeDBOnLine =
            server->url(QStringLiteral("/vantor2008/onlineupdate/db_vantor2008_en.txt"));
        clearFlags(a());
    }
    void cleanup()
    {
        destroyInstance<FinestraAggiornaDB>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        server.reset();
        browser.reset();
        messages.reset();
        fixture.reset();
    }

    void opening()
    {
        FinestraAggiornaDB &w = openWindow();
        QCOMPARE(w.title(), QStringLiteral("Online Results Update ..."));
        QCOMPARE(w.find<StaticText>(QStringLiteral("Messaggio"))->text(),
                 QStringLiteral("Do you want to update the matches results on-line?\r"
                                "(an active internet connnection is required)"));
        QCOMPARE(w.find<PushButton>(QStringLiteral("BottoneAnnulla"))->caption(),
                 QStringLiteral("Cancel"));
        QCOMPARE(statusText(w), QStringLiteral("Checking network ..."));
        QVERIFY(!visible(w, "TestoProgressione"));
        QVERIFY(!visible(w, "BarraStato"));
        QVERIFY(visible(w, "Messaggio"));
        QVERIFY(enabled(w, "BottoneOK") && enabled(w, "BottoneAnnulla"));
        QVERIFY(!w.DownloadIniziato);
        QVERIFY(w.find<PushButton>(QStringLiteral("BottoneOK"))->isDefault());
        // One window: the command while it is open brings the same one forward.
        QCOMPARE(&FinestraAggiornaDB::instance(), &w);
    }

    // The Italian build keeps the design's texts.
    void openingItalian()
    {
        fixture.reset();
        fixture = std::make_unique<MainWindowFixture>(QStringLiteral("IT"));
        storeState(QStringLiteral("proxy:3128"), QString(), QStringLiteral("refused"));
        FinestraAggiornaDB &w = openWindow();
        QCOMPARE(w.title(), QStringLiteral("Aggiornamento risultati ..."));
        QCOMPARE(w.find<StaticText>(QStringLiteral("NotaPassword"))->text(),
                 QStringLiteral("(la password vale solo per questa sessione)"));
        QCOMPARE(w.find<StaticText>(QStringLiteral("Messaggio"))->text(),
                 QStringLiteral("Vuoi aggiornare i risultati degli incontri via internet ?\r"
                                "(\u00e8 richiesta una connesione attiva)"));
        QCOMPARE(w.find<PushButton>(QStringLiteral("BottoneAnnulla"))->caption(),
                 QStringLiteral("Annulla"));
        QCOMPARE(statusText(w), QStringLiteral("Verifico la connessione ..."));
        QCOMPARE(w.find<StaticText>(QStringLiteral("StaticText1"))->text(),
                 QStringLiteral("Utilizzo il proxy:"));
        a().ProxyServer.clear();
        a().NomeDBOnLine = QStringLiteral("http://127.0.0.1:%1/db.txt").arg(unusedPort());
        QVERIFY(runUpdate(w));
        QCOMPARE(statusText(w), QStringLiteral("Errore di connessione. Vuoi riprovare? (cod. 1)"));
    }

    void proxyLines_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("store"); // storeState()
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("note");  // empty: hidden
        QTest::addColumn<QString>("cause"); // the note's tooltip
        const QString thisRun = QStringLiteral("(the password is kept for this run only)");
        QTest::newRow("no proxy") << ""
                                  << ""
                                  << "" << false << "-"
                                  << ""
                                  << "";
        QTest::newRow("no proxy, user left over") << ""
                                                  << "joe"
                                                  << "refused" << false << "-"
                                                  << ""
                                                  << "";
        QTest::newRow("proxy without user") << "proxy:8080"
                                            << ""
                                            << "" << true << "proxy:8080"
                                            << ""
                                            << "";
        QTest::newRow("proxy with user") << "proxy:8080"
                                         << "joe"
                                         << "" << true << "proxy:8080 (AUTH)"
                                         << ""
                                         << "";
        QTest::newRow("password only for this run")
            << "proxy"
            << "joe"
            << "refused" << true << "proxy (AUTH)" << thisRun
            << "The desktop's password store refused the request: the password is kept for this "
               "run only.";
        QTest::newRow("refused, then the stored one typed again")
            << "proxy"
            << "joe"
            << "typed again" << true << "proxy (AUTH)"
            << ""
            << "";
        QTest::newRow("not read at the start")
            << "proxy"
            << "joe"
            << "unread" << true << "proxy (AUTH)"
            << "(the stored password could not be read)"
            << "The desktop's password store refused the request: the stored password could not "
               "be read.";
        // With no store there is no stored password to speak of.
        QTest::newRow("no store at the start")
            << "proxy"
            << "joe"
            << "no store" << true << "proxy (AUTH)"
            << "(the proxy password could not be read)"
            << "The desktop's password store cannot be reached: the proxy password could not be "
               "read.";
    }
    void proxyLines()
    {
        QFETCH(QString, server);
        QFETCH(QString, user);
        QFETCH(QString, store);
        QFETCH(bool, shown);
        QFETCH(QString, line);
        QFETCH(QString, note);
        QFETCH(QString, cause);
        storeState(server, user, store);
        FinestraAggiornaDB &w = openWindow();
        QCOMPARE(visible(w, "StaticText1"), shown);
        QCOMPARE(w.find<StaticText>(QStringLiteral("StaticText1"))->text(),
                 QStringLiteral("Using proxy:"));
        QCOMPARE(visible(w, "StaticText2"), shown);
        QCOMPARE(w.find<StaticText>(QStringLiteral("StaticText2"))->text(), line);
        const StaticText &noted = *w.find<StaticText>(QStringLiteral("NotaPassword"));
        QCOMPARE(noted.visible(), !note.isEmpty());
        if (!note.isEmpty()) {
            QCOMPARE(noted.text(), note);
            // The cause goes with it, as the proxy window words it.
            QCOMPARE(noted.widget()->toolTip(), a().passwordNotice());
            QCOMPARE(noted.widget()->toolTip(), cause);
            saveGrab(w, QStringLiteral("online-update-window-proxy.png"));
        }
        // Later changes of the settings do not reach the open window's lines.
        a().ProxyServer = QStringLiteral("other:1");
        QCOMPARE(w.find<StaticText>(QStringLiteral("StaticText2"))->text(), line);
    }

    // The store answers while the window is open: the note follows.
    void passwordNoteFollowsTheStoresAnswer()
    {
        storeState(QStringLiteral("proxy"), QStringLiteral("joe"), QString());
        MemoryCredentialStore &store = fixture->store();
        store.holdBack = true;
        store.refusesWrites = true;
        a().ProxyPassword = QStringLiteral("new");
        QVERIFY(a().ComandoSalva());
        FinestraAggiornaDB &w = openWindow();
        QVERIFY(!visible(w, "NotaPassword"));
        store.answerHeld();
        QVERIFY(visible(w, "NotaPassword"));
        QCOMPARE(w.find<StaticText>(QStringLiteral("NotaPassword"))->text(),
                 QStringLiteral("(the password is kept for this run only)"));
        QCOMPARE(messages->shown.size(), 1);
    }

    // OK shows the busy state at once; the request leaves on the timer's tick.
    void requestStartsOnTheTick()
    {
        server->reply.silent = true;
        FinestraAggiornaDB &w = openWindow();
        pressOK(w);
        QVERIFY(!enabled(w, "BottoneOK"));
        QVERIFY(enabled(w, "BottoneAnnulla"));
        QVERIFY(w.DownloadIniziato);
        QVERIFY(!visible(w, "Messaggio"));
        QVERIFY(visible(w, "TestoProgressione"));
        QCOMPARE(statusText(w), QStringLiteral("Checking network ..."));
        QVERIFY(visible(w, "BarraStato"));
        QVERIFY(bar(w).indeterminate());
        QVERIFY(w.timer1().isArmed());
        QCOMPARE(server->connections, 0);
        QTRY_COMPARE_WITH_TIMEOUT(server->connections, 1, 2000);
        QVERIFY(!w.timer1().isArmed());
        QTRY_COMPARE(server->seen.size(), 1);
        QTRY_COMPARE(statusText(w), QStringLiteral("Host contacted. Waiting for reply ..."));
        QVERIFY(bar(w).indeterminate());
    }

    // Pieces of 400 and 600 of 1000 bytes: the bar shows 40, then 100.
    void progress()
    {
        server->reply.pieces = {QByteArray(400, 'x'), QByteArray(600, 'y')};
        server->reply.pauseMs = 100;
        FinestraAggiornaDB &w = openWindow();
        QList<int> values;
        QStringList texts;
        // After the window's own handler.
        connect(&w.httpSocket(), &HTTPSocket::ReceiveProgress, this, [&] {
            values << (bar(w).indeterminate() ? -1 : bar(w).shownValue());
            texts << statusText(w);
        });
        QVERIFY(runUpdate(w));
        QCOMPARE(values, QList<int>({40, 100}));
        QCOMPARE(texts.first(), QStringLiteral("Updating results. Please wait ..."));
        // Not a results file: refused with the status of the whole reply.
        QCOMPARE(statusText(w), QStringLiteral("A connection error occurred. Retry ? (cod. 200)"));
    }

    // A reply without a length keeps the bar busy instead of guessing an amount.
    void progressWithoutLength()
    {
        server->reply.pieces = {QByteArray(400, 'x'), QByteArray(600, 'y')};
        server->reply.announced = -1;
        server->reply.pauseMs = 100;
        FinestraAggiornaDB &w = openWindow();
        QList<bool> busy;
        connect(&w.httpSocket(), &HTTPSocket::ReceiveProgress, this,
                [&] { busy << bar(w).indeterminate(); });
        QVERIFY(runUpdate(w));
        QCOMPARE(busy, QList<bool>({true, true}));
        QCOMPARE(bar(w).maximum(), 100);
        QCOMPARE(bar(w).shownValue(), 0);
    }

    // A connection that cannot be made, then a retry with changed settings that succeeds.
    void refusedThenRetry()
    {
        const QString good = a().NomeDBOnLine;
        a().NomeDBOnLine = QStringLiteral("http://127.0.0.1:%1/db.txt").arg(unusedPort());
        FinestraAggiornaDB &w = openWindow();
        QVERIFY(runUpdate(w));
        QCOMPARE(statusText(w), QStringLiteral("A connection error occurred. Retry ? (cod. 1)"));
        saveGrab(w, QStringLiteral("online-update-window-failed.png"));
        QCOMPARE(bar(w).maximum(), 100);
        QCOMPARE(bar(w).shownValue(), 0);
        QVERIFY(!w.DownloadIniziato);
        QVERIFY(enabled(w, "BottoneOK") && enabled(w, "BottoneAnnulla"));
        QVERIFY(visible(w, "TestoProgressione") && !visible(w, "Messaggio"));
        QCOMPARE(a().Riga[8], QString());

        a().NomeDBOnLine = good;
        QPointer<FinestraAggiornaDB> alive(&w);
        QVERIFY(runUpdate(w));
        QVERIFY(!alive || alive->isClosed());
        QCOMPARE(a().Riga[8], QStringLiteral("0"));
    }

    // The status changes while the focus is on a button: a screen reader hears each text it
    // is told once, named as it was told, the failure last; a text that stood for no time is
    // passed over. Heard as one listening on the bus hears it, asking after it was told.
    void statusIsAnnounced_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts"); // the status's texts, in order, the last heard
        QTest::newRow("english") << "EN"
                                 << QStringList{"Checking network ...", "Contacting host ...",
                                                "A connection error occurred. Retry ? (cod. 1)"};
        QTest::newRow("italian") << "IT"
                                 << QStringList{"Verifico la connessione ...",
                                                "Connessione al server in corso ...",
                                                "Errore di connessione. Vuoi riprovare? (cod. 1)"};
    }
    void statusIsAnnounced()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        fixture.reset();
        fixture = std::make_unique<MainWindowFixture>(language);
        a().NomeDBOnLine = QStringLiteral("http://127.0.0.1:%1/db.txt").arg(unusedPort());
        ListeningReader reader;
        FinestraAggiornaDB &w = openWindow();
        QVERIFY(runUpdate(w));
        QWidget *status = w.find<StaticText>(QStringLiteral("TestoProgressione"))->widget();
        QTRY_VERIFY(reader.namesOf(status).contains(texts.last()));
        // Long enough for any text still to be told.
        QTest::qWait(StaticText::kAnnounceSpacing + 50);
        const QStringList told = reader.namesOf(status);
        QCOMPARE(told.first(), texts.first());
        QCOMPARE(told.last(), texts.last());
        QCOMPARE(QSet<QString>(told.cbegin(), told.cend()).size(), told.size());
        for (const QString &name : told)
            QVERIFY2(texts.contains(name), qPrintable(name));
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(status);
        QCOMPARE(view->role(), QAccessible::Notification);
        QCOMPARE(view->text(QAccessible::Name), texts.last());
    }

    // A reply that comes in pieces, each setting the progress text again: it is heard once,
    // and so is the failure that ends it.
    void progressIsHeardOnce_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<QString>("failure");
        QTest::newRow("english") << "EN"
                                 << "Updating results. Please wait ..."
                                 << "A connection error occurred. Retry ? (cod. 200)";
        QTest::newRow("italian") << "IT"
                                 << "Aggiornamento in corso. Attendere ..."
                                 << "Errore di connessione. Vuoi riprovare? (cod. 200)";
    }
    void progressIsHeardOnce()
    {
        QFETCH(QString, language);
        QFETCH(QString, progress);
        QFETCH(QString, failure);
        fixture.reset();
        fixture = std::make_unique<MainWindowFixture>(language);
        a().NomeDBOnLine = server->url(QStringLiteral("/db.txt"));
        server->reply.pieces = {QByteArray(400, 'x'), QByteArray(300, 'y'), QByteArray(300, 'z')};
        server->reply.pauseMs = StaticText::kAnnounceSpacing + 100;
        ListeningReader reader;
        FinestraAggiornaDB &w = openWindow();
        QVERIFY(runUpdate(w));
        QWidget *status = w.find<StaticText>(QStringLiteral("TestoProgressione"))->widget();
        QTRY_VERIFY(reader.namesOf(status).contains(failure));
        QTest::qWait(StaticText::kAnnounceSpacing + 50);
        const QStringList told = reader.namesOf(status);
        QCOMPARE(told.count(progress), 1);
        QCOMPARE(told.count(failure), 1);
        QCOMPARE(told.last(), failure);
    }

    // A proxy port no connection can use shows the connection error.
    void proxyPortOutOfRange_data()
    {
        QTest::addColumn<QString>("server");
        QTest::newRow("70000") << "127.0.0.1:70000";
        QTest::newRow("negative") << "127.0.0.1:-8";
    }
    void proxyPortOutOfRange()
    {
        QFETCH(QString, server);
        a().ProxyServer = server;
        FinestraAggiornaDB &w = openWindow();
        QVERIFY(runUpdate(w));
        QCOMPARE(statusText(w), QStringLiteral("A connection error occurred. Retry ? (cod. 110)"));
        QVERIFY(enabled(w, "BottoneOK"));
    }

    // A proxy that refuses the CONNECT and then sends a body without end, or a large one as
    // fast as it goes: the refusal shows at once, and the window stays live all the while.
    void refusedConnectWithEndlessBody_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("bodyBytes"); // -1: endless
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<QString>("shown");
        const QByteArray wanted = "HTTP/1.1 407 Proxy Authentication Required\r\n"
                                  "Proxy-Authenticate: Basic realm=\"x\"\r\n";
        const QByteArray endless = "Content-Length: 1000000000000\r\n\r\n";
        const qint64 big = 20 * 1024 * 1024;
        QTest::newRow("407, endless body") << "EN" << wanted + endless << qint64(-1) << false
                                           << "A connection error occurred. Retry ? (cod. 105)";
        QTest::newRow("407, 20 MiB at full speed")
            << "EN" << wanted + "Content-Length: " + QByteArray::number(big) + "\r\n\r\n"
            << big << false << "A connection error occurred. Retry ? (cod. 105)";
        QTest::newRow("407, chunked and endless, italian")
            << "IT" << wanted + "Transfer-Encoding: chunked\r\n\r\n"
            << qint64(-1) << true << "Errore di connessione. Vuoi riprovare? (cod. 105)";
        QTest::newRow("403, endless body")
            << "EN"
            << "HTTP/1.1 403 Forbidden\r\n" + endless << qint64(-1) << false
            << "A connection error occurred. Retry ? (cod. 101)";
    }
    void refusedConnectWithEndlessBody()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, head);
        QFETCH(qint64, bodyBytes);
        QFETCH(bool, chunked);
        QFETCH(QString, shown);
        fixture.reset();
        fixture = std::make_unique<MainWindowFixture>(language);
        FloodingProxy proxy(head, bodyBytes, chunked);
        QVERIFY(proxy.start());
        a().ProxyServer = QStringLiteral("127.0.0.1:%1").arg(proxy.port());
        a().NomeDBOnLine = QStringLiteral("https://127.0.0.1:1/db.txt");
        FinestraAggiornaDB &w = openWindow();
        EventLoopTurns turns;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(runUpdate(w));
        const qint64 took = clock.elapsed();
        QCOMPARE(statusText(w), shown);
        // The request leaves on the window's timer, 200 ms after OK.
        QVERIFY2(took < 1500, qPrintable(QStringLiteral("%1 ms").arg(took)));
        QVERIFY2(turns.longestGapMs() < 500,
                 qPrintable(QStringLiteral("the loop stood %1 ms").arg(turns.longestGapMs())));
        QCOMPARE(proxy.requests(), 1);
        QVERIFY(enabled(w, "BottoneOK") && enabled(w, "BottoneAnnulla"));
        QCOMPARE(a().Riga[8], QString());
    }

    // A proxy that wants a user name and password (407, or a CONNECT it refuses so): beside the
    // error text, with its code, the window says that the proxy asks for them, or refused the
    // ones given, as a retry with the same settings cannot succeed. Told once to a screen
    // reader, drawn where nothing else is, and gone when the next request starts.
    void proxyAsksForAPassword_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("note"); // empty: none shown
        const QByteArray wanted = "HTTP/1.1 407 Proxy Authentication Required\r\n"
                                  "Proxy-Authenticate: Basic realm=\"x\"\r\n"
                                  "Content-Length: 0\r\n\r\n";
        const QString asks = QStringLiteral("The proxy asks for a user name and password.");
        const QString refused =
            QStringLiteral("The proxy refused the user name and password given.");
        QTest::newRow("https, no user name")
            << "EN" << true << ""
            << "" << wanted << "A connection error occurred. Retry ? (cod. 105)" << asks;
        QTest::newRow("https, the password refused")
            << "EN" << true << "anna"
            << "nope" << wanted << "A connection error occurred. Retry ? (cod. 105)" << refused;
        QTest::newRow("http, no user name")
            << "EN" << false << ""
            << "" << wanted << "A connection error occurred. Retry ? (cod. 407)" << asks;
        QTest::newRow("http, a password alone refused")
            << "EN" << false << ""
            << "nope" << wanted << "A connection error occurred. Retry ? (cod. 407)" << refused;
        QTest::newRow("italian, https, no user name")
            << "IT" << true << ""
            << "" << wanted << "Errore di connessione. Vuoi riprovare? (cod. 105)"
            << "Il proxy chiede un nome utente e una password.";
        QTest::newRow("italian, http, refused")
            << "IT" << false << "anna"
            << "nope" << wanted << "Errore di connessione. Vuoi riprovare? (cod. 407)"
            << "Il proxy ha rifiutato nome utente e password dati.";
        QTest::newRow("a proxy's 403 says nothing of a password")
            << "EN" << false << "anna"
            << "nope" << QByteArray("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n")
            << "A connection error occurred. Retry ? (cod. 403)"
            << "";
    }
    void proxyAsksForAPassword()
    {
        QFETCH(QString, language);
        QFETCH(bool, tls);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QByteArray, head);
        QFETCH(QString, status);
        QFETCH(QString, note);
        fixture.reset();
        fixture = std::make_unique<MainWindowFixture>(language);
        FloodingProxy proxy(head, 0);
        QVERIFY(proxy.start());
        a().ProxyServer = QStringLiteral("127.0.0.1:%1").arg(proxy.port());
        a().ProxyUserName = user;
        a().ProxyPassword = password;
        a().NomeDBOnLine = QStringLiteral("%1://127.0.0.1:1/db.txt")
                               .arg(tls ? QStringLiteral("https") : QStringLiteral("http"));
        ListeningReader reader;
        FinestraAggiornaDB &w = openWindow();
        QVERIFY(runUpdate(w));
        QCOMPARE(statusText(w), status);
        StaticText &said = *w.find<StaticText>(QStringLiteral("NotaProxy"));
        QCOMPARE(said.visible(), !note.isEmpty());
        if (note.isEmpty())
            return;
        QCOMPARE(said.text(), note);
        // Shown with its text: heard once, as a notification.
        QTRY_COMPARE(reader.namesOf(said.widget()), QStringList{note});
        QCOMPARE(QAccessible::queryAccessibleInterface(said.widget())->role(),
                 QAccessible::Notification);
        const QRect place = said.widget()->geometry();
        for (const auto &control : w.controls()) {
            if (control.get() != &said && control->widget()->isVisible())
                QVERIFY2(!control->widget()->geometry().intersects(place),
                         qPrintable(control->name()));
        }
        const QImage drawn = said.widget()->grab().toImage();
        bool ink = false;
        for (int y = 0; y < drawn.height() && !ink; ++y) {
            for (int x = 0; x < drawn.width() && !ink; ++x)
                ink = drawn.pixelColor(x, y).lightness() < 100;
        }
        QVERIFY(ink);
        saveGrab(w, QStringLiteral("online-update-window-proxy-%1.png")
                        .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
        pressOK(w);
        QVERIFY(!said.visible());
    }

    // A port not given, typed as 0 or as no number is the default port, 80: the update goes
    // through the proxy there. In a private network of its own, where port 80 is surely free.
    void proxyDefaultPort()
    {
        if (!privatemount::inPrivateNetwork()) {
            if (!privatemount::networkPermitted()) {
                SKIP_FOR_WANT_OF_RIGHTS("A private network namespace is not permitted here (it "
                                        "needs root or CAP_SYS_ADMIN, and ip).");
            }
            QByteArray output;
            QVERIFY2(
                privatemount::runInPrivateNetwork("TestUpdateWindow", "proxyDefaultPort", output),
                output.constData());
            return;
        }
        const QStringList settings{"127.0.0.1", "127.0.0.1:", "127.0.0.1:0", "127.0.0.1:abc",
                                   "127.0.0.1:0:3128"};
        for (const QString &setting : settings) {
            ScriptedProxy proxy;
            QVERIFY(proxy.start(80));
            a().ProxyServer = setting;
            a().Riga[8].clear();
            FinestraAggiornaDB &w = openWindow();
            QPointer<FinestraAggiornaDB> alive(&w);
            QVERIFY2(runUpdate(w), qPrintable(setting));
            if (alive && !alive->isClosed())
                QFAIL(qPrintable(setting + QStringLiteral(": ") + statusText(*alive)));
            QCOMPARE(a().Riga[8], QStringLiteral("0"));
            QCOMPARE(proxy.seen.size(), 1);
            destroyInstance<FinestraAggiornaDB>();
        }
    }

    // An option libcurl refuses fails the request with a code of its own, and the standard
    // error names the option.
    void optionRefused()
    {
        FinestraAggiornaDB &w = openWindow();
        w.httpSocket().setLimits(-1, HTTPSocket::kDefaultMaxMilliseconds);
        QTest::ignoreMessage(QtWarningMsg, "vantor2008: libcurl refused the option "
                                           "CURLOPT_MAXFILESIZE_LARGE: the request was not sent");
        QVERIFY(runUpdate(w));
        QCOMPARE(statusText(w), QStringLiteral("A connection error occurred. Retry ? (cod. 98)"));
        QVERIFY(server->seen.isEmpty());
        QVERIFY(enabled(w, "BottoneOK"));
    }

    // Without libcurl, which no package tool knows the program needs, a request fails with a
    // code of its own and the standard error names libcurl, with the reason its own file gave.
    // In a private mount namespace where libcurl is an empty file.
    void libcurlMissing()
    {
        if (privatemount::hiddenFile().isEmpty()) {
            if (!privatemount::permitted())
                SKIP_FOR_WANT_OF_RIGHTS("A private mount namespace is not permitted here (it "
                                        "needs root or CAP_SYS_ADMIN).");
            const QString library = libraryFile("libcurl.so.4");
            QVERIFY2(!library.isEmpty(), "libcurl.so.4 is not installed");
            QByteArray output;
            QVERIFY2(privatemount::runWithFileHidden(library, "TestUpdateWindow", "libcurlMissing",
                                                     output),
                     output.constData());
            return;
        }
        FinestraAggiornaDB &w = openWindow();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^vantor2008: the online requests need libcurl "
                                                "\\(libcurl\\.so\\.4\\), which cannot be "
                                                "loaded: .*libcurl\\.so\\.4: file too short"));
        QVERIFY(runUpdate(w));
        QCOMPARE(statusText(w), QStringLiteral("A connection error occurred. Retry ? (cod. 98)"));
        QVERIFY(server->seen.isEmpty());
    }

    // The header the window builds from the settings, as the proxy sees it.
    void proxyHeader_data()
    {
        QTest::addColumn<bool>("viaProxy");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("user and password") << true << "joe"
                                           << "s3cret" << QByteArray("Basic am9lOnMzY3JldA==");
        QTest::newRow("both empty") << true << ""
                                    << "" << QByteArray("Basic Og==");
        QTest::newRow("no proxy") << false << "joe"
                                  << "s3cret" << QByteArray();
    }
    void proxyHeader()
    {
        QFETCH(bool, viaProxy);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QByteArray, header);
        ScriptedProxy proxy;
        QVERIFY(proxy.start());
        if (viaProxy)
            a().ProxyServer = QStringLiteral("127.0.0.1:%1").arg(proxy.port());
        a().ProxyUserName = user;
        a().ProxyPassword = password;
        FinestraAggiornaDB &w = openWindow();
        QVERIFY(runUpdate(w));
        QCOMPARE(a().Riga[8], QStringLiteral("0"));
        QCOMPARE(server->seen.size(), 1);
        QCOMPARE(server->seen[0].count("Proxy-Authorization"), 0);
        QCOMPARE(proxy.seen.size(), viaProxy ? 1 : 0);
        if (viaProxy)
            QCOMPARE(proxy.seen[0].header("Proxy-Authorization"), header);
    }

    // A reply that is not a whole results file changes nothing and allows a retry.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        const QByteArray whole = results2008File();
        QTest::newRow("404") << QByteArray("<html>not here</html>") << 404 << "404";
        QTest::newRow("redirect") << QByteArray() << 302 << "302";
        QTest::newRow("other kind tag")
            << QByteArray(whole).replace("vantor2008onlinedb", "somethingelse") << 200 << "200";
        QTest::newRow("damaged: cut in the middle") << whole.left(whole.size() / 2) << 200 << "200";
        QTest::newRow("damaged: a score with letters")
            << QByteArray(whole).replace("\r\n4\r\n1\r\n", "\r\n4\r\nl\r\n") << 200 << "200";
        QTest::newRow("empty") << QByteArray() << 200 << "200";
        QTest::newRow("a score the statistics cannot count")
            << QByteArray(whole).replace("\r\n4\r\n1\r\n", "\r\n4\r\n10000001\r\n") << 200 << "200";
    }
    void refused()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, code);
        server->reply = ScriptedHttpServer::page(body, status);
        const Snapshot before(a());
        FinestraAggiornaDB &w = openWindow();
        QVERIFY(runUpdate(w));
        QCOMPARE(statusText(w), "A connection error occurred. Retry ? (cod. " + code + ")");
        QVERIFY(!w.DownloadValido);
        QVERIFY(!w.DownloadIniziato);
        QCOMPARE(bar(w).shownValue(), 0);
        QVERIFY(enabled(w, "BottoneOK") && enabled(w, "BottoneAnnulla"));
        QVERIFY(!w.isClosed());
        QVERIFY(before.same(a()));
        QCOMPARE(field(main(), "Risultato", 0), QString());
        QVERIFY(messages->shown.isEmpty());
    }

    // Closing the window while the reply is on its way leaves everything as it was.
    void cancelledUpdate()
    {
        // The rest of the file would come long after the test.
        server->reply.pieces = {results2008File().left(100), results2008File().mid(100)};
        server->reply.pauseMs = 30000;
        const Snapshot before(a());
        FinestraAggiornaDB &w = openWindow();
        pressOK(w);
        QTRY_COMPARE(server->seen.size(), 1);
        w.find<PushButton>(QStringLiteral("BottoneAnnulla"))->push();
        QVERIFY(w.isClosed());
        // The server sees the connection ended before the rest of the file went out.
        QTRY_COMPARE_WITH_TIMEOUT(server->dropped, 1, 5000);
        QVERIFY(before.same(a()));
        QCOMPARE(field(main(), "Risultato", 0), QString());
        QVERIFY(messages->shown.isEmpty());
        // The next command makes a fresh window in its first state.
        FinestraAggiornaDB &fresh = openWindow();
        QVERIFY(visible(fresh, "Messaggio") && enabled(fresh, "BottoneOK"));
        QVERIFY(!visible(fresh, "TestoProgressione"));
    }

    // The 2008 file, taken whole, on each page in view.
    void applied_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("flagsAfter");
        QTest::newRow("groups") << 0 << "MGTAPFKS";
        QTest::newRow("knock-out") << 1 << "MGTKS";
        QTest::newRow("statistics") << 2 << "MGTFKS";
        QTest::newRow("schedule") << 3 << "MGTFKS";
    }
    void applied()
    {
        QFETCH(int, page);
        QFETCH(QString, flagsAfter);
        a().GruppoAttivo = 2;
        a().TimeZoneSecondsDiff = -18000;
        a().ProxyUserName = QStringLiteral("local");
        // First visits, as after start-up, fill what those pages show.
        a().PrimoClickSulTabellone = a().PrimoClickSulleStatistiche = true;
        main().tabPanel()->choosePage(page);
        QTest::qWait(20);
        clearFlags(a());
        messages->answer = false;

        FinestraAggiornaDB &w = openWindow();
        QPointer<FinestraAggiornaDB> alive(&w);
        QVERIFY(runUpdate(w));
        QVERIFY(!alive || alive->isClosed());
        QCOMPARE(flags(a()), flagsAfter);
        QVERIFY(!a().SospendiSensibilitaTabellone);

        const QStringList expected = results2008Lines();
        for (int i = 1; i <= 165; ++i) {
            if (i != 3)
                QCOMPARE(a().Riga[i], expected[i - 1]);
        }
        // The local settings stay: group, time zone and proxy user, none of the file's.
        QCOMPARE(a().Riga[3], buildSettingsLine(2, -18000, QString(), QStringLiteral("local")));
        QCOMPARE(a().GruppoAttivo, 2);
        // The active group B and the knock-out scores are in their fields.
        QCOMPARE(field(main(), "Risultato", 0), QStringLiteral("0")); // Austria 0
        QCOMPARE(field(main(), "Risultato", 1), QStringLiteral("1")); // Croatia 1
        QCOMPARE(field(main(), "RisultatoFinale", 0), QStringLiteral("0"));
        QCOMPARE(field(main(), "RisultatoFinale", 1), QStringLiteral("1"));
        // The groups page's kick-off labels, reloaded from the new lines, are converted again
        // when that page is in view: five hours west, 18,00 in Vienna is 13:00.
        if (page == 0)
            QVERIFY2(label(main(), "Testo", 0).contains(QStringLiteral("13:00")),
                     qPrintable(label(main(), "Testo", 0)));

        QCoreApplication::processEvents();
        if (page == 0) {
            // Pairings wait for the next page switch.
            QVERIFY(label(main(), "QuartiSquadra", 0) != QStringLiteral("Portugal"));
        } else {
            QCOMPARE(label(main(), "QuartiSquadra", 0), QStringLiteral("Portugal"));
            QCOMPARE(label(main(), "QuartiSquadra", 1), QStringLiteral("Germany"));
            QCOMPARE(label(main(), "SemifinaleSquadra", 0), QStringLiteral("Germany"));
            QCOMPARE(label(main(), "FinaleSquadra", 1), QStringLiteral("Spain"));
        }
        if (page == 2) {
            // A fresh run of the kind the first visit chose, the group stage, on the new data.
            QTRY_COMPARE(statistic(main(), "TestoGiocateStat", "Spain"), QStringLiteral("3"));
            QCOMPARE(statistic(main(), "TestoPuntiStat", "Spain"), QStringLiteral("9"));
        }
        if (page == 3)
            QVERIFY(scheduleHasRow(main(), {"Germany", "Spain", "0", "1"}));
        // The offered version was asked about, and No opened nothing.
        QCOMPARE(messages->shown.size(), 1);
        QVERIFY(browser->opened.isEmpty());
    }

    // After the update every page shows the 2008 results.
    void shownOnEveryPage()
    {
        FinestraAggiornaDB &w = openWindow();
        QVERIFY(runUpdate(w));
        Window1 &m = main();
        QVERIFY(fixture->showActive());
        QCOMPARE(field(m, "Risultato", 0), QStringLiteral("0")); // Switzerland 0
        QCOMPARE(field(m, "Risultato", 1), QStringLiteral("1")); // Czech Republic 1
        fixture->saveGrab(QStringLiteral("online-update-groups.png"));

        m.tabPanel()->choosePage(1);
        QCoreApplication::processEvents();
        QCOMPARE(label(m, "QuartiSquadra", 2), QStringLiteral("Croatia"));
        QCOMPARE(label(m, "QuartiSquadra", 3), QStringLiteral("Turkey"));
        QCOMPARE(label(m, "SemifinaleSquadra", 1), QStringLiteral("Turkey"));
        QCOMPARE(label(m, "SemifinaleSquadra", 3), QStringLiteral("Spain"));
        QCOMPARE(label(m, "FinaleSquadra", 0), QStringLiteral("Germany"));
        QCOMPARE(label(m, "FinaleSquadra", 1), QStringLiteral("Spain"));
        fixture->saveGrab(QStringLiteral("online-update-knockout.png"));

        m.tabPanel()->choosePage(2);
        auto *kind = m.find<PopupMenu>(QStringLiteral("MenuTipoStat"));
        kind->setListIndex(2);
        QTRY_COMPARE(statistic(m, "TestoGiocateStat", "Spain"), QStringLiteral("6"));
        QCOMPARE(statistic(m, "TestoGiocateStat", "Greece"), QStringLiteral("3"));
        QCOMPARE(statistic(m, "TestoRetiFatteStat", "Spain"), QStringLiteral("16"));
        fixture->saveGrab(QStringLiteral("online-update-statistics.png"));

        m.tabPanel()->choosePage(3);
        QCoreApplication::processEvents();
        QVERIFY(scheduleHasRow(m, {"Netherlands", "Italy", "3", "0"}));
        QVERIFY(scheduleHasRow(m, {"Germany", "Spain", "0", "1"}));
        fixture->saveGrab(QStringLiteral("online-update-schedule.png"));
    }

    void versionPrompt_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QStringList>("opened");
        const QString address =
            QStringLiteral("https://www.vantor2008.org/vantor2008/download.html");
        const QString text =
            "A new version (v1.2) of this application in available at: " + address +
            "\r\rDo you want to download it?";
        QTest::newRow("newer, yes")
            << address + "<->1.2<->vantor2008onlinedb" << true << text << QStringList{address};
        QTest::newRow("newer, no")
            << address + "<->1.2<->vantor2008onlinedb" << false << text << QStringList{};
        QTest::newRow("same version")
            << address + "<->1.1<->vantor2008onlinedb" << true << QString() << QStringList{};
        QTest::newRow("no version")
            << address + "<-><->vantor2008onlinedb" << true << QString() << QStringList{};
        QTest::newRow("unsafe address")
            << "file:///etc/passwd<->9<->vantor2008onlinedb" << true << QString() << QStringList{};
        QTest::newRow("address on this machine") << "http://127.0.0.1:9/<->1.2<->vantor2008onlinedb"
                                                 << true << QString() << QStringList{};
        QTest::newRow("IPv6 address on this machine")
            << "http://[::1]:631/admin<->1.2<->vantor2008onlinedb" << true << QString()
            << QStringList{};
        QTest::newRow("address on the local network")
            << "http://192.168.1.1/<->1.2<->vantor2008onlinedb" << true << QString()
            << QStringList{};
        // The build's own site, which these tests put on this machine, is offered wherever.
        const QString ownPage = ServerAddresses::current().webSite() + "download.html";
        QTest::newRow("own site on this machine")
            << ownPage + "<->1.2<->vantor2008onlinedb" << true
            << "A new version (v1.2) of this application in available at: " + ownPage +
                   "\r\rDo you want to download it?"
            << QStringList{ownPage};
        // Shown as the browser gets it: a look-alike letter in the host shows as punycode.
        const QString lookAlike = QStringLiteral("https://www.v\u0430ntor2008.org/download.html");
        const QString encoded = QStringLiteral("https://www.xn--vntor2008-0yh.org/download.html");
        QTest::newRow("look-alike host")
            << lookAlike + "<->1.2<->vantor2008onlinedb" << true
            << "A new version (v1.2) of this application in available at: " + encoded +
                   "\r\rDo you want to download it?"
            << QStringList{encoded};
        // Fields no download page has: no prompt, the results are applied all the same.
        QTest::newRow("version of 0.6 MB")
            << address + "<->1." + QString(600'000, QLatin1Char('9')) + "<->vantor2008onlinedb"
            << true << QString() << QStringList{};
        QTest::newRow("address of 0.9 MB")
            << address + "?" + QString(900'000, QLatin1Char('x')) + "<->1.2<->vantor2008onlinedb"
            << true << QString() << QStringList{};
    }
    void versionPrompt()
    {
        QFETCH(QString, header);
        QFETCH(bool, answer);
        QFETCH(QString, prompt);
        QFETCH(QStringList, opened);
        QStringList lines = results2008Lines();
        lines[0] = header;
        server->reply = ScriptedHttpServer::page((lines.join("\n") + "\n").toUtf8());
        messages->answer = answer;
        FinestraAggiornaDB &w = openWindow();
        QPointer<FinestraAggiornaDB> alive(&w);
        QVERIFY(runUpdate(w));
        QVERIFY(!alive || alive->isClosed());
        QCOMPARE(messages->shown, prompt.isEmpty() ? QStringList{} : QStringList{prompt});
        QCOMPARE(browser->opened, opened);
        QCOMPARE(a().Riga[1], header);
    }

    // A file cut inside its last line (the final's away score 42 arriving as 4) is refused,
    // however the connection ended.
    void cutInsideTheLastLine_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<int>("cut");
        QTest::newRow("short Content-Length") << false << qint64(-3) << false << 0;
        QTest::newRow("no length, connection closed") << false << qint64(-1) << false << 3;
        QTest::newRow("no length, TLS closed without close_notify")
            << true << qint64(-1) << true << 3;
    }
    void cutInsideTheLastLine()
    {
        QFETCH(bool, tls);
        QFETCH(qint64, announced);
        QFETCH(bool, reset);
        QFETCH(int, cut);
        const TestCertificate certificate = TestCertificate::load();
        TrustTestCertificate trust(certificate.certificate);
        ScriptedHttpServer cutting;
        QVERIFY(tls ? cutting.start(certificate.certificate, certificate.key) : cutting.start());
        QStringList lines = results2008Lines();
        lines[164] = QStringLiteral("42");
        const QByteArray whole = (lines.join("\r\n") + "\r\n").toUtf8();
        cutting.reply = ScriptedHttpServer::page(whole.chopped(cut));
        // A negative length here is that many bytes short of the body.
        cutting.reply.announced = announced < -1 ? whole.size() + announced : announced;
        cutting.reply.resetAtEnd = reset;
        a().NomeDBOnLine = cutting.url();
        const Snapshot before(a());
        FinestraAggiornaDB &w = openWindow();
        QVERIFY(runUpdate(w));
        QVERIFY(!w.isClosed());
        QVERIFY(!w.DownloadValido);
        QVERIFY(statusText(w).startsWith("A connection error occurred. Retry ? (cod. "));
        QVERIFY(before.same(a()));
        QVERIFY(enabled(w, "BottoneOK"));
    }

    // A statistics run that waits when the file arrives never runs on the old controls.
    void pendingStatisticsSuperseded()
    {
        auto *run = new StatMT(0, this);
        QSignalSpy done(run, &Thread::done);
        run->Run();
        FinestraAggiornaDB &w = openWindow();
        w.HttpSocketUpdate_PageReceived(QString(), 200, {}, results2008File());
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), false);
        QCOMPARE(a().Riga[8], QStringLiteral("0"));
    }

    // Return is OK; Escape does nothing.
    void keys()
    {
        server->reply.silent = true;
        FinestraAggiornaDB &w = openWindow();
        QApplication::setActiveWindow(w.frame());
        QVERIFY(QTest::qWaitForWindowActive(w.frame()));
        QTest::keyClick(w.frame(), Qt::Key_Escape);
        QVERIFY(!w.isClosed());
        QVERIFY(enabled(w, "BottoneOK"));
        QTest::keyClick(w.frame(), Qt::Key_Return);
        QVERIFY(!enabled(w, "BottoneOK"));
        QVERIFY(w.timer1().isArmed());
    }

    // Return goes to the button with the focus: OK when the window opens, so Return asks for
    // the update as the window's question invites; Cancel once the focus is on it, also after a
    // failed request, when Return closes the window and asks nothing more.
    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("requests");
        QTest::newRow("as the window opens") << "open"
                                             << "BottoneOK" << false << 1;
        QTest::newRow("Shift+Tab to Cancel") << "back"
                                             << "BottoneAnnulla" << true << 0;
        QTest::newRow("after a refused reply") << "failed"
                                               << "BottoneAnnulla" << true << 1;
    }
    void returnPressesTheFocusedButton()
    {
        QFETCH(QString, how);
        QFETCH(QString, focus);
        QFETCH(bool, closes);
        QFETCH(int, requests);
        server->reply = ScriptedHttpServer::page("gone", 404);
        FinestraAggiornaDB &w = openWindow();
        QPointer<FinestraAggiornaDB> alive(&w);
        QApplication::setActiveWindow(w.frame());
        QVERIFY(QTest::qWaitForWindowActive(w.frame()));
        if (how == QLatin1String("back")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        } else if (how == QLatin1String("failed")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(QTest::qWaitFor([&] { return !w.DownloadIniziato; }, 8000));
            QCOMPARE(statusText(w),
                     QStringLiteral("A connection error occurred. Retry ? (cod. 404)"));
            QVERIFY(enabled(w, "BottoneOK"));
        }
        QCOMPARE(QApplication::focusWidget(), w.find(focus)->widget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(!alive || alive->isClosed(), closes);
        if (!closes) {
            QVERIFY(!enabled(w, "BottoneOK"));
            QVERIFY(QTest::qWaitFor([&] { return !w.DownloadIniziato; }, 8000));
        }
        // Past the tick that would start a request.
        QTest::qWait(300);
        QCOMPARE(server->seen.size(), requests);
    }

    // Through a real proxy with Basic authentication: the right password fetches the file,
    // a wrong one is refused with nothing changed; over https the refused CONNECT says that
    // the proxy wants a password.
    void throughTinyproxy_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right password") << false << "pass-word" << true;
        QTest::newRow("wrong password") << false << "nope" << false;
        QTest::newRow("https, right password") << true << "pass-word" << true;
        QTest::newRow("https, wrong password") << true << "nope" << false;
    }
    void throughTinyproxy()
    {
        QFETCH(bool, tls);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        if (!Tinyproxy::available()) {
            // The install script installs it: where it must, CI fails without it.
            if (lackingrights::mustRunHere())
                QFAIL("tinyproxy is not installed: run scripts/install-deps.sh. CI must run this "
                      "test.");
            QSKIP("tinyproxy is not installed: run scripts/install-deps.sh");
        }
        const TestCertificate certificate = TestCertificate::load();
        TrustTestCertificate trust(certificate.certificate);
        if (tls) {
            server = std::make_unique<ScriptedHttpServer>();
            QVERIFY(server->start(certificate.certificate, certificate.key));
            server->reply = ScriptedHttpServer::page(results2008File());
            a().NomeDBOnLine = server->url();
        }
        Tinyproxy proxy(QStringLiteral("vantor"), QStringLiteral("pass-word"));
        QVERIFY2(proxy.start(), qPrintable(proxy.log()));
        a().ProxyServer = QStringLiteral("127.0.0.1:%1").arg(proxy.port());
        a().ProxyUserName = QStringLiteral("vantor");
        a().ProxyPassword = password;
        const Snapshot before(a());
        FinestraAggiornaDB &w = openWindow();
        QPointer<FinestraAggiornaDB> alive(&w);
        QVERIFY(runUpdate(w));
        if (accepted) {
            QVERIFY(!alive || alive->isClosed());
            QCOMPARE(a().Riga[130], QStringLiteral("Portugal"));
            QCOMPARE(server->seen.size(), 1);
            QCOMPARE(server->seen[0].count("Proxy-Authorization"), 0);
        } else if (tls) {
            QCOMPARE(statusText(w),
                     QStringLiteral("A connection error occurred. Retry ? (cod. 105)"));
            QVERIFY(before.same(a()));
            QCOMPARE(server->seen.size(), 0);
        } else {
            // Debian's tinyproxy refuses with 401 where the standard says 407.
            QVERIFY2(statusText(w).endsWith(QStringLiteral("(cod. 407)")) ||
                         statusText(w).endsWith(QStringLiteral("(cod. 401)")),
                     qPrintable(statusText(w)));
            QVERIFY(before.same(a()));
            QCOMPARE(server->seen.size(), 0);
        }
    }

    // Over https with a certificate the test trusts, the whole update goes through.
    void overTls()
    {
        const TestCertificate certificate = TestCertificate::load();
        TrustTestCertificate trust(certificate.certificate);
        ScriptedHttpServer tls;
        QVERIFY(tls.start(certificate.certificate, certificate.key));
        tls.reply = ScriptedHttpServer::page(results2008File());
        a().NomeDBOnLine = tls.url();
        QVERIFY(a().NomeDBOnLine.startsWith("https://"));
        FinestraAggiornaDB &w = openWindow();
        QPointer<FinestraAggiornaDB> alive(&w);
        QVERIFY(runUpdate(w));
        QVERIFY(!alive || alive->isClosed());
        QCOMPARE(a().Riga[164], QStringLiteral("0"));
    }
};

VANTOR_TEST(TestUpdateWindow)
#include "test_update_window.moc"
