// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "online/time_zone_rows.h"
#include "platform/progress_bar.h"
#include "support/reader_events.h"
#include "support/scripted_http.h"
#include "support/test_registry.h"
#include "time_zone_fixture.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString kConverterPath =
    QStringLiteral("/cgi-bin/tzc.tzc?now=1&tozone=Europe/Zurich&zone=*TIMEZONEAREANAME*");

// A picture of the window for a person to look at, when the run keeps pictures.
void saveGrab(FinestraImpostaFuso &w, const QString &fileName)
{
    const QString folder = qEnvironmentVariable("VANTOR_ARTEFACTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    w.frame()->grab().save(QDir(folder).filePath(fileName));
}

// The converter on a local server, and the time-zone window pointed at it.
struct LookupFixture : TimeZoneFixture
{
    ScriptedHttpServer server;
    bool listening = false;

    explicit LookupFixture(double seconds = 3600, const QString &language = QStringLiteral("EN"))
        : TimeZoneFixture(seconds, language)
    {
        listening = server.start();
        server.reply = ScriptedHttpServer::page(converterPage("12:00:00"));
        app().UrlTimeZoneConverter = server.url(kConverterPath);
    }

    void choose(const QString &zone)
    {
        const int row = int(timeZoneRows().indexOf(zone));
        Q_ASSERT(row > 0);
        zones().chooseRow(row);
    }
    // Compute, then the lookup's end, whichever way it ends.
    bool lookUp(const QString &zone)
    {
        choose(zone);
        button("BottoneCalcola").push();
        return QTest::qWaitFor([this] { return !window().DownloadIniziato; }, 5000);
    }
};

} // namespace

// The time-zone lookup over loopback: what goes on the wire, through a proxy or not, what
// comes back, and that a lookup ends with its window.
class TestTimeZoneLookup : public QObject
{
    Q_OBJECT

private slots:
    // The zone goes into the query percent-encoded: a "+" would arrive as a blank.
    void requestPathCarriesTheZone_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("plain name") << "America/New_York" << QByteArray("zone=America/New_York");
        QTest::newRow("plus sign") << "Etc/GMT+5" << QByteArray("zone=Etc/GMT%2B5");
        QTest::newRow("minus sign") << "Etc/GMT-5" << QByteArray("zone=Etc/GMT-5");
        QTest::newRow("GMT") << "GMT" << QByteArray("zone=GMT");
    }
    void requestPathCarriesTheZone()
    {
        QFETCH(QString, zone);
        QFETCH(QByteArray, query);
        LookupFixture f;
        QVERIFY(f.listening);
        QVERIFY(f.lookUp(zone));
        QCOMPARE(f.server.seen.size(), 1);
        QCOMPARE(f.server.seen[0].line,
                 "GET /cgi-bin/tzc.tzc?now=1&tozone=Europe/Zurich&" + query + " HTTP/1.1");
        QCOMPARE(f.server.seen[0].count("Proxy-Authorization"), 0);
    }

    // Compute shows the busy state at once; the request goes out on the timer's tick, and
    // its answer is proposed, wholly selected.
    void lookupProposesTheDifference()
    {
        LookupFixture f;
        QVERIFY(f.listening);
        f.choose(QStringLiteral("America/New_York"));
        f.button("BottoneCalcola").push();
        QVERIFY(f.window().DownloadIniziato);
        QVERIFY(!f.button("BottoneCalcola").enabled());
        QVERIFY(!f.button("BottoneOK").enabled());
        QVERIFY(f.button("BottoneAnnulla").enabled());
        QVERIFY(!f.label("Messaggio").visible());
        QVERIFY(f.label("TestoProgressione").visible());
        QVERIFY(f.control<ProgressBar>("BarraStato").visible());
        QCoreApplication::processEvents();
        QVERIFY(f.server.seen.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!f.window().DownloadIniziato, 5000);
        QCOMPARE(f.field().text(), QStringLiteral("-6"));
        QCOMPARE(f.field().lineEdit()->selectedText(), QStringLiteral("-6"));
        QVERIFY(f.button("BottoneOK").enabled());
        QVERIFY(f.button("BottoneCalcola").enabled());
        QVERIFY(f.label("Messaggio").visible());
        QVERIFY(!f.label("TestoProgressione").visible());
        QCOMPARE(f.app().TimeZoneSecondsDiff, 3600.0);
    }

    // A lookup's failure changes a status the focus is not on: a screen reader is told of it
    // as of a notification that shows, once, and of no text twice.
    void failureIsAnnounced_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("failure");
        QTest::newRow("english") << "EN"
                                 << "A connection error occurred. Retry ? (cod. 404)";
        QTest::newRow("italian") << "IT"
                                 << "Errore di connessione. Vuoi riprovare? (cod. 404)";
    }
    void failureIsAnnounced()
    {
        QFETCH(QString, language);
        QFETCH(QString, failure);
        LookupFixture f(3600, language);
        QVERIFY(f.listening);
        f.server.reply = ScriptedHttpServer::page("gone", 404);
        f.window().show();
        ListeningReader reader;
        QVERIFY(f.lookUp(QStringLiteral("America/New_York")));
        QWidget *status = f.label("TestoProgressione").widget();
        QTRY_VERIFY(reader.namesOf(status).contains(failure));
        // Long enough for any text still to be told.
        QTest::qWait(StaticText::kAnnounceSpacing + 50);
        const QStringList told = reader.namesOf(status);
        QCOMPARE(told.last(), failure);
        QCOMPARE(told.count(failure), 1);
        QCOMPARE(QSet<QString>(told.cbegin(), told.cend()).size(), told.size());
        QCOMPARE(QAccessible::queryAccessibleInterface(status)->role(), QAccessible::Notification);
    }

    // What a lookup found lands in a field the focus is not on: it is said beside it, where it
    // stays while the field holds it, and a screen reader is told of it once, as of a
    // notification that shows. A new lookup then opens with the window's first words again.
    void outcomeIsAnnounced_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("asked"); // the zone's clock at the venue's 18:00
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("opening");
        QTest::newRow("english") << "EN" << QByteArray("12:00:00")
                                 << "Timezone difference computed: -6 hours."
                                 << "Checking network ...";
        QTest::newRow("english, one hour")
            << "EN" << QByteArray("17:00:00") << "Timezone difference computed: -1 hour."
            << "Checking network ...";
        QTest::newRow("english, half an hour")
            << "EN" << QByteArray("18:30:00") << "Timezone difference computed: 0.5 hours."
            << "Checking network ...";
        QTest::newRow("italian") << "IT" << QByteArray("12:00:00")
                                 << "Differenza oraria calcolata: -6 ore."
                                 << "Verifico la connessione ...";
        QTest::newRow("italian, one hour")
            << "IT" << QByteArray("19:00:00") << "Differenza oraria calcolata: 1 ora."
            << "Verifico la connessione ...";
    }
    void outcomeIsAnnounced()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, asked);
        QFETCH(QString, found);
        QFETCH(QString, opening);
        LookupFixture f(3600, language);
        QVERIFY(f.listening);
        f.server.reply = ScriptedHttpServer::page(converterPage(asked.constData()));
        QVERIFY(f.showActive());
        ListeningReader reader;
        QVERIFY(f.lookUp(QStringLiteral("America/New_York")));
        QVERIFY(f.window().DownloadValido);
        StaticText &said = f.label("NotaDifferenza");
        QVERIFY(said.visible());
        QCOMPARE(said.text(), found);
        QCOMPARE(QAccessible::queryAccessibleInterface(said.widget())->role(),
                 QAccessible::Notification);
        QVERIFY(!f.label("TestoProgressione").visible());
        QVERIFY(f.label("Messaggio").visible());
        // Still there, and told once, turns of the loop later.
        QTest::qWait(StaticText::kAnnounceSpacing + 50);
        QVERIFY(said.visible());
        QCOMPARE(reader.namesOf(said.widget()), QStringList{found});
        const QStringList status = reader.namesOf(f.label("TestoProgressione").widget());
        QCOMPARE(QSet<QString>(status.cbegin(), status.cend()).size(), status.size());
        QVERIFY(!status.contains(found));
        // Drawn where nothing else is: the window shows its words.
        const QRect place = said.widget()->geometry();
        for (const auto &control : f.window().controls()) {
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
        saveGrab(f.window(), QStringLiteral("time-zone-window-found-%1.png").arg(language));

        // The field edited: the words no longer hold.
        f.field().setText(QStringLiteral("-5"));
        QVERIFY(!said.visible());
        f.field().setText(QStringLiteral("-6"));
        QVERIFY(!said.visible());

        f.button("BottoneCalcola").push();
        QVERIFY(f.label("TestoProgressione").visible());
        QCOMPARE(f.label("TestoProgressione").text(), opening);
        QVERIFY(!said.visible());
    }

    void computeOnTheVenueZoneAsksNothing()
    {
        LookupFixture f(0);
        QVERIFY(f.listening);
        QCOMPARE(f.zones().text(), QStringLiteral("Europe/Zurich"));
        f.field().setText(QStringLiteral("3"));
        f.button("BottoneCalcola").push();
        QCOMPARE(f.field().text(), QStringLiteral("0"));
        // No tick to come and no request under way: nothing goes out, even after a tick's time.
        QVERIFY(!f.window().timer1().isArmed());
        QSignalSpy connected(&f.window().httpSocket(), &HTTPSocket::Connected);
        QSignalSpy failed(&f.window().httpSocket(), &HTTPSocket::Error);
        QTest::qWait(400);
        QCOMPARE(f.server.connections, 0);
        QVERIFY(connected.isEmpty() && failed.isEmpty());
        QVERIFY(!f.window().DownloadIniziato);
    }

    // Through a proxy: the full address to the proxy, its credentials to it alone.
    void lookupThroughTheProxy()
    {
        LookupFixture f;
        QVERIFY(f.listening);
        ScriptedProxy proxy;
        QVERIFY(proxy.start());
        f.app().ProxyServer = QStringLiteral("127.0.0.1:%1").arg(proxy.port());
        f.app().ProxyUserName = QStringLiteral("anna");
        f.app().ProxyPassword = QStringLiteral("pw");
        QCOMPARE(f.label("StaticText3").text(), f.app().ProxyServer + QStringLiteral(" (AUTH)"));
        QVERIFY(f.lookUp(QStringLiteral("Etc/GMT+5")));
        QCOMPARE(f.field().text(), QStringLiteral("-6"));
        QCOMPARE(proxy.seen.size(), 1);
        QCOMPARE(proxy.seen[0].line, "GET " +
                                         f.server.url(kConverterPath)
                                             .replace(QStringLiteral("*TIMEZONEAREANAME*"),
                                                      QStringLiteral("Etc/GMT%2B5"))
                                             .toLatin1() +
                                         " HTTP/1.1");
        QCOMPARE(proxy.seen[0].header("Proxy-Authorization"),
                 "Basic " + QByteArray("anna:pw").toBase64());
        QCOMPARE(f.server.seen.size(), 1);
        QCOMPARE(f.server.seen[0].count("Proxy-Authorization"), 0);
    }

    // A proxy that wants a user name and password: beside the error text, the window says so
    // under the bar, where nothing else is, and the next lookup takes it away.
    void proxyAsksForAPassword_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("note");
        QTest::newRow("no user name") << "EN"
                                      << ""
                                      << "A connection error occurred. Retry ? (cod. 407)"
                                      << "The proxy asks for a user name and password.";
        QTest::newRow("italian, refused") << "IT"
                                          << "anna"
                                          << "Errore di connessione. Vuoi riprovare? (cod. 407)"
                                          << "Il proxy ha rifiutato nome utente e password dati.";
    }
    void proxyAsksForAPassword()
    {
        QFETCH(QString, language);
        QFETCH(QString, user);
        QFETCH(QString, status);
        QFETCH(QString, note);
        LookupFixture f(3600, language);
        QVERIFY(f.listening);
        FloodingProxy proxy("HTTP/1.1 407 Proxy Authentication Required\r\n"
                            "Proxy-Authenticate: Basic realm=\"x\"\r\nContent-Length: 0\r\n\r\n",
                            0);
        QVERIFY(proxy.start());
        f.app().ProxyServer = QStringLiteral("127.0.0.1:%1").arg(proxy.port());
        f.app().ProxyUserName = user;
        QVERIFY(f.showActive());
        QVERIFY(f.lookUp(QStringLiteral("America/New_York")));
        QCOMPARE(f.label("TestoProgressione").text(), status);
        StaticText &said = f.label("NotaProxy");
        QVERIFY(said.visible());
        QCOMPARE(said.text(), note);
        const QRect place = said.widget()->geometry();
        for (const auto &control : f.window().controls()) {
            if (control.get() != &said && control->widget()->isVisible())
                QVERIFY2(!control->widget()->geometry().intersects(place),
                         qPrintable(control->name()));
        }
        saveGrab(f.window(), QStringLiteral("time-zone-window-proxy-%1.png").arg(language));
        f.app().ProxyServer.clear();
        f.button("BottoneCalcola").push();
        QVERIFY(!said.visible());
    }

    // A refused reply is a failed request: its status as the code, the field as it was, and
    // Compute back for a retry.
    void refusedReplyOverTheWire_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not found") << 404 << converterPage("12:00:00");
        QTest::newRow("another page") << 200 << QByteArray("<html><title>Weather</title></html>");
    }
    void refusedReplyOverTheWire()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        LookupFixture f;
        QVERIFY(f.listening);
        f.server.reply = ScriptedHttpServer::page(body, status);
        QVERIFY(f.lookUp(QStringLiteral("America/New_York")));
        QCOMPARE(f.field().text(), QStringLiteral("1"));
        QCOMPARE(f.label("TestoProgressione").text(),
                 QStringLiteral("A connection error occurred. Retry ? (cod. %1)").arg(status));
        QVERIFY(f.button("BottoneCalcola").enabled());
        QVERIFY(!f.button("BottoneOK").enabled());
        f.field().setText(QStringLiteral("2"));
        QVERIFY(f.button("BottoneOK").enabled());
    }

    void connectionThatCannotBeMade()
    {
        LookupFixture f;
        QVERIFY(f.listening);
        f.app().UrlTimeZoneConverter =
            QStringLiteral("http://127.0.0.1:%1").arg(unusedPort()) + kConverterPath;
        QVERIFY(f.lookUp(QStringLiteral("GMT")));
        QVERIFY(f.label("TestoProgressione")
                    .text()
                    .startsWith(QLatin1String("A connection error occurred. Retry ? (cod. ")));
        QCOMPARE(f.control<ProgressBar>("BarraStato").value(), 0);
        QVERIFY(f.button("BottoneCalcola").enabled());
        QVERIFY(f.button("BottoneAnnulla").enabled());
        QVERIFY(!f.label("Messaggio").visible());
        QCOMPARE(f.field().text(), QStringLiteral("1"));
    }

    // Choosing another zone during a lookup gives Compute back; the second lookup replaces
    // the first, whose answer never shows.
    void secondLookupReplacesTheFirst()
    {
        LookupFixture f;
        QVERIFY(f.listening);
        const QByteArray slow = converterPage("12:00:00");
        // Its second half would come long after the test.
        f.server.reply.pieces = {slow.left(40), slow.mid(40)};
        f.server.reply.pauseMs = 30000;
        f.choose(QStringLiteral("America/New_York"));
        f.button("BottoneCalcola").push();
        QTRY_COMPARE_WITH_TIMEOUT(f.server.seen.size(), 1, 5000);
        f.server.reply = ScriptedHttpServer::page(converterPage("13:00:00"));
        f.choose(QStringLiteral("Etc/GMT+5"));
        QVERIFY(f.button("BottoneCalcola").enabled());
        f.button("BottoneCalcola").push();
        QTRY_COMPARE_WITH_TIMEOUT(f.server.seen.size(), 2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!f.window().DownloadIniziato, 5000);
        QVERIFY(f.server.seen[1].line.contains("zone=Etc/GMT%2B5 "));
        QCOMPARE(f.field().text(), QStringLiteral("-5"));
        // The first lookup's connection was ended, its answer unread.
        QTRY_COMPARE_WITH_TIMEOUT(f.server.dropped, 1, 5000);
        QCOMPARE(f.field().text(), QStringLiteral("-5"));
    }

    // Closing the window while the answer is on its way: nothing of it reaches the window
    // opened next, nor the stored difference.
    void lookupDiesWithItsWindow_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void lookupDiesWithItsWindow()
    {
        QFETCH(bool, closeBox);
        LookupFixture f;
        QVERIFY(f.listening);
        const QByteArray page = converterPage("12:00:00");
        f.server.reply.pieces = {page.left(40), page.mid(40)};
        f.server.reply.pauseMs = 30000;
        f.choose(QStringLiteral("America/New_York"));
        f.button("BottoneCalcola").push();
        QTRY_COMPARE_WITH_TIMEOUT(f.server.seen.size(), 1, 5000);
        FinestraImpostaFuso &closing = f.window();
        if (closeBox)
            closing.frame()->close();
        else
            f.button("BottoneAnnulla").push();
        QVERIFY(f.closed());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FinestraImpostaFuso &next = f.window();
        // The server sees the connection ended before the rest of the page went out.
        QTRY_COMPARE_WITH_TIMEOUT(f.server.dropped, 1, 5000);
        QCOMPARE(next.find<TextField>(QStringLiteral("EditFieldDiff"))->text(),
                 QStringLiteral("1"));
        QVERIFY(!next.DownloadIniziato);
        QCOMPARE(f.app().TimeZoneSecondsDiff, 3600.0);
    }
};

VANTOR_TEST(TestTimeZoneLookup)
#include "test_time_zone_lookup.moc"
