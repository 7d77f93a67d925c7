// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
#include <algorithm>
#include <numeric>

namespace {

// An opened application with a proxy stored, and the proxy window made from it; the window
// goes with the fixture.
struct ProxyFixture
{
    // Holds the application under test, built for the language given; app() and the password store
    // are reached through this member.
    TempApp temp;

    // The proxy fields are set on App before any window exists, so the window that instance()
    // builds on first use opens on these values.
    explicit ProxyFixture(const QString &server = {}, const QString &user = {},
                          const QString &password = {},
                          const QString &language = QStringLiteral("EN"))
        : temp(language)
    {
        temp.app.ProxyServer = server;
        temp.app.ProxyUserName = user;
        temp.app.ProxyPassword = password;
    }
    // Destroys the window instance, then runs pending deferred deletions, so that no window, or
    // window awaiting deletion, is carried into the next test.
    ~ProxyFixture()
    {
        destroyInstance<FinestraProxy>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    App &app() { return temp.app; }
    FinestraProxy &window() { return FinestraProxy::instance(); }
    // The name must match a control of the window, because the lookup's result is dereferenced at
    // once; field, box, button and label all work this way.
    TextField &field(const char *name) { return *window().find<TextField>(QLatin1String(name)); }
    CheckBox &box() { return *window().find<CheckBox>(QStringLiteral("ProxyChk")); }
    PushButton &button(const char *name) { return *window().find<PushButton>(QLatin1String(name)); }
    StaticText &label(const char *name) { return *window().find<StaticText>(QLatin1String(name)); }
    // True once the window instance is gone; pressing OK or Cancel brings this about in the tests
    // below.
    bool closed() const { return FinestraProxy::existing() == nullptr; }
    // Shows the frame, makes it the active window and waits for activation. Key clicks, clipboard
    // shortcuts and grabs depend on this. The result of the wait is returned so that callers can
    // QVERIFY it.
    bool showActive()
    {
        window().show();
        QApplication::setActiveWindow(window().frame());
        return QTest::qWaitForWindowActive(window().frame());
    }
};

// A store that decides each request when it is asked and carries it out then, in the order
// asked, as the desktop's does, while its answers come whenever the test lets them, in any
// order. outcomes: carried out (true) or refused, request by request.
class DecidedStore : public CredentialStore
{
public:
    // Keyed by (server, account); holds what the store holds at each moment, because writes and
    // removals change it when they are requested, not when they are answered.
    QMap<QPair<QString, QString>, QString> entries;
    // One entry per request, in the order the requests come: true means the request is carried
    // out, false that it is refused. A request past the end of the list is carried out.
    QList<bool> outcomes;
    // One deferred callback per request, appended in the order of the requests; the test calls
    // them in any order it likes.
    QList<std::function<void()>> answers;

    // The outcome and the text are fixed now, from the entries as they are at request time, so a
    // late answer reports what the store held when it was asked.
    void read(const QString &server, const QString &account, Answer answer) override
    {
        StoreAnswer outcome = StoreAnswer::Refused;
        QString text;
        if (next()) {
            const auto it = entries.constFind({server, account});
            outcome = it == entries.cend() ? StoreAnswer::NotFound : StoreAnswer::Done;
            text = it == entries.cend() ? QString() : *it;
        }
        // The outcome and the text are captured by value, so a later change to the entries does
        // not alter this answer.
        answers << [answer, outcome, text] { answer(outcome, text); };
    }
    // Carries the write out at once when its outcome allows; the stored callback only reports Done
    // or Refused.
    void write(const QString &server, const QString &account, const QString &password,
               Answer answer) override
    {
        const bool done = next();
        if (done)
            entries.insert({server, account}, password);
        answers << [answer, done] { answer(done ? StoreAnswer::Done : StoreAnswer::Refused, {}); };
    }
    // A carried-out removal answers Done if an entry was there and NotFound if none was; a refused
    // one leaves the entries as they are.
    void remove(const QString &server, const QString &account, Answer answer) override
    {
        StoreAnswer outcome = StoreAnswer::Refused;
        if (next())
            outcome = entries.remove({server, account}) ? StoreAnswer::Done : StoreAnswer::NotFound;
        answers << [answer, outcome] { answer(outcome, {}); };
    }

private:
    // answers.size() counts the requests made so far, so it indexes this request's outcome. With
    // outcomes {true, false}, the first request is carried out, the second is refused, and the
    // third and any later one are carried out by default.
    bool next() const { return outcomes.value(answers.size(), true); }
};

// Calls a check with each message as it is shown.
struct CheckedMessages : MessageBox
{
    // Must be set before any message is shown, because inform calls it unguarded.
    std::function<void(const QString &)> check;
    QStringList shown;
    // Installs itself as the message box for as long as it lives, and the destructor removes it
    // again; every message the checks depend on must come within that lifetime.
    CheckedMessages() { MessageBox::install(this); }
    ~CheckedMessages() override { MessageBox::install(nullptr); }
    void inform(QWidget *, const QString &text) override
    {
        shown << text;
        check(text);
    }
    // Records the question and always answers no; questions are not passed to the check.
    bool askYesNo(QWidget *, const QString &text) override
    {
        shown << text;
        return false;
    }
};

} // namespace

// The proxy settings window: what it shows on opening, what OK and Cancel keep, and what it
// refuses.
class TestProxyWindow : public QObject
{
    Q_OBJECT

private slots:
    // The box is ticked exactly when a server is stored. The user and password fields are each
    // enabled when they hold text, even with no server, as the last two rows show.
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
    // The window is built by the first f.box() below, after the fixture has set App, so it
    // reflects the stored values.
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
        // With valid stored values, OK is enabled and the notice label stays hidden.
        QVERIFY(f.button("BottoneSi").enabled());
        QVERIFY(!f.label("NoticeText").visible());
    }

    // Unticking empties and disables the three fields; App keeps its values until OK.
    void untickThenCancelKeepsTheSettings()
    {
        ProxyFixture f(QStringLiteral("proxy.example.org:8080"), QStringLiteral("anna"),
                       QStringLiteral("s3cret"));
        // Unticking clears the fields in the window only; App is left untouched until OK.
        f.box().setValue(false);
        for (const char *name : {"ProxyField", "UsernameField", "PasswordField"}) {
            QVERIFY(!f.field(name).enabled());
            QVERIFY(f.field(name).text().isEmpty());
        }
        // Cancel closes the window without writing anything back, so App keeps its values and
        // DatiModificati stays false.
        f.button("BottoneAnnulla").push();
        QVERIFY(f.closed());
        QCOMPARE(f.app().ProxyServer, QStringLiteral("proxy.example.org:8080"));
        QCOMPARE(f.app().ProxyUserName, QStringLiteral("anna"));
        QCOMPARE(f.app().ProxyPassword, QStringLiteral("s3cret"));
        QVERIFY(!f.app().DatiModificati);
        // Deletes the closed window now, so that f.box() below builds a new one from App rather
        // than reaching the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A fresh window shows them again.
        QVERIFY(f.box().value());
        QCOMPARE(f.field("UsernameField").text(), QStringLiteral("anna"));
    }

    // Ticking the box again enables the fields but does not bring back the text that unticking
    // cleared, so OK then stores three empty values.
    void untickThenOkTurnsTheProxyOff()
    {
        ProxyFixture f(QStringLiteral("proxy.example.org:8080"), QStringLiteral("anna"),
                       QStringLiteral("s3cret"));
        // Untick and tick again in sequence, to check that the text is lost once the box is
        // unticked.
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
        // Storing empty values still counts as a change that needs saving.
        QVERIFY(f.app().DatiModificati);
    }

    // The server with spaces and a port in letters passes through OK unchanged: no trimming and no
    // parsing happen on confirmation. DatiModificati is set even though nothing was edited.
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
        // The box is ticked first because the fields are disabled while it is unticked, and a
        // disabled field takes no typed text.
        f.box().setValue(true);
        QTest::keyClicks(f.field("ProxyField").lineEdit(),
                         QStringLiteral("proxy.example.org:3128"));
        QTest::keyClicks(f.field("UsernameField").lineEdit(), QStringLiteral("anna"));
        // The password holds the settings-line separator; that is allowed, because the password is
        // kept out of that line.
        QTest::keyClicks(f.field("PasswordField").lineEdit(), QStringLiteral("p<->w"));
        f.button("BottoneSi").push();
        QCOMPARE(f.app().ProxyServer, QStringLiteral("proxy.example.org:3128"));
        QCOMPARE(f.app().ProxyPassword, QStringLiteral("p<->w"));
        // ComandoSalva writes the data file; settle then delivers the store's pending answer, so
        // the entry can be checked.
        QVERIFY(f.app().ComandoSalva());
        f.temp.store->settle();
        // The written file must not contain the password anywhere; it is found only in the store,
        // under the server and user that were typed.
        QVERIFY(!f.temp.fileBytes().contains("p<->w"));
        QCOMPARE(f.temp.store->entries.value(
                     {QStringLiteral("proxy.example.org:3128"), QStringLiteral("anna")}),
                 QStringLiteral("p<->w"));
    }

    // The fixture's default language is EN, so every caption below is the English one.
    void englishTexts()
    {
        ProxyFixture f;
        QCOMPARE(f.window().title(), QStringLiteral("Proxy Settings...:"));
        QCOMPARE(f.label("Messaggio").text(),
                 QStringLiteral("If you connect to the internet using a proxy server, insert its "
                                "address, port and if required, your username ad password."));
        // Only the start and the end of the example line are checked: "Example: " and the ":7045"
        // port.
        QVERIFY(f.label("StaticText1").text().startsWith(QLatin1String("Example: ")));
        QVERIFY(f.label("StaticText1").text().endsWith(QLatin1String(":7045")));
        QCOMPARE(f.label("StaticText2").text(), QStringLiteral("Username:"));
        QCOMPARE(f.label("StaticText3").text(), QStringLiteral("Password:"));
        QCOMPARE(f.label("StaticText4").text(), QStringLiteral("Address:"));
        QCOMPARE(f.box().caption(), QStringLiteral("Use Proxy:"));
        QCOMPARE(f.button("BottoneAnnulla").caption(), QStringLiteral("Cancel"));
        QCOMPARE(f.button("BottoneSi").caption(), QStringLiteral("OK"));
        // Only the password field is masked; the user name shows as typed.
        QVERIFY(f.field("PasswordField").password());
        QVERIFY(!f.field("UsernameField").password());
    }

    // The language is fixed when the fixture is made, so the window is built with the Italian
    // texts from the start.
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
        // QChar(0) is appended, because a NUL inside a string literal would end the literal there.
        QTest::newRow("NUL in the server")
            << "ProxyField" << QStringLiteral("proxy") + QChar(0) + "lan";
        QTest::newRow("NUL in the user name") << "UsernameField" << QString(QChar(0)) + "anna";
        QTest::newRow("tab in the server") << "ProxyField"
                                           << "proxy\t:8080";
        // ESC and, in the next row, 0x1f cover control characters other than line breaks and NUL.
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
        // The field to edit comes from the data row, either the server or the user name; both are
        // checked the same way.
        auto *edit = f.window().find<TextField>(field);
        // setText alone triggers the check: the window re-validates on each change of text, with
        // no confirmation needed.
        edit->setText(text);
        QVERIFY(!f.button("BottoneSi").enabled());
        QVERIFY(f.label("NoticeText").visible());
        QCOMPARE(f.label("NoticeText").text(),
                 QStringLiteral("The address and the user name cannot hold \"<->\", a line "
                                "break or another control character."));
        // Calling the action directly, past the disabled button, shows that OK itself refuses as
        // well: the window stays open, App keeps the stored server, and nothing is marked as
        // changed.
        f.window().BottoneSi_Action(f.button("BottoneSi"));
        QVERIFY(!f.closed());
        QCOMPARE(f.app().ProxyServer, QStringLiteral("proxy.example.org"));
        QVERIFY(!f.app().DatiModificati);

        // Valid text re-enables OK and hides the notice again, so the refusal lasts only while the
        // bad text is in the field.
        edit->setText(QStringLiteral("fine"));
        QVERIFY(f.button("BottoneSi").enabled());
        QVERIFY(!f.label("NoticeText").visible());
    }

    // The password never goes on the settings line, so the separator, LF and CR are all allowed,
    // and App keeps them exactly as typed.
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
        // The window must be active for the key sequences to reach the line edits.
        QVERIFY(f.showActive());
        QClipboard *clipboard = QApplication::clipboard();
        // Puts "before" on the clipboard first, then selects everything and sends Copy and then
        // Cut; if the clipboard still reads "before", neither shortcut took the text out.
        const auto copyOut = [&](const char *name) {
            clipboard->setText(QStringLiteral("before"));
            QLineEdit *edit = f.field(name).lineEdit();
            edit->setFocus();
            edit->selectAll();
            QTest::keySequence(edit, QKeySequence::Copy);
            QTest::keySequence(edit, QKeySequence::Cut);
            return clipboard->text();
        };
        // Six mask characters are shown for the six characters of the stored password.
        QCOMPARE(f.field("PasswordField").lineEdit()->displayText().size(), 6);
        // The user name copies normally, which shows that the helper works; only the password
        // field holds its text back.
        QCOMPARE(copyOut("UsernameField"), QStringLiteral("anna"));
        QCOMPARE(copyOut("PasswordField"), QStringLiteral("before"));
        // After the Cut attempt, the display still shows only mask characters and none of the
        // password.
        QVERIFY(!f.field("PasswordField").lineEdit()->displayText().contains(QLatin1String("s3")));
    }

    // Unticked, the three fields are disabled and look it: the look's disabled ground, not the
    // white of a field that can be typed in.
    void disabledFieldsLookDisabled()
    {
        ProxyFixture f;
        QVERIFY(f.showActive());
        // No server was stored, so the box opens unticked and all three fields are disabled.
        QVERIFY(!f.box().value());
        // The expected ground comes from the application palette's disabled Base colour, not from
        // a fixed colour.
        const QColor disabledGround =
            QApplication::palette().color(QPalette::Disabled, QPalette::Base);
        QImage disabled[3];
        const char *const names[] = {"ProxyField", "UsernameField", "PasswordField"};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!f.field(names[i]).enabled());
            // The centre pixel of a grabbed field is taken as its ground, away from the border.
            disabled[i] = f.field(names[i]).widget()->grab().toImage();
            const QPoint middle = disabled[i].rect().center();
            QCOMPARE(disabled[i].pixelColor(middle), disabledGround);
        }
        f.box().setValue(true);
        for (int i = 0; i < 3; ++i) {
            const QImage enabled = f.field(names[i]).widget()->grab().toImage();
            // Once ticked, each field is drawn on white, and its image differs from the disabled
            // one.
            QCOMPARE(enabled.pixelColor(enabled.rect().center()), QColor(Qt::white));
            QVERIFY(enabled != disabled[i]);
        }
    }

    // Escape is ignored, so the window stays open with nothing marked. Return acts as OK: the
    // window closes and the data is marked changed.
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

    // Return goes to the button with the focus: OK when the window opens, and after a field
    // was edited; Cancel once the focus is on it, which keeps what was stored.
    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("focus");  // where the focus is moved to; empty: left alone
        QTest::addColumn<QString>("server"); // stored afterwards
        QTest::addColumn<bool>("unsaved");
        // The expected server follows from the button that takes Return: OK stores the edited
        // proxy.lan:8080, while Cancel keeps the stored proxy.example.org and leaves nothing
        // unsaved.
        QTest::newRow("as the window opens: OK") << ""
                                                 << "proxy.lan:8080" << true;
        QTest::newRow("in the server field: OK") << "ProxyField"
                                                 << "proxy.lan:8080" << true;
        QTest::newRow("on Cancel: Cancel") << "BottoneAnnulla"
                                           << "proxy.example.org" << false;
        QTest::newRow("on OK: OK") << "BottoneSi"
                                   << "proxy.lan:8080" << true;
    }
    void returnPressesTheFocusedButton()
    {
        QFETCH(QString, focus);
        QFETCH(QString, server);
        QFETCH(bool, unsaved);
        ProxyFixture f(QStringLiteral("proxy.example.org"), QString(), QString());
        QVERIFY(f.showActive());
        // When the window opens, the focus is on OK.
        QCOMPARE(QApplication::focusWidget(), f.button("BottoneSi").widget());
        // setText does not move the focus, so only the setFocus below decides which control takes
        // Return.
        f.field("ProxyField").setText(QStringLiteral("proxy.lan:8080"));
        if (!focus.isEmpty())
            f.window().find(focus)->widget()->setFocus(Qt::TabFocusReason);
        // Focus given to the server field ends up on its inner line edit, so that edit is checked;
        // for the buttons, the focus widget is compared with the button's widget.
        if (focus == QLatin1String("ProxyField"))
            QVERIFY(f.field("ProxyField").lineEdit()->hasFocus());
        else
            QCOMPARE(
                QApplication::focusWidget(),
                f.window().find(focus.isEmpty() ? QStringLiteral("BottoneSi") : focus)->widget());
        // Return is sent to whichever widget has the focus, just as a key press from the user
        // would be.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(f.closed());
        QCOMPARE(f.app().ProxyServer, server);
        QCOMPARE(f.app().DatiModificati, unsaved);
    }

    // Without a close box, the window can be closed only through OK, Cancel or Return.
    void hasNoCloseBox()
    {
        ProxyFixture f;
        QVERIFY(!(f.window().frame()->windowFlags() & Qt::WindowCloseButtonHint));
    }

    // What the store answers is told once, in the words of its cause, and the proxy window says
    // what it means for the password of the settings in use. Steps: "start P" reads anna's
    // password P ("-": none) at the start; "refuse" (a locked keyring left locked),
    // "unreachable", "fail" (in its own words), "accept" and "hold" (a prompt left open) set the
    // store; "ok P" confirms the window with that password and saves, "set P" confirms it
    // without a save; "release" lets held answers come; "start-nobody" starts with a proxy and
    // no user name.
    void storeAnswersAreToldAndShown_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("notice"); // empty: hidden
        // Shared English texts, so that a row expecting the same message twice can list it twice.
        const QString refusedEn =
            QStringLiteral("The proxy password could not be stored: the desktop's password "
                           "store refused the request. The password is kept for this run only; "
                           "the next save asks the store again.");
        const QString unreachableEn =
            QStringLiteral("The proxy password could not be stored: the desktop's password "
                           "store cannot be reached. The password is kept for this run only; "
                           "the next save asks the store again.");
        const QString removalEn = QStringLiteral(
            "The proxy password you cleared could not be removed: the desktop's password store "
            "refused the request. The next save asks the store again.");
        const QString unreadEn = QStringLiteral(
            "The proxy password could not be read: the desktop's password store refused the "
            "request. Type it in the proxy settings to use it in this run; the stored one is "
            "left as it is.");
        const QString thisRunEn = QStringLiteral(
            "The desktop's password store refused the request: the password is kept for this "
            "run only.");
        // The second "ok Q" asks to store the same password again; its refusal is not told a
        // second time.
        QTest::newRow("refused: told once")
            << "EN" << QStringList{"start P", "refuse", "ok Q", "ok Q"} << QStringList{refusedEn}
            << thisRunEn;
        QTest::newRow("out of reach")
            << "EN" << QStringList{"start P", "unreachable", "ok Q"} << QStringList{unreachableEn}
            << "The desktop's password store cannot be reached: the password is kept for this "
               "run only.";
        // A different password refused is a new loss, so it is told again.
        QTest::newRow("another password refused is told")
            << "EN" << QStringList{"start P", "refuse", "ok Q", "ok R"}
            << QStringList{refusedEn, refusedEn} << thisRunEn;
        // After the store accepts and the clear removes P, a fresh refusal of Q is told again.
        QTest::newRow("refused, cleared and removed, refused again: told again")
            << "EN" << QStringList{"start P", "refuse", "ok Q", "accept", "ok -", "refuse", "ok Q"}
            << QStringList{refusedEn, refusedEn} << thisRunEn;
        // Typing back the stored P means the store holds the password in use, so the notice is
        // cleared even though the store still refuses.
        QTest::newRow("refused, then the stored one typed again: nothing left to say")
            << "EN" << QStringList{"start P", "refuse", "ok Q", "ok P"} << QStringList{refusedEn}
            << "";
        // Clearing twice under a refusing store gives one message and a notice that the old
        // password is still stored.
        QTest::newRow("a removal the locked store refused")
            << "EN" << QStringList{"start P", "refuse", "ok -", "ok -"} << QStringList{removalEn}
            << "The desktop's password store refused the request: the cleared password is "
               "still stored.";
        // The refusal is set before the start, so the read at the start is refused and only the
        // read failure is told.
        QTest::newRow("the unlock cancelled at the start")
            << "EN" << QStringList{"refuse", "start P"} << QStringList{unreadEn}
            << "The desktop's password store refused the request: the stored password could "
               "not be read.";
        // With answers held, nothing is told yet, and the notice says the window is waiting.
        QTest::newRow("no answer yet")
            << "EN" << QStringList{"start P", "hold", "ok Q"} << QStringList()
            << "Waiting for the desktop's password store to answer.";
        // The store is set to refuse while the answer is held; the refusal is told when the held
        // answer is released.
        QTest::newRow("a late refusal")
            << "EN" << QStringList{"start P", "hold", "refuse", "ok Q", "release"}
            << QStringList{refusedEn} << thisRunEn;
        // A held answer that turns out to be an acceptance leaves no message and a hidden notice.
        QTest::newRow("a late acceptance")
            << "EN" << QStringList{"start P", "hold", "ok Q", "release"} << QStringList() << "";
        QTest::newRow("Italian, refused")
            << "IT" << QStringList{"start P", "refuse", "ok Q"}
            << QStringList{"Non è stato possibile conservare la password del proxy: l'archivio "
                           "delle password del desktop ha rifiutato la richiesta. La password "
                           "vale solo per questa sessione; il prossimo salvataggio lo chiederà "
                           "di nuovo all'archivio."}
            << "L'archivio delle password del desktop ha rifiutato la richiesta: la password "
               "vale solo per questa sessione.";
        QTest::newRow("Italian, out of reach")
            << "IT" << QStringList{"start P", "unreachable", "ok Q"}
            << QStringList{"Non è stato possibile conservare la password del proxy: l'archivio "
                           "delle password del desktop non è raggiungibile. La password vale "
                           "solo per questa sessione; il prossimo salvataggio lo chiederà di "
                           "nuovo all'archivio."}
            << "L'archivio delle password del desktop non è raggiungibile: la password vale "
               "solo per questa sessione.";
        QTest::newRow("Italian, a removal refused")
            << "IT" << QStringList{"start P", "refuse", "ok -"}
            << QStringList{"Non è stato possibile rimuovere la password del proxy che hai "
                           "cancellato: l'archivio delle password del desktop ha rifiutato la "
                           "richiesta. Il prossimo salvataggio lo chiederà di nuovo "
                           "all'archivio."}
            << "L'archivio delle password del desktop ha rifiutato la richiesta: la password "
               "cancellata è ancora conservata.";
        // With no store on the bus, nothing is said of a stored password.
        QTest::newRow("Italian, not read at the start")
            << "IT" << QStringList{"unreachable", "start P"}
            << QStringList{"Non è stato possibile leggere la password del proxy: l'archivio "
                           "delle password del desktop non è raggiungibile. Inseriscila nelle "
                           "impostazioni del proxy per usarla in questa sessione."}
            << "L'archivio delle password del desktop non è raggiungibile: la password del "
               "proxy non è stata letta.";
        // The store is unreachable from the start, so the read fails and the message asks for the
        // password to be typed.
        QTest::newRow("no store at the start")
            << "EN" << QStringList{"unreachable", "start P"}
            << QStringList{"The proxy password could not be read: the desktop's password store "
                           "cannot be reached. Type it in the proxy settings to use it in this "
                           "run."}
            << "The desktop's password store cannot be reached: the proxy password could not be "
               "read.";
        // A clear with no store reachable: the removal cannot happen and is told once.
        QTest::newRow("a removal with no store")
            << "EN" << QStringList{"start P", "unreachable", "ok -"}
            << QStringList{"The proxy password you cleared could not be removed: the desktop's "
                           "password store cannot be reached. The next save asks the store "
                           "again."}
            << "The desktop's password store cannot be reached: the cleared password could not "
               "be removed.";
        QTest::newRow("Italian, a removal with no store")
            << "IT" << QStringList{"start P", "unreachable", "ok -"}
            << QStringList{"Non è stato possibile rimuovere la password del proxy che hai "
                           "cancellato: l'archivio delle password del desktop non è "
                           "raggiungibile. Il prossimo salvataggio lo chiederà di nuovo "
                           "all'archivio."}
            << "L'archivio delle password del desktop non è raggiungibile: la password "
               "cancellata non è stata rimossa.";
        // "set Q" confirms a password for this run after the failed read; the notice then has
        // nothing left to say.
        QTest::newRow("a password set for this run after a failed read: nothing to say")
            << "EN" << QStringList{"refuse", "start P", "set Q"} << QStringList{unreadEn} << "";
        // With no user name, no read is made, so even an unreachable store causes no message.
        QTest::newRow("a proxy with no user name: not read, nothing said")
            << "EN" << QStringList{"unreachable", "start-nobody"} << QStringList() << "";
        // "fail" makes the store answer with its own text, which both the message and the notice
        // quote.
        QTest::newRow("a failure in the store's own words")
            << "EN" << QStringList{"start P", "fail", "ok Q"}
            << QStringList{"The proxy password could not be stored: the desktop's password store "
                           "answered “No such keyring”. The password is kept for this run only; "
                           "the next save asks the store again."}
            << "The desktop's password store answered “No such keyring”: the password is kept "
               "for this run only.";
        QTest::newRow("Italian, a failure in the store's own words")
            << "IT" << QStringList{"start P", "fail", "ok Q"}
            << QStringList{"Non è stato possibile conservare la password del proxy: l'archivio "
                           "delle password del desktop ha risposto “No such keyring”. La "
                           "password vale solo per questa sessione; il prossimo salvataggio lo "
                           "chiederà di nuovo all'archivio."}
            << "L'archivio delle password del desktop ha risposto “No such keyring”: la password "
               "vale solo per questa sessione.";
        QTest::newRow("Italian, no answer yet")
            << "IT" << QStringList{"start P", "hold", "ok Q"} << QStringList()
            << "In attesa della risposta dell'archivio delle password del desktop.";
    }
    void storeAnswersAreToldAndShown()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, messages);
        QFETCH(QString, notice);
        // Starts with no proxy stored; the settings come from the "start" steps, not from the
        // fixture.
        ProxyFixture f({}, {}, {}, language);
        // Records every message shown, in order, so the list comparison at the end checks both the
        // count and the order.
        FakeMessageBox shown;
        App &a = f.app();
        MemoryCredentialStore &store = *f.temp.store;
        // The database is read first, so that the later settings steps work on a loaded
        // application.
        QVERIFY(a.LeggiDatabase());
        const QString server = QStringLiteral("proxy.example.org:3128");
        // word takes the text after the first space; password maps "-" to an empty string, which
        // stands for no password.
        const auto word = [](const QString &step) { return step.section(QLatin1Char(' '), 1); };
        const auto password = [&word](const QString &step) {
            return word(step) == QLatin1String("-") ? QString() : word(step);
        };
        for (const QString &step : steps) {
            // Tested before the "start" prefix branch below, which would otherwise take this step.
            // The line holds the server and an empty user name.
            if (step == QLatin1String("start-nobody")) {
                // Riga[3] holds the settings line with fields separated by "<->"; the password
                // slot after the user stays empty.
                a.Riga[3] = QStringLiteral("1<->0<->%1<-><->").arg(server);
                a.LeggiRigaImpostazioni();
            } else if (step == QLatin1String("fail")) {
                store.failsWith = QStringLiteral("No such keyring");
            } else if (step.startsWith(QLatin1String("set"))) {
                f.field("PasswordField").setText(password(step));
                f.button("BottoneSi").push();
                QVERIFY(f.closed());
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            } else if (step.startsWith(QLatin1String("start"))) {
                // The password is put into the store before the settings line is read, so the read
                // that LeggiRigaImpostazioni starts can find it; with "-", nothing is stored.
                if (!password(step).isEmpty())
                    store.entries.insert({server, QStringLiteral("anna")}, password(step));
                a.Riga[3] = QStringLiteral("1<->0<->%1<->anna<->").arg(server);
                a.LeggiRigaImpostazioni();
            } else if (step == QLatin1String("refuse") || step == QLatin1String("accept")) {
                const bool refuse = step == QLatin1String("refuse");
                // Sets all three refusals together and makes the store reachable again, undoing an
                // earlier "unreachable".
                store.refusesReads = store.refusesWrites = store.refusesRemovals = refuse;
                store.canReach = true;
            } else if (step == QLatin1String("unreachable")) {
                store.canReach = false;
            } else if (step == QLatin1String("hold")) {
                // From now on, answers wait until "release" calls answerHeld.
                store.holdBack = true;
            } else if (step == QLatin1String("release")) {
                store.answerHeld();
            } else {
                f.field("PasswordField").setText(password(step));
                f.button("BottoneSi").push();
                QVERIFY(f.closed());
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY(a.saveAndTell(nullptr));
                QVERIFY(!a.DatiModificati);
            }
            // Settled after every step, so each step sees the answers to the earlier ones, except
            // those held back.
            store.settle();
        }
        QCOMPARE(shown.shown, messages);
        // The notice is visible exactly when the row expects a text; an empty text means hidden.
        QCOMPARE(f.label("NoticeText").visible(), !notice.isEmpty());
        if (!notice.isEmpty())
            QCOMPARE(f.label("NoticeText").text(), notice);
        // A notice about the store never disables OK.
        QVERIFY(f.button("BottoneSi").enabled());
        // Drawn whole in its place, not cut at the bottom.
        QVERIFY(f.showActive());
        const QWidget *said = f.label("NoticeText").widget();
        QVERIFY2(said->heightForWidth(said->width()) <= said->height(),
                 qPrintable(QString::number(said->heightForWidth(said->width()))));
    }

    // A store that answers later than any wait: the save writes the file at once and says
    // nothing yet; the open window says it waits, and follows the answer when it comes.
    void saveDoesNotWaitForTheStore()
    {
        ProxyFixture f;
        FakeMessageBox shown;
        App &a = f.app();
        MemoryCredentialStore &store = *f.temp.store;
        QVERIFY(a.LeggiDatabase());
        // GruppoAttivo becomes the first field of the written settings line. Riga is numbered from
        // one, so Riga[8] lands on the file line at index 7.
        a.GruppoAttivo = 2;
        a.Riga[8] = QStringLiteral("3");
        // Answers are held from before OK, so the write the save asks for cannot have come back by
        // the time the checks below run.
        store.holdBack = true;
        f.box().setValue(true);
        f.field("ProxyField").setText(QStringLiteral("proxy.example.org:3128"));
        f.field("UsernameField").setText(QStringLiteral("anna"));
        f.field("PasswordField").setText(QStringLiteral("s3cret"));
        f.button("BottoneSi").push();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The save returns without waiting for the store: no message yet, the data no longer
        // marked changed, and the file already written.
        a._SaveDatabase_Action();
        QCOMPARE(shown.shown, QStringList());
        QVERIFY(!a.DatiModificati);
        const QList<QByteArray> lines = f.temp.fileBytes().split('\n');
        // The settings line ends after the user name with an empty slot; the password is not in
        // the file.
        QCOMPARE(lines.at(2), QByteArray("2<->0<->proxy.example.org:3128<->anna<->"));
        QCOMPARE(lines.at(7), QByteArray("3"));
        // After a 200 ms wait, the single write request is still unanswered, so nothing in the
        // save waited for it.
        QTest::qWait(200);
        QCOMPARE(store.unanswered(), 1);
        QCOMPARE(f.label("NoticeText").text(),
                 QStringLiteral("Waiting for the desktop's password store to answer."));

        // Unanswered, it is not asked again for the same password: one prompt a password.
        a.DatiModificati = true;
        // Saving the same password again while its write is unanswered adds no request: still 1.
        a._SaveDatabase_Action();
        QCOMPARE(store.unanswered(), 1);
        // Another password is asked for, and so is the first once more.
        a.ProxyPassword = QStringLiteral("other");
        a.DatiModificati = true;
        // A different password adds a request (2). Going back to the first password asks again
        // (3), because another request came in between.
        a._SaveDatabase_Action();
        QCOMPARE(store.unanswered(), 2);
        a.ProxyPassword = QStringLiteral("s3cret");
        a.DatiModificati = true;
        a._SaveDatabase_Action();
        QCOMPARE(store.unanswered(), 3);

        // Refusal is set before the held answers are released, so all three writes are refused;
        // the test expects a single message among them.
        store.refusesWrites = true;
        store.answerHeld();
        QCOMPARE(shown.shown.size(), 1);
        QVERIFY(shown.shown.first().startsWith(
            QStringLiteral("The proxy password could not be stored: the desktop's password store "
                           "refused the request.")));
        QVERIFY(f.label("NoticeText").visible());
        QCOMPARE(f.label("NoticeText").text(),
                 QStringLiteral("The desktop's password store refused the request: the password "
                                "is kept for this run only."));
        // After the refusals the store holds nothing, while App keeps the password for this run.
        QVERIFY(store.entries.isEmpty());
        QCOMPARE(a.ProxyPassword, QStringLiteral("s3cret"));
    }

    // The start's read answered while the window is open: the stored password fills the
    // empty field, unless the user has typed there.
    void passwordReadLateReachesTheOpenWindow_data()
    {
        QTest::addColumn<QString>("typed"); // "-": nothing typed
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing typed") << "-"
                                       << "P";
        QTest::newRow("typed meanwhile") << "Q"
                                         << "Q";
    }
    void passwordReadLateReachesTheOpenWindow()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        ProxyFixture f;
        FakeMessageBox messages;
        App &a = f.app();
        MemoryCredentialStore &store = *f.temp.store;
        QVERIFY(a.LeggiDatabase());
        // P is stored under proxy.lan and anna before the settings line is read, and answers are
        // held, so the read stays pending.
        store.entries.insert({QStringLiteral("proxy.lan"), QStringLiteral("anna")},
                             QStringLiteral("P"));
        store.holdBack = true;
        a.Riga[3] = QStringLiteral("1<->0<->proxy.lan<->anna<->");
        a.LeggiRigaImpostazioni();
        // The window is built while the read is pending: the password field is empty and the
        // notice says it is waiting.
        QVERIFY(f.field("PasswordField").text().isEmpty());
        QCOMPARE(f.label("NoticeText").text(),
                 QStringLiteral("Waiting for the desktop's password store to answer."));
        // Typing goes to the focused password field, just as a user meanwhile would type.
        if (typed != QLatin1String("-")) {
            f.field("PasswordField").lineEdit()->setFocus();
            QTest::keyClicks(f.field("PasswordField").lineEdit(), typed);
        }
        // Releasing delivers P. An empty field fills with it, but typed text is kept, since it has
        // not been confirmed.
        store.answerHeld();
        QCOMPARE(f.field("PasswordField").text(), shown);
        // App takes P in both cases, because the typed text was never confirmed.
        QCOMPARE(a.ProxyPassword, QStringLiteral("P"));
        QVERIFY(!f.label("NoticeText").visible());
        QCOMPARE(messages.shown, QStringList());
    }

    // The start's read answered after settings were confirmed meanwhile, saved or not yet:
    // the stored password is for the proxy and user it was read for, and never replaces one
    // confirmed.
    void passwordReadLateAfterAConfirmation_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password"); // confirmed
        QTest::addColumn<bool>("saved");       // before the answer
        QTest::addColumn<QString>("used");     // ProxyPassword once the read is answered
        QTest::newRow("another proxy set") << "proxy2.lan"
                                           << "anna"
                                           << "" << true << "";
        QTest::newRow("another user set") << "proxy.lan"
                                          << "bruno"
                                          << "" << true << "";
        QTest::newRow("a password typed and confirmed") << "proxy.lan"
                                                        << "anna"
                                                        << "Q" << true << "Q";
        QTest::newRow("the same settings confirmed") << "proxy.lan"
                                                     << "anna"
                                                     << "" << true << "P";
        QTest::newRow("a password typed and confirmed, not saved yet") << "proxy.lan"
                                                                       << "anna"
                                                                       << "Q" << false << "Q";
        QTest::newRow("another user set, not saved yet") << "proxy.lan"
                                                         << "bruno"
                                                         << "" << false << "";
        QTest::newRow("the same settings confirmed, not saved yet") << "proxy.lan"
                                                                    << "anna"
                                                                    << "" << false << "P";
    }
    void passwordReadLateAfterAConfirmation()
    {
        QFETCH(QString, server);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, saved);
        QFETCH(QString, used);
        ProxyFixture f;
        FakeMessageBox messages;
        App &a = f.app();
        MemoryCredentialStore &store = *f.temp.store;
        QVERIFY(a.LeggiDatabase());
        store.entries.insert({QStringLiteral("proxy.lan"), QStringLiteral("anna")},
                             QStringLiteral("P"));
        store.holdBack = true;
        a.Riga[3] = QStringLiteral("1<->0<->proxy.lan<->anna<->");
        // The read is started and held; the window then confirms other or equal settings before
        // the answer comes.
        a.LeggiRigaImpostazioni();
        f.box().setValue(true);
        f.field("ProxyField").setText(server);
        f.field("UsernameField").setText(user);
        f.field("PasswordField").setText(password);
        f.button("BottoneSi").push();
        QVERIFY(f.closed());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Rows with saved true save before the answer arrives; the others answer while the
        // confirmation is still unsaved.
        if (saved)
            QVERIFY(a.saveAndTell(nullptr));
        store.answerHeld();
        QCOMPARE(a.ProxyServer, server);
        QCOMPARE(a.ProxyUserName, user);
        // P is used only when the proxy and user are the ones it was read for and no password was
        // confirmed. Otherwise the confirmed value stays, even an empty one.
        QCOMPARE(a.ProxyPassword, used);
        // Nothing is stored under the other settings but what was confirmed, also by the
        // next save.
        a.DatiModificati = true;
        QVERIFY(a.saveAndTell(nullptr));
        store.settle();
        // Expected entry: P when the settings match and nothing was typed, else the confirmed
        // password. For "another user set", value() of proxy.lan and bruno is empty, so nothing
        // was stored under bruno.
        QCOMPARE(store.entries.value({server, user}), server == QLatin1String("proxy.lan") &&
                                                              user == QLatin1String("anna") &&
                                                              password.isEmpty()
                                                          ? QStringLiteral("P")
                                                          : password);
        // The field is read through a new window built from App, so it shows the password in use
        // once the read has been answered.
        QCOMPARE(f.field("PasswordField").text(), used);
        QCOMPARE(messages.shown, QStringList());
    }

    // The rule a user relies on: whatever the store answers, in whatever order, every text
    // shown of the password is true of what the store holds at that time. The start reads
    // anna's stored P; saves follow, all asked before any answer; each request is carried out
    // or refused, and the answers come in every order.
    void anyAnswerOrderIsToldTruly_data()
    {
        QTest::addColumn<QStringList>("saves"); // the passwords saved, "-" for none
        QTest::newRow("two passwords") << QStringList{"Q", "R"};
        QTest::newRow("a password, then cleared") << QStringList{"Q", "-"};
        QTest::newRow("a password, another, the first again") << QStringList{"Q", "R", "Q"};
        QTest::newRow("the stored one cleared, then typed again") << QStringList{"-", "P"};
    }
    void anyAnswerOrderIsToldTruly()
    {
        QFETCH(QStringList, saves);
        const QString server = QStringLiteral("proxy.lan");
        const QString user = QStringLiteral("anna");
        // One request per save plus the read at the start: two saves give 3 requests.
        const int requests = int(saves.size()) + 1;
        int cases = 0;
        // The start's read is answered with what the store holds; the store's later answers
        // are carried out or refused in every pattern.
        for (int pattern = 0; pattern < (1 << (requests - 1)); ++pattern) {
            // order starts sorted, so the do-while over next_permutation runs through every order
            // of answer indices exactly once.
            QList<int> order(requests);
            std::iota(order.begin(), order.end(), 0);
            do {
                // A fresh application and store for each case, so no state leaks from one order to
                // the next.
                TempApp t;
                App &a = t.app;
                auto decided = std::make_unique<DecidedStore>();
                DecidedStore &store = *decided;
                // The app takes ownership of the store, and the reference kept here stays valid
                // while t lives.
                a.setCredentialStore(std::move(decided));
                QVERIFY(a.LeggiDatabase());
                // P is held before the settings line is read, so the read at the start, request 0,
                // finds it.
                store.entries.insert({server, user}, QStringLiteral("P"));
                store.outcomes << true;
                for (int i = 1; i < requests; ++i)
                    store.outcomes << !(pattern & (1 << (i - 1)));
                // Both helpers spell "none" the same way, so the store's entry and App's password
                // compare directly.
                const auto held = [&] { return store.entries.value({server, user}, "(none)"); };
                const auto password = [&] {
                    return a.ProxyPassword.isEmpty() ? QStringLiteral("(none)") : a.ProxyPassword;
                };
                QString where;
                // Maps each text to the fact it claims. A kept-for-this-run message is true only
                // if the store holds something other than the password in use; a removal message
                // only if an entry remains; a waiting notice only while the state waits; a read
                // failure is always accepted.
                const auto truth = [&](const QString &said) {
                    if (said.contains(QLatin1String("kept for this run only")) ||
                        said.contains(QLatin1String("could not be stored")))
                        return held() != password();
                    if (said.contains(QLatin1String("cleared password is still stored")) ||
                        said.contains(QLatin1String("you cleared could not be removed")))
                        return held() != QLatin1String("(none)");
                    if (said.contains(QLatin1String("could not be read")))
                        return true;
                    if (said.startsWith(QLatin1String("Waiting")))
                        return a.passwordState().waiting();
                    // Nothing said: the store holds the password in use, or none.
                    return said.isEmpty() && (held() == password() || a.passwordState().waiting());
                };
                // Each message is checked against the store at the moment it is shown; where
                // records the first untrue one.
                CheckedMessages messages;
                bool allTrue = true;
                messages.check = [&](const QString &text) {
                    if (!truth(text)) {
                        allTrue = false;
                        where = text;
                    }
                };
                // Reading the settings line sends the read, which is request 0.
                a.Riga[3] = QStringLiteral("1<->0<->%1<->%2<->").arg(server, user);
                a.LeggiRigaImpostazioni();
                // All saves are sent before any answer, because DecidedStore only queues its
                // callbacks.
                for (const QString &save : saves) {
                    a.ProxyPassword = save == QLatin1String("-") ? QString() : save;
                    a.DatiModificati = true;
                    QVERIFY(a.saveAndTell(nullptr));
                }
                // A copy, so that any requests made while answering do not change the list being
                // walked.
                const QList<std::function<void()>> answers = store.answers;
                QString steps;
                for (int i : order) {
                    // Skips indices with no request, for when fewer requests were sent than saves
                    // plus one.
                    if (i >= answers.size())
                        continue;
                    answers.at(i)();
                    steps += QString::number(i);
                    // After each answer, the notice is checked against the store as it now is.
                    const QString notice = a.passwordNotice();
                    if (allTrue && !truth(notice)) {
                        allTrue = false;
                        where = notice;
                    }
                }
                // On failure, reports the pattern, the order applied, what the store and App hold,
                // and the untrue text.
                QVERIFY2(allTrue, qPrintable(QStringLiteral("outcomes %1, answers in the order "
                                                            "%2, store holding %3, password %4: "
                                                            "“%5”")
                                                 .arg(pattern)
                                                 .arg(steps, held(), password(), where)));
                // Once every answer is in, nothing may be left waiting.
                QVERIFY(!a.passwordState().waiting());
                ++cases;
            } while (std::next_permutation(order.begin(), order.end()));
        }
        // Guards against loops that ran no case at all.
        QVERIFY(cases > 0);
    }

    // A save loses nothing when the store takes the password or there is none to keep.
    void saveSaysNothingOfAPasswordNotLost_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("refused");
        QTest::newRow("the store takes it") << "proxy.lan"
                                            << "s3cret" << false;
        // With no password there is nothing to write, so a refusal loses nothing.
        QTest::newRow("no password") << "proxy.lan"
                                     << "" << true;
        // With no proxy, no password is stored, so a refusal loses nothing.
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
        // Refusal is set after the fixture and before the save, so it applies to this save's
        // request only.
        f.temp.store->refusesWrites = refused;
        f.app().DatiModificati = true;
        f.app()._SaveDatabase_Action();
        f.temp.store->settle();
        QVERIFY(!f.app().DatiModificati);
        QCOMPARE(messages.shown, QStringList());
        // Besides no message, the password is not marked as kept only for this run.
        QVERIFY(!f.app().passwordOnlyForThisRun());
    }
};

VANTOR_TEST(TestProxyWindow)
#include "test_proxy_window.moc"
