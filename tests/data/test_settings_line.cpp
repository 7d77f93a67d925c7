#include "data/settings_line.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QTest>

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
        QTest::newRow("default") << "1<->0<->" << 1 << 0.0 << ""
                                 << "";
        QTest::newRow("half hour west")
            << "3<->-5.5<->proxy.lan:8080<->anna<->" << 3 << -19800.0 << "proxy.lan:8080"
            << "anna";
        QTest::newRow("sixth field ignored")
            << "3<->-5.5<->proxy.lan:8080<->anna<-><->extra" << 3 << -19800.0 << "proxy.lan:8080"
            << "anna";
        QTest::newRow("group out of range") << "9<->2<->" << 1 << 7200.0 << ""
                                            << "";
        QTest::newRow("group zero") << "0<->2<->" << 1 << 7200.0 << ""
                                    << "";
        QTest::newRow("fractional group") << "2.7<->1<->" << 2 << 3600.0 << ""
                                          << "";
        QTest::newRow("empty line") << "" << 1 << 0.0 << ""
                                    << "";
        QTest::newRow("no number in difference") << "4<->abc<->" << 4 << 0.0 << ""
                                                 << "";
        QTest::newRow("difference with trailing text") << "4<->5.5h<->" << 4 << 19800.0 << ""
                                                       << "";
    }
    void parse()
    {
        QFETCH(QString, line);
        const SettingsLine s = parseSettingsLine(line);
        QTEST(s.group, "group");
        QTEST(s.timeZoneSeconds, "seconds");
        QTEST(s.proxyServer, "server");
        QTEST(s.proxyUserName, "user");
        QVERIFY(s.legacyPassword.isEmpty());
    }

    void build_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("line");
        QTest::newRow("five fields, ends in separator") << 2 << -18000.0 << "proxy"
                                                        << "u"
                                                        << "2<->-5<->proxy<->u<->";
        QTest::newRow("half hours") << 1 << 19800.0 << ""
                                    << ""
                                    << "1<->5.5<-><-><->";
        QTest::newRow("no difference") << 4 << 0.0 << ""
                                       << ""
                                       << "4<->0<-><-><->";
        QTest::newRow("texts unchanged") << 1 << 0.0 << "h:1"
                                         << "a b<->c"
                                         << "1<->0<->h:1<->a b<->c<->";
    }
    void build()
    {
        QFETCH(int, group);
        QFETCH(double, seconds);
        QFETCH(QString, server);
        QFETCH(QString, user);
        QTEST(buildSettingsLine(group, seconds, server, user), "line");
    }

    void decimalText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("whole") << 2.0 << "2";
        QTest::newRow("negative") << -5.0 << "-5";
        QTest::newRow("half") << 5.5 << "5.5";
        QTest::newRow("quarter west") << -3.75 << "-3.75";
        QTest::newRow("large, no exponent") << 1e7 << "10000000";
    }
    void decimalText()
    {
        QFETCH(double, value);
        QTEST(::decimalText(value), "text");
    }

    void lineFields()
    {
        QCOMPARE(lineField(QStringLiteral("a<->b<->"), 1), QStringLiteral("a"));
        QCOMPARE(lineField(QStringLiteral("a<->b<->"), 2), QStringLiteral("b"));
        QCOMPARE(lineField(QStringLiteral("a<->b<->"), 3), QString());
        QCOMPARE(lineField(QStringLiteral("a<->b<->"), 7), QString());
    }

    // The application object's build and parse around the stored password.
    void readTakesPasswordFromStore()
    {
        TempApp t;
        t.store->entries.insert({QStringLiteral("proxy.lan"), QStringLiteral("anna")},
                                QStringLiteral("s3cret"));
        t.app.Riga[3] = QStringLiteral("3<->-5.5<->proxy.lan<->anna<->");
        t.app.LeggiRigaImpostazioni();
        QCOMPARE(t.app.GruppoAttivo, 3);
        QCOMPARE(t.app.TimeZoneSecondsDiff, -19800.0);
        QCOMPARE(t.app.ProxyPassword, QStringLiteral("s3cret"));
        QVERIFY(!t.app.PasswordOnlyForThisRun);
    }

    void noEntryGivesEmptyPassword()
    {
        TempApp t;
        t.app.Riga[3] = QStringLiteral("1<->0<->proxy.lan<->anna<->");
        t.app.LeggiRigaImpostazioni();
        QCOMPARE(t.app.ProxyPassword, QString());
        QVERIFY(!t.app.PasswordOnlyForThisRun);
    }

    void legacyPasswordMovesToStoreAndLeavesFile_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("password");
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
        QVERIFY(t.app.LeggiDatabase());
        t.app.Riga[3] = QStringLiteral("2<->1<->proxy.lan<->anna<->") + field;
        t.app.LeggiRigaImpostazioni();

        QCOMPARE(t.app.ProxyPassword, password);
        QCOMPARE(t.store->entries.value({QStringLiteral("proxy.lan"), QStringLiteral("anna")}),
                 password);
        QCOMPARE(t.app.Riga[3], QStringLiteral("2<->1<->proxy.lan<->anna<->"));
        const QByteArray file = t.fileBytes();
        QVERIFY(file.contains("2<->1<->proxy.lan<->anna<->\n"));
        QVERIFY(!file.contains(field.toLatin1()));
        QVERIFY(!t.app.DatiModificati);
    }

    void unreachableStoreKeepsLegacyPasswordForThisRun()
    {
        TempApp t;
        QVERIFY(t.app.LeggiDatabase());
        t.store->canReach = false;
        const QByteArray before = t.fileBytes();
        t.app.Riga[3] = QStringLiteral("1<->0<->proxy.lan<->anna<->c2VjcmV0");
        t.app.LeggiRigaImpostazioni();
        QCOMPARE(t.app.ProxyPassword, QStringLiteral("secret"));
        QVERIFY(t.app.PasswordOnlyForThisRun);
        QCOMPARE(t.app.Riga[3], QStringLiteral("1<->0<->proxy.lan<->anna<->"));
        QCOMPARE(t.fileBytes(), before);
    }

    void unreachableStoreOnRead()
    {
        TempApp t;
        t.store->canReach = false;
        t.app.Riga[3] = QStringLiteral("1<->0<->proxy.lan<->anna<->");
        t.app.LeggiRigaImpostazioni();
        QCOMPARE(t.app.ProxyPassword, QString());
        QVERIFY(t.app.PasswordOnlyForThisRun);
    }
};

VANTOR_TEST(TestSettingsLine)
#include "test_settings_line.moc"
