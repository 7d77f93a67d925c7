// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "app/server_addresses.h"
#include "platform/http_socket.h"
#include "support/test_registry.h"

#include <QTest>
#include <QUrl>

// Each test builds a fresh App for one language code and calls Event_Open before reading any
// field, so no state is carried from one test to the next.
class TestAppObject : public QObject
{
    Q_OBJECT

private slots:
    // The lower-case row checks that "en" gives the same texts as "EN", while AppLanguage keeps
    // the code exactly as it was passed, lower case included.
    void languageTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("undetermined");
        QTest::addColumn<QString>("drawMarker");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("onlineSuffix");
        QTest::addColumn<QString>("donationEnd");
        // onlineSuffix is only the tail of the online database address: the test checks the https
        // scheme at the start and "/vantor2008/onlineupdate" plus this suffix at the end, so the
        // host in between is not compared.
        QTest::newRow("english") << "EN"
                                 << "(not fixed)"
                                 << "draws ?!!!"
                                 << "Vantor 2008 DB (EN).tdb"
                                 << "/db_vantor2008_en.txt"
                                 << "&lc=EN&bn=PP%2dDonationsBF&charset=UTF%2d8";
        QTest::newRow("english, code in lower case")
            << "en"
            << "(not fixed)"
            << "draws ?!!!"
            << "Vantor 2008 DB (EN).tdb"
            << "/db_vantor2008_en.txt"
            << "&lc=EN&bn=PP%2dDonationsBF&charset=UTF%2d8";
        QTest::newRow("italian") << "IT"
                                 << "(da stabilire)"
                                 << "pareggio ?!!!"
                                 << "Vantor 2008 DB (ITA).tdb"
                                 << "/db_vantor2008_it.txt"
                                 << "&lc=IT&bn=PP%2dDonationsBF&charset=UTF%2d8";
    }
    void languageTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, undetermined);
        QFETCH(QString, drawMarker);
        QFETCH(QString, fileName);
        QFETCH(QString, onlineSuffix);
        QFETCH(QString, donationEnd);
        App a(language);
        a.Event_Open();
        QCOMPARE(a.AppLanguage, language);
        QCOMPARE(a.DaStabilireTxt, undetermined);
        QCOMPARE(a.MsgPareggioImpossibile, drawMarker);
        QCOMPARE(a.NomeDB, fileName);
        QVERIFY(a.NomeDBOnLine.startsWith(QLatin1String("https://")));
        QVERIFY(a.NomeDBOnLine.endsWith(QStringLiteral("/vantor2008/onlineupdate") + onlineSuffix));
        // donationEnd is compared in its URL-encoded form, where "%2d" is an encoded hyphen, so
        // the App must hold the address already encoded.
        QVERIFY(a.DonationURL.contains(QLatin1String("/cgi-bin/webscr?cmd=_donations&business=")));
        QVERIFY(a.DonationURL.endsWith(donationEnd));
    }

    void constantsAndEmptySettings()
    {
        App a(QStringLiteral("EN"));
        a.Event_Open();
        QCOMPARE(a.AppVersion, QStringLiteral("1.1"));
        QCOMPARE(a.AppName, QStringLiteral("Vantor 2008"));
        QCOMPARE(a.DocType, QStringLiteral("vantor2008onlinedb"));
        QCOMPARE(a.DefaultTimeZoneArea, QStringLiteral("Europe/Zurich"));
        QVERIFY(a.WebSiteURL.endsWith(QLatin1String("/vantor2008/")));
        QVERIFY(a.UrlTimeZoneConverter.endsWith(
            QLatin1String("/cgi-bin/tzc.tzc?now=1&tozone=Europe/Zurich&zone=*TIMEZONEAREANAME*")));
        // A fresh App starts with a zero time-zone offset, empty proxy fields and its modified
        // flag off, so nothing from a previous run shows up.
        QCOMPARE(a.TimeZoneSecondsDiff, 0.0);
        QVERIFY(a.ProxyServer.isEmpty() && a.ProxyUserName.isEmpty() && a.ProxyPassword.isEmpty());
        QVERIFY(!a.DatiModificati);
    }

    // Tests never leave the machine: the addresses a test forgets to point at its own server
    // lead to this machine, and the HTTP client may connect to loopback addresses only.
    void testsStayOnThisMachine()
    {
        App a(QStringLiteral("EN"));
        a.Event_Open();
        for (const QString &address : {a.NomeDBOnLine, a.UrlTimeZoneConverter, a.WebSiteURL})
            QCOMPARE(QUrl(address).host(), QStringLiteral("127.0.0.1"));
        // Both the IPv4 and the IPv6 loopback addresses must be accepted, since either one may be
        // used for a local connection.
        QVERIFY(ConnectionPolicy::current().allows(QStringLiteral("127.0.0.1")));
        QVERIFY(ConnectionPolicy::current().allows(QStringLiteral("::1")));
        // The build's own addresses stay the build's.
        const ServerAddresses built;
        // A ServerAddresses built directly, not through App, still reports the public host, so
        // only the App's copies are redirected.
        QCOMPARE(QUrl(built.onlineResultsBase()).host(), QStringLiteral("www.vantor2008.org"));
    }

    void newVersionPromptKeepsPlaceholdersAndTwoReturns()
    {
        App a(QStringLiteral("EN"));
        a.Event_Open();
        // Compared word for word: both placeholders are still unreplaced, and the break is two
        // "\r" characters rather than "\n".
        QCOMPARE(a.MsgNewAppVersion,
                 QStringLiteral("A new version (v *VERSIONNUMBER*) of this application in "
                                "available at: *UPDATEURL*\r\rDo you want to download it?"));
    }

    void unknownLanguageLeavesTextsEmpty()
    {
        // "FR" has no texts of its own, and these fields stay empty rather than falling back to
        // the English ones.
        App a(QStringLiteral("FR"));
        a.Event_Open();
        QVERIFY(a.DaStabilireTxt.isEmpty());
        QVERIFY(a.NomeDB.isEmpty());
        QVERIFY(a.MsgPareggioImpossibile.isEmpty());
    }
};

// The class declares Q_OBJECT inside this .cpp file, so the moc output included below has to be
// compiled in this file as well.
VANTOR_TEST(TestAppObject)
#include "test_app_object.moc"
