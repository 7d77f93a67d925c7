// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/about_window.h"
#include "app/dialog1.h"
#include "app/finestra_registra.h"
#include "online/finestra_aggiorna_db.h"
#include "online/finestra_imposta_fuso.h"
#include "online/finestra_proxy.h"
#include "online/online_results.h"
#include "platform/message_box.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

namespace {

// The window of that name, made on the application of the moment; closed() releases it.
struct OtherWindow
{
    // open returns a reference to the window that W::instance() gives, and release destroys that
    // instance. The lambdas in windowOf capture nothing, so they convert to the plain function
    // pointers stored here.
    Window &(*open)();
    void (*release)();
};

// Each call gives a pair bound to the single type W. The fixture must call open before release,
// because release destroys the instance that open handed out.
template <class W> OtherWindow windowOf()
{
    return {[]() -> Window & { return W::instance(); }, [] { destroyInstance<W>(); }};
}

// Names are matched exactly. Any name not listed, including a misspelt one, falls through to
// FinestraImpostaFuso rather than failing.
OtherWindow otherWindow(const QString &name)
{
    if (name == QLatin1String("Dialog1"))
        return windowOf<Dialog1>();
    if (name == QLatin1String("AboutWindow"))
        return windowOf<AboutWindow>();
    if (name == QLatin1String("FinestraRegistra"))
        return windowOf<FinestraRegistra>();
    if (name == QLatin1String("FinestraAggiornaDB"))
        return windowOf<FinestraAggiornaDB>();
    if (name == QLatin1String("FinestraProxy"))
        return windowOf<FinestraProxy>();
    return windowOf<FinestraImpostaFuso>();
}

// One window open on an application of the given language; both go with it.
struct WindowFixture
{
    // Members are initialised in declaration order, so the application of the chosen language
    // exists before kind.open() builds the window on it. In the destructor, release runs in the
    // body, before temp is destroyed.
    TempApp temp;
    OtherWindow kind;
    // This reference is only valid until kind.release() runs in the destructor. Nothing may keep
    // it beyond the fixture's life.
    Window &window;

    WindowFixture(const QString &language, const QString &name)
        : temp(language), kind(otherWindow(name)), window(kind.open())
    {
    }
    ~WindowFixture()
    {
        // The window is released first, while the application that made it still exists.
        kind.release();
        // Flushing DeferredDelete events makes widgets scheduled with deleteLater actually go now.
        // Otherwise they would outlive this fixture and its TempApp, and the next row would start
        // with them still pending.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Returns null when the window has no control of that name. Otherwise it returns the interface
    // Qt builds for the control's widget. Callers QVERIFY the result before using it.
    QAccessibleInterface *readerView(const QString &control) const
    {
        Control *found = window.find(control);
        return found ? QAccessible::queryAccessibleInterface(found->widget()) : nullptr;
    }
};

// These are the six names otherWindow matches. Crossed with EN and IT in
// noControlHeardByItsOwnName_data, they give twelve rows.
const char *const kWindows[] = {"Dialog1",       "AboutWindow",        "FinestraRegistra",
                                "FinestraProxy", "FinestraAggiornaDB", "FinestraImpostaFuso"};

} // namespace

// The windows besides the main one, as a screen reader hears them.
class TestReaderNames : public QObject
{
    Q_OBJECT

private slots:
    // Fields and pop-ups by their captions' words, the bar by what it is, icons not at all;
    // a caption that is a label is linked to its field.
    void controlsWithoutTextOfTheirOwn_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // label is the expected name of the single Label relation. Empty means the control must
        // have no Label relation at all.
        QTest::addColumn<QString>("label");
        QTest::newRow("proxy address") << "EN"
                                       << "FinestraProxy"
                                       << "ProxyField"
                                       << "Address"
                                       << "Address:";
        QTest::newRow("proxy user, Italian") << "IT"
                                             << "FinestraProxy"
                                             << "UsernameField"
                                             << "Utente"
                                             << "Utente:";
        QTest::newRow("proxy password") << "EN"
                                        << "FinestraProxy"
                                        << "PasswordField"
                                        << "Password"
                                        << "Password:";
        // The group box is named by its check box's caption, with no label relation. That is why
        // label is empty while name is not.
        QTest::newRow("proxy box by its check box") << "IT"
                                                    << "FinestraProxy"
                                                    << "GroupBox1"
                                                    << "Usa Proxy"
                                                    << "";
        // An icon expects an empty name and no label, so a reader passes over it.
        QTest::newRow("proxy icon") << "EN"
                                    << "FinestraProxy"
                                    << "Canvas1"
                                    << ""
                                    << "";
        QTest::newRow("time-zone difference") << "EN"
                                              << "FinestraImpostaFuso"
                                              << "EditFieldDiff"
                                              << "Difference(hours)"
                                              << "Difference(hours):";
        QTest::newRow("time-zone difference, Italian") << "IT"
                                                       << "FinestraImpostaFuso"
                                                       << "EditFieldDiff"
                                                       << "Differenza (ore)"
                                                       << "Differenza (ore):";
        QTest::newRow("zone menu by its box") << "EN"
                                              << "FinestraImpostaFuso"
                                              << "MenuTimeZones"
                                              << "Your Timezone"
                                              << "";
        QTest::newRow("zone menu by its box, Italian") << "IT"
                                                       << "FinestraImpostaFuso"
                                                       << "MenuTimeZones"
                                                       << "Fuso locale"
                                                       << "";
        QTest::newRow("time-zone bar, Italian") << "IT"
                                                << "FinestraImpostaFuso"
                                                << "BarraStato"
                                                << "Avanzamento"
                                                << "";
        QTest::newRow("update bar") << "EN"
                                    << "FinestraAggiornaDB"
                                    << "BarraStato"
                                    << "Progress"
                                    << "";
        QTest::newRow("update icon") << "EN"
                                     << "FinestraAggiornaDB"
                                     << "Canvas1"
                                     << ""
                                     << "";
        QTest::newRow("save prompt icon") << "IT"
                                          << "FinestraRegistra"
                                          << "Canvas1"
                                          << ""
                                          << "";
    }
    void controlsWithoutTextOfTheirOwn()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, label);
        WindowFixture fixture(language, window);
        // The control is looked up again below by find(control). That lookup relies on this
        // QVERIFY having proven it exists.
        QAccessibleInterface *view = fixture.readerView(control);
        QVERIFY(view);
        // On this desktop a pop-up's name is its value: the caption's words are the name where
        // the desktop reads names.
        if (fixture.window.find(control)->kind() == Kind::PopupMenu)
            QCOMPARE(fixture.window.find(control)->widget()->accessibleName(), name);
        else
            QCOMPARE(view->text(QAccessible::Name), name);
        // Each relation pairs an interface with its relation flags, so first.first is the label's
        // own interface. For "proxy address" there must be exactly one, named "Address:", while
        // the field itself is named "Address".
        const auto labels = view->relations(QAccessible::Label);
        QCOMPARE(labels.size(), label.isEmpty() ? 0 : 1);
        if (!label.isEmpty())
            QCOMPARE(labels.first().first->text(QAccessible::Name), label);
        // Tests and tools still find the control by its own name.
        QCOMPARE(fixture.window.find(control)->widget()->objectName(), control);
    }

    // No control of any of these windows is heard by its name in the code.
    void noControlHeardByItsOwnName_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        // Rows are tagged window first, e.g. "FinestraProxy, IT". Each tag fetches the language
        // and window in that order.
        for (const char *language : {"EN", "IT"}) {
            for (const char *window : kWindows)
                QTest::addRow("%s, %s", window, language) << language << window;
        }
    }
    void noControlHeardByItsOwnName()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        WindowFixture fixture(language, window);
        // An empty list would let the loop below pass without checking anything. This guard makes
        // such a window fail instead.
        QVERIFY(!fixture.window.controls().empty());
        for (const auto &control : fixture.window.controls()) {
            // Each control is found again by its qualified name, so find must resolve every name
            // that controls() reports.
            QAccessibleInterface *view = fixture.readerView(control->qualifiedName());
            QVERIFY(view);
            // The name is checked on two levels: the interface's text and the widget's
            // accessibleName. A pop-up is read by its accessibleName rather than its interface
            // text, as controlsWithoutTextOfTheirOwn shows.
            QVERIFY2(view->text(QAccessible::Name) != control->qualifiedName(),
                     qPrintable(control->qualifiedName()));
            QVERIFY2(control->widget()->accessibleName() != control->qualifiedName(),
                     qPrintable(control->qualifiedName()));
        }
    }

    // Each window says what it is: a dialog, or an alert where it is a message to answer.
    void windowRoles_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name"); // empty: the window's title
        QTest::newRow("splash") << "Dialog1" << int(QAccessible::Dialog) << "";
        QTest::newRow("about") << "AboutWindow" << int(QAccessible::Dialog) << "";
        QTest::newRow("save prompt")
            << "FinestraRegistra" << int(QAccessible::AlertMessage)
            << "Do you want to save the changes into the matches database?";
        QTest::newRow("proxy") << "FinestraProxy" << int(QAccessible::Dialog) << "";
        QTest::newRow("online update") << "FinestraAggiornaDB" << int(QAccessible::Dialog) << "";
        QTest::newRow("time zone") << "FinestraImpostaFuso" << int(QAccessible::Dialog) << "";
    }
    void windowRoles()
    {
        QFETCH(QString, window);
        QFETCH(int, role);
        QFETCH(QString, name);
        // Roles and titles are checked in English only. For the save prompt, the expected name is
        // the English question.
        WindowFixture fixture(QStringLiteral("EN"), window);
        // The frame is queried directly rather than through readerView, because the role and name
        // belong to the top-level window, not to one of its controls.
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(fixture.window.frame());
        QVERIFY(view);
        QCOMPARE(int(view->role()), role);
        // A Dialog row's empty name resolves to whatever title() returns now. The check therefore
        // follows the window's own title instead of a fixed string.
        QCOMPARE(view->text(QAccessible::Name), name.isEmpty() ? fixture.window.title() : name);
    }

    // The new-version question breaks its lines with carriage returns: the box shows them as
    // line breaks, and a reader hears it named in one line.
    void newVersionQuestionReadsInOneLine_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        // This must match the address passed to newVersionMessage in the test. Otherwise the
        // expected one-line names could not be equal.
        const QString address = QStringLiteral("https://www.vantor2008.org/download.html");
        QTest::newRow("English") << "EN"
                                 << "A new version (v1.2) of this application in available at: " +
                                        address + " Do you want to download it?";
        QTest::newRow("Italian")
            << "IT"
            << "E' disponibile una nuova versione (v1.2) del programma all'indirizzo: " + address +
                   " Vuoi scaricarlo ora?";
    }
    void newVersionQuestionReadsInOneLine()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        // The TempApp only supplies the message template in the row's language. No window is
        // opened.
        TempApp temp(language);
        const QString text =
            newVersionMessage(temp.app.MsgNewAppVersion, QStringLiteral("1.2"),
                              QStringLiteral("https://www.vantor2008.org/download.html"));
        // This guards the precondition. Without a carriage return in the text, the checks that
        // none survive below would pass trivially.
        QVERIFY(text.contains(QLatin1Char('\r')));
        const auto box = desktopMessageBox(nullptr, text, true);
        // box.get() yields the widget itself, which is what queryAccessibleInterface takes.
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(box.get());
        QVERIFY(view);
        QCOMPARE(view->role(), QAccessible::AlertMessage);
        QCOMPARE(view->text(QAccessible::Name), name);
        // The Value text must also be free of carriage returns, not just the Name.
        QVERIFY(!view->text(QAccessible::Value).contains(QLatin1Char('\r')));
        const QString shown = box->text();
        QVERIFY(!shown.contains(QLatin1Char('\r')));
        // Exactly two newlines means both carriage returns, and only they, became line breaks in
        // the shown text.
        QCOMPARE(shown.count(QLatin1Char('\n')), 2);
        // Turning each newline back into a carriage return must give the original text character
        // for character. This proves the box changed nothing else.
        QCOMPARE(QString(shown).replace(QLatin1Char('\n'), QLatin1Char('\r')), text);
        QCOMPARE(box->windowTitle(), QString());
        // A question to answer offers exactly Yes and No, matching the AlertMessage role checked
        // above.
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    }
};

VANTOR_TEST(TestReaderNames)
#include "test_reader_names.moc"
