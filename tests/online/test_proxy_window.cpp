#include "online/finestra_proxy.h"
#include "platform/check_box.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/text_field.h"
#include "support/fake_message_box.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

namespace {

// An opened application with a proxy stored, and the proxy window made from it; the window
// goes with the fixture.
struct ProxyFixture
{
    TempApp temp;

    explicit ProxyFixture(const QString &server = {}, const QString &user = {},
                          const QString &password = {},
                          const QString &language = QStringLiteral("EN"))
        : temp(language)
    {
        temp.app.ProxyServer = server;
        temp.app.ProxyUserName = user;
        temp.app.ProxyPassword = password;
    }
    ~ProxyFixture()
    {
        destroyInstance<FinestraProxy>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    App &app() { return temp.app; }
    FinestraProxy &window() { return FinestraProxy::instance(); }
    TextField &field(const char *name) { return *window().find<TextField>(QLatin1String(name)); }
    CheckBox &box() { return *window().find<CheckBox>(QStringLiteral("ProxyChk")); }
    PushButton &button(const char *name) { return *window().find<PushButton>(QLatin1String(name)); }
    StaticText &label(const char *name) { return *window().find<StaticText>(QLatin1String(name)); }
    bool closed() const { return FinestraProxy::existing() == nullptr; }
    bool showActive()
    {
        window().show();
        QApplication::setActiveWindow(window().frame());
        return QTest::qWaitForWindowActive(window().frame());
    }
};

} // namespace

// The proxy settings window: what it shows on opening, what OK and Cancel keep, and what it
// refuses.
class TestProxyWindow : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheStoredSettings_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("userEnabled");
        QTest::addColumn<bool>("passwordEnabled");
        QTest::newRow("server, user and password") << "proxy.example.org:8080"
                                                   << "anna"
                                                   << "s3cret" << true << true << true;
        QTest::newRow("server only") << "proxy.example.org"
                                     << ""
                                     << "" << true << true << true;
        QTest::newRow("nothing stored") << ""
                                        << ""
                                        << "" << false << false << false;
        QTest::newRow("no server but a user name") << ""
                                                   << "anna"
                                                   << "" << false << true << false;
        QTest::newRow("no server but a password") << ""
                                                  << ""
                                                  << "pw" << false << false << true;
    }
    void opensOnTheStoredSettings()
    {
        QFETCH(QString, server);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, ticked);
        QFETCH(bool, userEnabled);
        QFETCH(bool, passwordEnabled);
        ProxyFixture f(server, user, password);
        QCOMPARE(f.box().value(), ticked);
        QCOMPARE(f.field("ProxyField").enabled(), ticked);
        QCOMPARE(f.field("ProxyField").text(), server);
        QCOMPARE(f.field("UsernameField").enabled(), userEnabled);
        QCOMPARE(f.field("UsernameField").text(), user);
        QCOMPARE(f.field("PasswordField").enabled(), passwordEnabled);
        QCOMPARE(f.field("PasswordField").text(), password);
        QVERIFY(f.button("BottoneSi").enabled());
        QVERIFY(!f.label("NoticeText").visible());
    }

    // Unticking empties and disables the three fields; App keeps its values until OK.
    void untickThenCancelKeepsTheSettings()
    {
        ProxyFixture f(QStringLiteral("proxy.example.org:8080"), QStringLiteral("anna"),
                       QStringLiteral("s3cret"));
        f.box().setValue(false);
        for (const char *name : {"ProxyField", "UsernameField", "PasswordField"}) {
            QVERIFY(!f.field(name).enabled());
            QVERIFY(f.field(name).text().isEmpty());
        }
        f.button("BottoneAnnulla").push();
        QVERIFY(f.closed());
        QCOMPARE(f.app().ProxyServer, QStringLiteral("proxy.example.org:8080"));
        QCOMPARE(f.app().ProxyUserName, QStringLiteral("anna"));
        QCOMPARE(f.app().ProxyPassword, QStringLiteral("s3cret"));
        QVERIFY(!f.app().DatiModificati);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A fresh window shows them again.
        QVERIFY(f.box().value());
        QCOMPARE(f.field("UsernameField").text(), QStringLiteral("anna"));
    }

    void untickThenOkTurnsTheProxyOff()
    {
        ProxyFixture f(QStringLiteral("proxy.example.org:8080"), QStringLiteral("anna"),
                       QStringLiteral("s3cret"));
        f.box().setValue(false);
        f.box().setValue(true);
        for (const char *name : {"ProxyField", "UsernameField", "PasswordField"}) {
            QVERIFY(f.field(name).enabled());
            QVERIFY(f.field(name).text().isEmpty());
        }
        f.button("BottoneSi").push();
        QVERIFY(f.closed());
        QVERIFY(f.app().ProxyServer.isEmpty());
        QVERIFY(f.app().ProxyUserName.isEmpty());
        QVERIFY(f.app().ProxyPassword.isEmpty());
        QVERIFY(f.app().DatiModificati);
    }

    void okWithNoChangeStillMarksTheData()
    {
        ProxyFixture f(QStringLiteral(" proxy:abc "), QStringLiteral("anna"), QString());
        f.button("BottoneSi").push();
        QCOMPARE(f.app().ProxyServer, QStringLiteral(" proxy:abc "));
        QCOMPARE(f.app().ProxyUserName, QStringLiteral("anna"));
        QVERIFY(f.app().DatiModificati);
    }

    // Typed settings reach App exactly as typed; the password never reaches the settings line.
    void okStoresWhatWasTyped()
    {
        ProxyFixture f;
        f.box().setValue(true);
        QTest::keyClicks(f.field("ProxyField").lineEdit(),
                         QStringLiteral("proxy.example.org:3128"));
        QTest::keyClicks(f.field("UsernameField").lineEdit(), QStringLiteral("anna"));
        QTest::keyClicks(f.field("PasswordField").lineEdit(), QStringLiteral("p<->w"));
        f.button("BottoneSi").push();
        QCOMPARE(f.app().ProxyServer, QStringLiteral("proxy.example.org:3128"));
        QCOMPARE(f.app().ProxyPassword, QStringLiteral("p<->w"));
        QVERIFY(f.app().ComandoSalva());
        QVERIFY(!f.temp.fileBytes().contains("p<->w"));
        QCOMPARE(f.temp.store->entries.value(
                     {QStringLiteral("proxy.example.org:3128"), QStringLiteral("anna")}),
                 QStringLiteral("p<->w"));
    }

    void englishTexts()
    {
        ProxyFixture f;
        QCOMPARE(f.window().title(), QStringLiteral("Proxy Settings...:"));
        QCOMPARE(f.label("Messaggio").text(),
                 QStringLiteral("If you connect to the internet using a proxy server, insert its "
                                "address, port and if required, your username ad password."));
        QVERIFY(f.label("StaticText1").text().startsWith(QLatin1String("Example: ")));
        QVERIFY(f.label("StaticText1").text().endsWith(QLatin1String(":7045")));
        QCOMPARE(f.label("StaticText2").text(), QStringLiteral("Username:"));
        QCOMPARE(f.label("StaticText3").text(), QStringLiteral("Password:"));
        QCOMPARE(f.label("StaticText4").text(), QStringLiteral("Address:"));
        QCOMPARE(f.box().caption(), QStringLiteral("Use Proxy:"));
        QCOMPARE(f.button("BottoneAnnulla").caption(), QStringLiteral("Cancel"));
        QCOMPARE(f.button("BottoneSi").caption(), QStringLiteral("OK"));
        QVERIFY(f.field("PasswordField").password());
        QVERIFY(!f.field("UsernameField").password());
    }

    void italianTexts()
    {
        ProxyFixture f({}, {}, {}, QStringLiteral("IT"));
        QCOMPARE(f.window().title(), QStringLiteral("Impostazioni Proxy..."));
        QVERIFY(f.label("StaticText1").text().startsWith(QLatin1String("Esempio: ")));
        QCOMPARE(f.label("StaticText2").text(), QStringLiteral("Utente:"));
        QCOMPARE(f.label("StaticText4").text(), QStringLiteral("Indirizzo:"));
        QCOMPARE(f.box().caption(), QStringLiteral("Usa Proxy:"));
        QCOMPARE(f.button("BottoneAnnulla").caption(), QStringLiteral("Annulla"));
    }

    // The settings line cannot hold its separator, a line break or another control character:
    // OK stays disabled while the server or the user name holds one, and the window says why.
    void refusesWhatTheSettingsLineCannotHold_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("separator in the server") << "ProxyField"
                                                 << "proxy<->8080";
        QTest::newRow("line feed in the server") << "ProxyField"
                                                 << "proxy\n:8080";
        QTest::newRow("carriage return in the server") << "ProxyField"
                                                       << "proxy\r";
        QTest::newRow("separator in the user name") << "UsernameField"
                                                    << "an<->na";
        QTest::newRow("line feed in the user name") << "UsernameField"
                                                    << "an\nna";
        QTest::newRow("carriage return in the user name") << "UsernameField"
                                                          << "\ranna";
        QTest::newRow("NUL in the server")
            << "ProxyField" << QStringLiteral("proxy") + QChar(0) + "lan";
        QTest::newRow("NUL in the user name") << "UsernameField" << QString(QChar(0)) + "anna";
        QTest::newRow("tab in the server") << "ProxyField"
                                           << "proxy\t:8080";
        QTest::newRow("escape in the user name") << "UsernameField"
                                                 << "an\x1bna";
        QTest::newRow("unit separator in the server") << "ProxyField"
                                                      << "proxy\x1f";
    }
    void refusesWhatTheSettingsLineCannotHold()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        ProxyFixture f(QStringLiteral("proxy.example.org"), QStringLiteral("anna"),
                       QStringLiteral("pw"));
        auto *edit = f.window().find<TextField>(field);
        edit->setText(text);
        QVERIFY(!f.button("BottoneSi").enabled());
        QVERIFY(f.label("NoticeText").visible());
        QCOMPARE(f.label("NoticeText").text(),
                 QStringLiteral("The address and the user name cannot hold \"<->\", a line "
                                "break or another control character."));
        f.window().BottoneSi_Action(f.button("BottoneSi"));
        QVERIFY(!f.closed());
        QCOMPARE(f.app().ProxyServer, QStringLiteral("proxy.example.org"));
        QVERIFY(!f.app().DatiModificati);

        edit->setText(QStringLiteral("fine"));
        QVERIFY(f.button("BottoneSi").enabled());
        QVERIFY(!f.label("NoticeText").visible());
    }

    void aPasswordMayHoldAnything()
    {
        ProxyFixture f(QStringLiteral("proxy.example.org"), QStringLiteral("anna"), QString());
        f.field("PasswordField").setText(QStringLiteral("a<->b\nc\r"));
        QVERIFY(f.button("BottoneSi").enabled());
        f.button("BottoneSi").push();
        QCOMPARE(f.app().ProxyPassword, QStringLiteral("a<->b\nc\r"));
    }

    // The password shows masked, and neither copying nor cutting takes it out of the field.
    void passwordCannotBeCopied()
    {
        ProxyFixture f(QStringLiteral("proxy.example.org"), QStringLiteral("anna"),
                       QStringLiteral("s3cret"));
        QVERIFY(f.showActive());
        QClipboard *clipboard = QApplication::clipboard();
        const auto copyOut = [&](const char *name) {
            clipboard->setText(QStringLiteral("before"));
            QLineEdit *edit = f.field(name).lineEdit();
            edit->setFocus();
            edit->selectAll();
            QTest::keySequence(edit, QKeySequence::Copy);
            QTest::keySequence(edit, QKeySequence::Cut);
            return clipboard->text();
        };
        QCOMPARE(f.field("PasswordField").lineEdit()->displayText().size(), 6);
        QCOMPARE(copyOut("UsernameField"), QStringLiteral("anna"));
        QCOMPARE(copyOut("PasswordField"), QStringLiteral("before"));
        QVERIFY(!f.field("PasswordField").lineEdit()->displayText().contains(QLatin1String("s3")));
    }

    // Unticked, the three fields are disabled and look it: the look's disabled ground, not the
    // white of a field that can be typed in.
    void disabledFieldsLookDisabled()
    {
        ProxyFixture f;
        QVERIFY(f.showActive());
        QVERIFY(!f.box().value());
        const QColor disabledGround =
            QApplication::palette().color(QPalette::Disabled, QPalette::Base);
        QImage disabled[3];
        const char *const names[] = {"ProxyField", "UsernameField", "PasswordField"};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!f.field(names[i]).enabled());
            disabled[i] = f.field(names[i]).widget()->grab().toImage();
            const QPoint middle = disabled[i].rect().center();
            QCOMPARE(disabled[i].pixelColor(middle), disabledGround);
        }
        f.box().setValue(true);
        for (int i = 0; i < 3; ++i) {
            const QImage enabled = f.field(names[i]).widget()->grab().toImage();
            QCOMPARE(enabled.pixelColor(enabled.rect().center()), QColor(Qt::white));
            QVERIFY(enabled != disabled[i]);
        }
    }

    void returnPressesOkAndEscapeDoesNothing()
    {
        ProxyFixture f(QStringLiteral("proxy.example.org"), QString(), QString());
        QVERIFY(f.showActive());
        QTest::keyClick(f.window().frame(), Qt::Key_Escape);
        QVERIFY(!f.closed());
        QVERIFY(!f.app().DatiModificati);
        QTest::keyClick(f.window().frame(), Qt::Key_Return);
        QVERIFY(f.closed());
        QVERIFY(f.app().DatiModificati);
    }

    void hasNoCloseBox()
    {
        ProxyFixture f;
        QVERIFY(!(f.window().frame()->windowFlags() & Qt::WindowCloseButtonHint));
    }

    // A password kept for this run only, as a store that cannot be reached or that refused it
    // leaves it: the window says so, and why, before the user types one.
    void saysWhenThePasswordLastsThisRunOnly_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("notice");
        QTest::newRow("out of reach")
            << "EN" << false
            << "The desktop's password store cannot be reached: the password is kept for this "
               "run only.";
        QTest::newRow("refused")
            << "EN" << true
            << "The desktop's password store did not take the proxy password: the password is "
               "kept for this run only.";
        QTest::newRow("Italian, out of reach")
            << "IT" << false
            << "L'archivio delle password del desktop non risponde: la password vale solo per "
               "questa sessione.";
        QTest::newRow("Italian, refused")
            << "IT" << true
            << "L'archivio delle password del desktop ha rifiutato la password: la password "
               "vale solo per questa sessione.";
    }
    void saysWhenThePasswordLastsThisRunOnly()
    {
        QFETCH(QString, language);
        QFETCH(bool, reachable);
        QFETCH(QString, notice);
        ProxyFixture f(QStringLiteral("proxy.example.org"), QStringLiteral("anna"), QString(),
                       language);
        f.temp.store->canReach = reachable;
        f.app().PasswordOnlyForThisRun = true;
        QVERIFY(f.label("NoticeText").visible());
        QCOMPARE(f.label("NoticeText").text(), notice);
        QVERIFY(f.button("BottoneSi").enabled());
        // Drawn whole in its place, not cut at the bottom.
        QVERIFY(f.showActive());
        const QWidget *shown = f.label("NoticeText").widget();
        QVERIFY2(shown->heightForWidth(shown->width()) <= shown->height(),
                 qPrintable(QString::number(shown->heightForWidth(shown->width()))));
    }

    // A password the store does not take lasts this run only: the save says so once, and the
    // results and the other settings are saved as ever.
    void saveSaysOnceThatTheStoreRefusedThePassword_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("message");
        const QString english =
            QStringLiteral("The desktop's password store did not take the proxy password: the "
                           "password is kept for this run only. The results and the other "
                           "settings are saved.");
        QTest::newRow("the store refuses the write") << "EN" << true << english;
        QTest::newRow("the store cannot be reached") << "EN" << false << english;
        QTest::newRow("Italian")
            << "IT" << true
            << QStringLiteral("L'archivio delle password del desktop non ha accettato la "
                              "password del proxy: la password vale solo per questa sessione. I "
                              "risultati e le altre impostazioni sono stati registrati.");
    }
    void saveSaysOnceThatTheStoreRefusedThePassword()
    {
        QFETCH(QString, language);
        QFETCH(bool, reachable);
        QFETCH(QString, message);
        ProxyFixture f({}, {}, {}, language);
        FakeMessageBox messages;
        App &a = f.app();
        QVERIFY(a.LeggiDatabase());
        a.GruppoAttivo = 2;
        a.TimeZoneSecondsDiff = 7200;
        a.Riga[8] = QStringLiteral("3");
        f.temp.store->refusesWrites = true;
        f.temp.store->canReach = reachable;
        const auto okWith = [&f](const QString &password) {
            f.box().setValue(true);
            f.field("ProxyField").setText(QStringLiteral("proxy.example.org:3128"));
            f.field("UsernameField").setText(QStringLiteral("anna"));
            f.field("PasswordField").setText(password);
            f.button("BottoneSi").push();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        const auto fileLine = [&f](int line) {
            return f.temp.fileBytes().split('\n').at(line - 1);
        };
        okWith(QStringLiteral("s3cret"));
        a._SaveDatabase_Action();
        QCOMPARE(messages.shown, QStringList{message});
        QCOMPARE(fileLine(3), QByteArray("2<->2<->proxy.example.org:3128<->anna<->"));
        QCOMPARE(fileLine(8), QByteArray("3"));
        QVERIFY(!a.DatiModificati);
        QVERIFY(f.temp.store->entries.isEmpty());
        QCOMPARE(a.ProxyPassword, QStringLiteral("s3cret"));

        // The same password refused again is not told of again: the window still says it.
        a.Riga[8] = QStringLiteral("4");
        a.DatiModificati = true;
        a._SaveDatabase_Action();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(fileLine(8), QByteArray("4"));
        QVERIFY(f.label("NoticeText").visible());

        // Another password is.
        okWith(QStringLiteral("other"));
        a._SaveDatabase_Action();
        QCOMPARE(messages.shown, (QStringList{message, message}));

        // Once the store has taken a password, the last one told of, refused again, is told
        // again.
        f.temp.store->refusesWrites = false;
        f.temp.store->canReach = true;
        okWith(QStringLiteral("taken"));
        a._SaveDatabase_Action();
        QCOMPARE(f.temp.store->entries.value({"proxy.example.org:3128", "anna"}), "taken");
        f.temp.store->refusesWrites = true;
        f.temp.store->canReach = reachable;
        okWith(QStringLiteral("other"));
        a._SaveDatabase_Action();
        QCOMPARE(messages.shown, (QStringList{message, message, message}));
    }

    // A save loses nothing when the store takes the password or there is none to keep.
    void saveSaysNothingOfAPasswordNotLost_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("refused");
        QTest::newRow("the store takes it") << "proxy.lan"
                                            << "s3cret" << false;
        QTest::newRow("no password") << "proxy.lan"
                                     << "" << true;
        QTest::newRow("no proxy") << ""
                                  << "s3cret" << true;
    }
    void saveSaysNothingOfAPasswordNotLost()
    {
        QFETCH(QString, server);
        QFETCH(QString, password);
        QFETCH(bool, refused);
        ProxyFixture f(server, QStringLiteral("anna"), password);
        FakeMessageBox messages;
        f.temp.store->refusesWrites = refused;
        f.app().DatiModificati = true;
        f.app()._SaveDatabase_Action();
        QVERIFY(!f.app().DatiModificati);
        QCOMPARE(messages.shown, QStringList());
        QVERIFY(f.app().lastSaveNotice().isEmpty());
    }
};

VANTOR_TEST(TestProxyWindow)
#include "test_proxy_window.moc"
