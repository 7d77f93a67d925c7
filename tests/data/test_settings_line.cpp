// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/leading_number.h"
#include "data/settings_line.h"
#include "support/fake_message_box.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

// Qt Test cases for the settings line. Each slot ending in _data fills a table, and the slot of
// the same name reads it back through QFETCH and QTEST, once per row. The first half drives the
// free functions that parse and build the line. The second half drives the application object
// through TempApp, whose password store answers only when settle() is called.
class TestSettingsLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("group");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("user");
        // Two fields are enough: server and user come out empty when the line stops after the
        // second separator.
        QTest::newRow("default") << "1<->0<->" << 1 << 0.0 << ""
                                 << "";
        // The second field is in hours, so -5.5 times 3600 gives -19800 seconds.
        QTest::newRow("half hour west")
            << "3<->-5.5<->proxy.lan:8080<->anna<->" << 3 << -19800.0 << "proxy.lan:8080"
            << "anna";
        // Fields after the fourth do not reach server or user: the empty fifth and the extra sixth
        // leave the parsed texts as in the row above.
        QTest::newRow("sixth field ignored")
            << "3<->-5.5<->proxy.lan:8080<->anna<-><->extra" << 3 << -19800.0 << "proxy.lan:8080"
            << "anna";
        // The group must lie between 1 and 4; 9, 0 and 5 all fall back to 1, while the difference
        // still parses (2 hours gives 7200).
        QTest::newRow("group out of range") << "9<->2<->" << 1 << 7200.0 << ""
                                            << "";
        QTest::newRow("group zero") << "0<->2<->" << 1 << 7200.0 << ""
                                    << "";
        QTest::newRow("group five, one past D") << "5<->2<->" << 1 << 7200.0 << ""
                                                << "";
        QTest::newRow("group D, the last") << "4<->2<->" << 4 << 7200.0 << ""
                                           << "";
        // A fractional group keeps its whole part: 2.7 gives group 2.
        QTest::newRow("fractional group") << "2.7<->1<->" << 2 << 3600.0 << ""
                                          << "";
        // An empty line gives the defaults: group 1 and no difference.
        QTest::newRow("empty line") << "" << 1 << 0.0 << ""
                                    << "";
        // The difference reads only its leading number: no number gives 0, and "5.5h" gives 5.5
        // hours, 19800 seconds.
        QTest::newRow("no number in difference") << "4<->abc<->" << 4 << 0.0 << ""
                                                 << "";
        QTest::newRow("difference with trailing text") << "4<->5.5h<->" << 4 << 19800.0 << ""
                                                       << "";
        // 4294967298 is 2^32 + 2, which a 32-bit wrap would turn into group 2; the expected 1
        // shows it is treated as out of range instead.
        QTest::newRow("group that would wrap an int") << "4294967298<->0<->" << 1 << 0.0 << ""
                                                      << "";
        // A 1 followed by 70 zeros is 1e70 hours; times 3600 that is 3.6e73 seconds, still within
        // a double.
        QTest::newRow("difference of 1e70 hours")
            << "2<->1" + QString(70, QLatin1Char('0')) + "<->" << 2 << 3.6e73 << ""
            << "";
    }
    // Compares all four parsed fields with the row.
    void parse()
    {
        QFETCH(QString, line);
        const SettingsLine s = parseSettingsLine(line);
        QTEST(s.group, "group");
        QTEST(s.timeZoneSeconds, "seconds");
        QTEST(s.proxyServer, "server");
        QTEST(s.proxyUserName, "user");
        // For no row here does parsing fill legacyPassword, including the row with an empty fifth
        // field.
        QVERIFY(s.legacyPassword.isEmpty());
    }

    void build_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("line");
        // buildSettingsLine writes four fields, each followed by the separator, and turns seconds
        // back into hours: -18000 / 3600 gives "-5", and 19800 gives "5.5".
        QTest::newRow("five fields, ends in separator") << 2 << -18000.0 << "proxy"
                                                        << "u"
                                                        << "2<->-5<->proxy<->u<->";
        QTest::newRow("half hours") << 1 << 19800.0 << ""
                                    << ""
                                    << "1<->5.5<-><-><->";
        QTest::newRow("no difference") << 4 << 0.0 << ""
                                       << ""
                                       << "4<->0<-><-><->";
        // Server and user texts are copied into the line without escaping, even one holding the
        // separator.
        QTest::newRow("texts unchanged") << 1 << 0.0 << "h:1"
                                         << "a b<->c"
                                         << "1<->0<->h:1<->a b<->c<->";
    }
    // The expected text is compared exactly, so both the separators and the number format count.
    void build()
    {
        QFETCH(int, group);
        QFETCH(double, seconds);
        QFETCH(QString, server);
        QFETCH(QString, user);
        QTEST(buildSettingsLine(group, seconds, server, user), "line");
    }

    // What a save writes from a settings line, the next start reads as the same settings.
    void savedAndReadAgain_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("half hour west") << "3<->-5.5<->proxy.lan:8080<->anna<->";
        // The fifth field is read past and not written back, so the rebuilt line carries no
        // password; 5.75 hours checks a quarter-hour difference.
        QTest::newRow("old password dropped") << "2<->5.75<->proxy:3128<->anna<->c2VjcmV0<->";
        // Found by fuzzing: 67 digits of difference once came back as uninitialised memory.
        QTest::newRow("sixty-seven digits, no group") << "<->2" + QString(66, QLatin1Char('5'));
        // A 1 seventy-one places after the point needs more than 64 characters to write in full;
        // the difference reads back the same only if the written text is that long.
        QTest::newRow("a difference too small for 64 characters")
            << "1<->0." + QString(70, QLatin1Char('0')) + "1<->";
    }
    // Parse, build from the parsed fields, then parse again; every field of the second parse must
    // equal the first, so whatever build writes reads back unchanged.
    void savedAndReadAgain()
    {
        QFETCH(QString, line);
        const SettingsLine read = parseSettingsLine(line);
        const QString written = buildSettingsLine(read.group, read.timeZoneSeconds,
                                                  read.proxyServer, read.proxyUserName);
        const SettingsLine again = parseSettingsLine(written);
        QCOMPARE(again.group, read.group);
        QCOMPARE(again.timeZoneSeconds, read.timeZoneSeconds);
        QCOMPARE(again.proxyServer, read.proxyServer);
        QCOMPARE(again.proxyUserName, read.proxyUserName);
        QVERIFY(again.legacyPassword.isEmpty());
    }

    void decimalText_data()
    {
        // Rows pair a double with the exact text decimalText must give for it, written without an
        // exponent.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        // Negative zero prints as "0", with no minus sign.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("whole") << 2.0 << "2";
        QTest::newRow("negative") << -5.0 << "-5";
        QTest::newRow("half") << 5.5 << "5.5";
        QTest::newRow("quarter west") << -3.75 << "-3.75";
        // 1e7 prints as plain digits.
        QTest::newRow("large, no exponent") << 1e7 << "10000000";
        // Whole numbers are written with every digit of the value the double holds.
        QTest::newRow("seventy-one digits")
            << 1e70 << "10000000000000000725314363815292351261583744096465219555182101554790400";
        // The largest double prints all 309 of its integer digits.
        QTest::newRow("largest double")
            << -1.7976931348623157e308
            << "-17976931348623157081452742373170435679807056752584499659891747680315726078002853"
               "87605895586327668781715404589535143824642343213268894641827684675467035375169860"
               "49910576551282076245490090389328944075868508455133942304583236903222948165808559"
               "332123348274797826204144723168738177180919299881250404026184124858368";
        // The smallest subnormal, 5e-324, prints as a point followed by 323 zeros and a 5.
        QTest::newRow("smallest subnormal")
            << 5e-324 << "0." + QString(323, QLatin1Char('0')) + "5";
        // Fractions use the shortest text that reads back as the same double: 0.1 gives "0.1" and
        // not its full binary expansion.
        QTest::newRow("shortest, not every digit") << 0.1 << "0.1";
        // Infinity and NaN both print as "0".
        QTest::newRow("infinity") << qInf() << "0";
        QTest::newRow("not a number") << qQNaN() << "0";
    }
    void decimalText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        // The :: picks the free function rather than this test slot of the same name.
        QCOMPARE(::decimalText(value), text);
        // Nothing but the number's own characters ever reaches the file.
        static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
        // Every output must match an optional minus, digits, and an optional point followed by
        // digits; infinities and NaN are included.
        QVERIFY(number.match(::decimalText(value)).hasMatch());
        // Only finite values are read back through leadingNumber; the text "0" is expected back as
        // plain 0.0, so a negative zero row is compared against 0.0.
        if (qIsFinite(value))
            QCOMPARE(leadingNumber(text), value == 0 ? 0.0 : value);
    }

    // Numbers the program counts with: beyond ten million they read as no number does.
    void countableNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("score") << "3" << 3.0;
        QTest::newRow("not a number") << "a" << 0.0;
        // Magnitudes up to and including ten million read as the number, with either sign.
        QTest::newRow("largest") << "10000000" << 1e7;
        QTest::newRow("negative largest") << "-10000000" << -1e7;
        // One past ten million, twenty nines and a number beyond the double range all give 0, the
        // same as text with no number.
        QTest::newRow("one more") << "10000001" << 0.0;
        QTest::newRow("twenty nines") << QString(20, QLatin1Char('9')) << 0.0;
        QTest::newRow("beyond a double") << "1" + QString(400, QLatin1Char('0')) << 0.0;
    }
    void countableNumber()
    {
        QFETCH(QString, text);
        QTEST(::countableNumber(text), "value");
    }

    void lineFields()
    {
        // lineField counts fields from 1; the empty text after the last separator and any index
        // past it both give an empty QString.
        QCOMPARE(lineField(QStringLiteral("a<->b<->"), 1), QStringLiteral("a"));
        QCOMPARE(lineField(QStringLiteral("a<->b<->"), 2), QStringLiteral("b"));
        QCOMPARE(lineField(QStringLiteral("a<->b<->"), 3), QString());
        QCOMPARE(lineField(QStringLiteral("a<->b<->"), 7), QString());
    }

    // The application object's build and parse around the stored password.
    void readTakesPasswordFromStore()
    {
        // TempApp pairs the application with a fake store whose entries are keyed by (server,
        // user).
        TempApp t;
        t.store->entries.insert({QStringLiteral("proxy.lan"), QStringLiteral("anna")},
                                QStringLiteral("s3cret"));
        // Riga[3] holds the settings line that LeggiRigaImpostazioni parses.
        t.app.Riga[3] = QStringLiteral("3<->-5.5<->proxy.lan<->anna<->");
        t.app.LeggiRigaImpostazioni();
        QCOMPARE(t.app.GruppoAttivo, 3);
        // Group and difference are set at once: -5.5 hours gives -19800 seconds.
        QCOMPARE(t.app.TimeZoneSecondsDiff, -19800.0);
        // The store answers later; the run goes on meanwhile.
        QCOMPARE(t.app.ProxyPassword, QString());
        // Exactly one read request is waiting; settle() answers it, and only then is ProxyPassword
        // filled.
        QCOMPARE(t.store->unanswered(), 1);
        t.store->settle();
        QCOMPARE(t.app.ProxyPassword, QStringLiteral("s3cret"));
        // A password found in the store lasts beyond this run, so no notice is kept.
        QVERIFY(!t.app.passwordOnlyForThisRun());
        QVERIFY(t.app.passwordNotice().isEmpty());
    }

    void noEntryGivesEmptyPassword()
    {
        TempApp t;
        // With no store entry for this proxy and user, the password stays empty after settling and
        // no notice appears.
        t.app.Riga[3] = QStringLiteral("1<->0<->proxy.lan<->anna<->");
        t.app.LeggiRigaImpostazioni();
        t.store->settle();
        QCOMPARE(t.app.ProxyPassword, QString());
        QVERIFY(t.app.passwordNotice().isEmpty());
    }

    void legacyPasswordMovesToStoreAndLeavesFile_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("password");
        // Legacy field rows: with and without '=' padding, and one whose decoded bytes are UTF-8
        // for a non-ASCII character.
        QTest::newRow("padded") << "c2VjcmV0"
                                << "secret";
        QTest::newRow("without pad") << "cHc"
                                     << "pw";
        QTest::newRow("with pad") << "cHc="
                                  << "pw";
        QTest::newRow("utf-8 octets") << "w6k=" << QStringLiteral("\u00e9");
    }
    void legacyPasswordMovesToStoreAndLeavesFile()
    {
        QFETCH(QString, field);
        QFETCH(QString, password);
        TempApp t;
        // LeggiDatabase must succeed first; fileBytes later shows what was written to the file.
        QVERIFY(t.app.LeggiDatabase());
        t.app.Riga[3] = QStringLiteral("2<->1<->proxy.lan<->anna<->") + field;
        t.app.LeggiRigaImpostazioni();
        // The decoded password is set at once, before the store answers.
        QCOMPARE(t.app.ProxyPassword, password);
        t.store->settle();

        QCOMPARE(t.store->entries.value({QStringLiteral("proxy.lan"), QStringLiteral("anna")}),
                 password);
        // Once the store has taken it, the fifth field is gone from Riga[3] and from the file,
        // whose line ends right after the fourth separator.
        QCOMPARE(t.app.Riga[3], QStringLiteral("2<->1<->proxy.lan<->anna<->"));
        const QByteArray file = t.fileBytes();
        QVERIFY(file.contains("2<->1<->proxy.lan<->anna<->\n"));
        QVERIFY(!file.contains(field.toLatin1()));
        // The rewrite leaves DatiModificati unset, so it does not count as an unsaved change.
        QVERIFY(!t.app.DatiModificati);
    }

    void unreachableStoreKeepsLegacyPasswordInTheFile()
    {
        TempApp t;
        FakeMessageBox messages;
        QVERIFY(t.app.LeggiDatabase());
        // With canReach false, the store fails its requests.
        t.store->canReach = false;
        const QByteArray before = t.fileBytes();
        t.app.Riga[3] = QStringLiteral("1<->0<->proxy.lan<->anna<->c2VjcmV0");
        t.app.LeggiRigaImpostazioni();
        t.store->settle();
        // The password still comes from the legacy field.
        QCOMPARE(t.app.ProxyPassword, QStringLiteral("secret"));
        // The file keeps it: not lost at the end of the run.
        QVERIFY(!t.app.passwordOnlyForThisRun());
        // The file is left byte for byte as it was, and exactly one message names its native path.
        QCOMPARE(t.fileBytes(), before);
        QCOMPARE(messages.shown,
                 QStringList{QStringLiteral("The proxy password is still kept in the results "
                                            "file “%1”, as before: the desktop's password store "
                                            "cannot be reached. It moves to the store at a later "
                                            "save, once the store takes it.")
                                 .arg(QDir::toNativeSeparators(t.path()))});

        // Saves keep the password in the file, as it stood, while the store cannot take it:
        // nothing lost, so nothing more to tell.
        t.app.DatiModificati = true;
        // A save while the store is still unreachable writes the line back with the legacy field
        // as it was and shows no second message.
        QVERIFY(t.app.ComandoSalva());
        t.store->settle();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(t.app.Riga[3], QStringLiteral("1<->0<->proxy.lan<->anna<->c2VjcmV0"));
        QVERIFY(t.fileBytes().contains("\n1<->0<->proxy.lan<->anna<->c2VjcmV0\n"));

        // Once the store takes it, the file loses it.
        t.store->canReach = true;
        // With the store reachable, the next save moves the password into the store and drops the
        // field from the file, still with only the first message.
        QVERIFY(t.app.ComandoSalva());
        t.store->settle();
        QCOMPARE(t.store->entries.value({QStringLiteral("proxy.lan"), QStringLiteral("anna")}),
                 QStringLiteral("secret"));
        QVERIFY(t.fileBytes().contains("\n1<->0<->proxy.lan<->anna<->\n"));
        QVERIFY(!t.fileBytes().contains("c2VjcmV0"));
        QCOMPARE(messages.shown.size(), 1);
    }

    // Another password or proxy set during the run is not the one the old field holds.
    void keptPasswordGoesWithItsProxy_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("password");
        // Each row changes either the password or the server from the ones the legacy field
        // belongs to.
        QTest::newRow("new password") << "proxy.lan"
                                      << "other";
        QTest::newRow("new server") << "proxy2.lan"
                                    << "secret";
    }
    void keptPasswordGoesWithItsProxy()
    {
        QFETCH(QString, server);
        QFETCH(QString, password);
        TempApp t;
        FakeMessageBox messages;
        QVERIFY(t.app.LeggiDatabase());
        t.store->canReach = false;
        t.app.Riga[3] = QStringLiteral("1<->0<->proxy.lan<->anna<->c2VjcmV0");
        t.app.LeggiRigaImpostazioni();
        t.store->settle();
        // Both are changed after the start, while the store is still unreachable.
        t.app.ProxyServer = server;
        t.app.ProxyPassword = password;
        QVERIFY(t.app.ComandoSalva());
        // Neither the old field nor the new password as plain text is written to the file.
        QVERIFY(!t.fileBytes().contains("c2VjcmV0"));
        QVERIFY(!t.fileBytes().contains(password.toUtf8()));
    }

    // A password the start could not read is not known to be empty: a save once the store is
    // back leaves it as stored, until the user gives the proxy a password of their own.
    void unreadPasswordIsNotOverwritten()
    {
        TempApp t;
        FakeMessageBox messages;
        QVERIFY(t.app.LeggiDatabase());
        // The store key: server, then user.
        const QPair<QString, QString> proxy{QStringLiteral("proxy.lan"), QStringLiteral("anna")};
        t.store->entries.insert(proxy, QStringLiteral("secret"));
        t.store->canReach = false;
        t.app.Riga[3] = QStringLiteral("1<->0<->proxy.lan<->anna<->");
        t.app.LeggiRigaImpostazioni();
        t.store->settle();
        // The store could not be read, so the password is unknown; it shows as empty, with one
        // message.
        QCOMPARE(t.app.ProxyPassword, QString());
        QCOMPARE(messages.shown.size(), 1);
        t.store->canReach = true;
        // With the store back, a save with the still-empty password leaves the stored value in
        // place.
        QVERIFY(t.app.ComandoSalva());
        t.store->settle();
        QCOMPARE(t.store->entries.value(proxy), QStringLiteral("secret"));

        // Another user of the same proxy has no password: the store keeps none for him.
        t.store->entries.insert({proxy.first, QStringLiteral("bruno")}, QStringLiteral("old"));
        // Switching to bruno with no password removes bruno's entry, while anna's stays.
        t.app.ProxyUserName = QStringLiteral("bruno");
        QVERIFY(t.app.ComandoSalva());
        t.store->settle();
        QVERIFY(!t.store->entries.contains({proxy.first, QStringLiteral("bruno")}));
        QCOMPARE(t.store->entries.value(proxy), QStringLiteral("secret"));

        // Back to anna with a typed password, that password replaces the stored one, and no
        // further message appears.
        t.app.ProxyUserName = proxy.second;
        t.app.ProxyPassword = QStringLiteral("new");
        QVERIFY(t.app.ComandoSalva());
        t.store->settle();
        QCOMPARE(t.store->entries.value(proxy), QStringLiteral("new"));
        QVERIFY(!t.app.passwordOnlyForThisRun());
        QVERIFY(t.app.passwordNotice().isEmpty());
        QCOMPARE(messages.shown.size(), 1);
    }

    // A save asks the store only to change what it holds, as read at the start or last
    // written: three saves in a row, counted once the start's requests are answered.
    void saveCallsTheStoreOnlyForAChange_data()
    {
        QTest::addColumn<QString>("stored"); // anna's at proxy.lan at the start; "-": none
        QTest::addColumn<QString>("start");  // "read", "unread" or "legacy" (an old file's S)
        QTest::addColumn<QString>("user");   // at the saves; user@server for another server
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("refuses");
        // Store requests made over the three saves.
        QTest::addColumn<int>("calls");
        QTest::addColumn<QStringList>("entries"); // user[@server]=password, after the saves
        const QString none = QStringLiteral("-");
        const QString anna = QStringLiteral("anna");
        const QString bruno = QStringLiteral("bruno");
        const QString read = QStringLiteral("read");
        const QString unread = QStringLiteral("unread");
        // Saving what the store already holds, or nothing where nothing is held, makes no request.
        QTest::newRow("no password, none stored")
            << none << read << anna << "" << false << 0 << QStringList();
        QTest::newRow("no password, an empty one stored")
            << "" << read << anna << "" << false << 0 << QStringList{"anna="};
        QTest::newRow("the stored password")
            << "P" << read << anna << "P" << false << 0 << QStringList{"anna=P"};
        // A change is written by the first save; the two saves after it find the store matching,
        // so the count is 1.
        QTest::newRow("a first password")
            << none << read << anna << "Q" << false << 1 << QStringList{"anna=Q"};
        QTest::newRow("another password")
            << "P" << read << anna << "Q" << false << 1 << QStringList{"anna=Q"};
        // Clearing the password is a change: one removal, and the entry goes.
        QTest::newRow("the password cleared")
            << "P" << read << anna << "" << false << 1 << QStringList();
        // An unread start with no password typed makes no request and keeps the stored P.
        QTest::newRow("unread at the start, no password")
            << "P" << unread << anna << "" << false << 0 << QStringList{"anna=P"};
        QTest::newRow("unread at the start, a password typed")
            << "P" << unread << anna << "Q" << false << 1 << QStringList{"anna=Q"};
        // Still the old one in the store: each save tries again.
        QTest::newRow("a password the store refuses")
            << "P" << read << anna << "Q" << true << 3 << QStringList{"anna=P"};
        // Another user with no password still costs one call, a removal, and anna's entry stays.
        QTest::newRow("another user, no password: a removal is asked")
            << "P" << read << bruno << "" << false << 1 << QStringList{"anna=P"};
        QTest::newRow("another user, a password")
            << "P" << read << bruno << "Q" << false << 1 << QStringList{"anna=P", "bruno=Q"};
        // The same password under another user or server is still a new key, so one write.
        QTest::newRow("a new user, the same password")
            << "P" << read << bruno << "P" << false << 1 << QStringList{"anna=P", "bruno=P"};
        QTest::newRow("a new server, the same password")
            << "P" << read << "anna@proxy2.lan"
            << "P" << false << 1 << QStringList{"anna=P", "anna@proxy2.lan=P"};
        // The legacy S moves during the start's request, so the saves find it already stored and
        // make no call.
        QTest::newRow("an old file's password, moved at the start")
            << none << "legacy" << anna << "S" << false << 0 << QStringList{"anna=S"};
    }
    void saveCallsTheStoreOnlyForAChange()
    {
        QFETCH(QString, stored);
        QFETCH(QString, start);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, refuses);
        QFETCH(int, calls);
        QFETCH(QStringList, entries);
        TempApp t;
        FakeMessageBox messages;
        QVERIFY(t.app.LeggiDatabase());
        const QString server = QStringLiteral("proxy.lan");
        // "-" means no entry; an empty string stores an empty password.
        if (stored != QLatin1String("-"))
            t.store->entries.insert({server, QStringLiteral("anna")}, stored);
        // Only "unread" starts with the store unreachable.
        t.store->canReach = start != QLatin1String("unread");
        t.app.Riga[3] = QStringLiteral("1<->0<->proxy.lan<->anna<->");
        if (start == QLatin1String("legacy"))
            t.app.Riga[3] += QStringLiteral("Uw=="); // "S"
        t.app.LeggiRigaImpostazioni();
        t.store->settle();
        // The start's one request: the read, or the old file's password moved, and the file
        // then rewritten without it asks nothing more.
        QCOMPARE(t.store->calls, 1);
        t.store->canReach = true;
        t.store->refusesWrites = refuses;
        // The counter is zeroed after the start, so only the saves are counted, with the store now
        // reachable and refusing writes when the row says so.
        t.store->calls = 0;
        t.app.ProxyServer = user.section(QLatin1Char('@'), 1);
        if (t.app.ProxyServer.isEmpty())
            t.app.ProxyServer = server;
        t.app.ProxyUserName = user.section(QLatin1Char('@'), 0, 0);
        t.app.ProxyPassword = password;
        // There are three saves, each settled before the next, so a refused write costs one call
        // per save: 3.
        for (int save = 0; save < 3; ++save) {
            QVERIFY(t.app.ComandoSalva());
            t.store->settle();
        }
        QCOMPARE(t.store->calls, calls);
        QStringList held;
        // Each entry is written as the user, then @server only when the server is not proxy.lan,
        // then =password, in the store's iteration order, to compare with the expected list.
        for (auto it = t.store->entries.cbegin(); it != t.store->entries.cend(); ++it) {
            const QString where =
                it.key().first == server ? QString() : QLatin1Char('@') + it.key().first;
            held << it.key().second + where + QLatin1Char('=') + it.value();
        }
        QCOMPARE(held, entries);
    }
};

VANTOR_TEST(TestSettingsLine)
#include "test_settings_line.moc"
