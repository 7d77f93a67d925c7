// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/about_window.h"
#include "app/menu.h"
#include "mainwindow/window1.h"
#include "online/finestra_aggiorna_db.h"
#include "online/finestra_imposta_fuso.h"
#include "online/finestra_proxy.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/check_box.h"
#include "platform/menu_bar.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"
#include "support/shell_fixture.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Every entry that is not a separator, in menu order.
QStringList entries()
{
    // Builds a new Menu on each call and lists entry names menu by menu, so the order is the
    // menus' own order.
    QStringList names;
    for (const auto &menu : Menu().menus()) {
        for (const auto &entry : menu->entries()) {
            if (!entry->isSeparator())
                names << entry->name();
        }
    }
    return names;
}

QStringList enabledEntries()
{
    // update comes before the states are read, so they follow changes made since the last call,
    // such as DatiModificati set directly in enabling().
    Menu().update();
    QStringList names;
    for (const QString &name : entries()) {
        if (Menu().item(name)->enabled())
            names << name;
    }
    return names;
}

QString textOf(const QString &item)
{
    // Texts are refreshed the same way, since EditCopiaDati's text depends on the page and group
    // in view.
    Menu().update();
    return Menu().item(item)->text();
}

// The user types into a score field of the groups page.
void typeScore(Window1 &w, int field, const QString &text)
{
    auto *edit = w.find<TextField>(QStringLiteral("Risultato"), field)->lineEdit();
    edit->setFocus();
    // Selecting everything first makes the typed text replace the field's content instead of
    // adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Maps a command to its window's existing instance; any other item is taken as the proxy window.
// The result is null while that window is not open.
Window *onlineWindow(const QString &item)
{
    if (item == QLatin1String("OpzioniAggiornaOnline"))
        return FinestraAggiornaDB::existing();
    if (item == QLatin1String("SetTimezone"))
        return FinestraImpostaFuso::existing();
    return FinestraProxy::existing();
}

} // namespace

class TestMenuCommands : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void enabling_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<bool>("mainInFront");
        QTest::addColumn<QStringList>("enabled");
        // Entries enabled whatever window is in front; withMain adds SetTimezone, EditCopiaDati
        // and Appleinfosu, which apply only while the main window is active.
        const QStringList always{"OpzioniAggiornaOnline", "SetProxy", "GotoSite", "MakeDonation",
                                 "FileQuit"};
        const QStringList withMain{
            "OpzioniAggiornaOnline", "SetTimezone", "SetProxy",      "GotoSite",
            "MakeDonation",          "FileQuit",    "EditCopiaDati", "Appleinfosu"};
        QTest::newRow("saved, main window in front") << "EN" << false << true << withMain;
        QTest::newRow("unsaved, main window in front")
            << "EN" << true << true << QStringList{"SaveDatabase"} + withMain;
        QTest::newRow("unsaved, another window in front")
            << "EN" << true << false << QStringList{"SaveDatabase"} + always;
        // The Italian row checks that enabling does not change with the language.
        QTest::newRow("italian, saved, main window in front") << "IT" << false << true << withMain;
    }
    void enabling()
    {
        QFETCH(QString, language);
        QFETCH(bool, unsaved);
        QFETCH(bool, mainInFront);
        QFETCH(QStringList, enabled);
        ShellFixture f(language);
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        // A plain widget that takes the front when asked, so the menu no longer sees the main
        // window as active.
        QWidget other;
        if (!mainInFront) {
            other.show();
            QApplication::setActiveWindow(&other);
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        // Set directly, with no edit, so only the flag decides SaveDatabase.
        f.app().DatiModificati = unsaved;
        // Both lists are sorted, so only the set of names is compared, not their order.
        QStringList sorted = enabled;
        sorted.sort();
        QStringList actual = enabledEntries();
        actual.sort();
        QCOMPARE(actual, sorted);
    }

    void itemTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        // Each row holds an item name and its English and Italian texts; the leading space in "
        // File" is part of the expected text.
        const QList<std::array<const char *, 3>> rows = {
            {"MenuArchivio", " File", " File"},
            {"MenuEdit", "Edit", "Edit"},
            {"Appleinfosu", "About Vantor 2008 ...", "Info su Vantor 2008..."},
            {"SaveDatabase", "Save Results Database", "Registra Database Risultati"},
            {"OpzioniAggiornaOnline", "Online Update...", "Aggiornamento Online ..."},
            {"SetTimezone", "Set Timezone...", "Imposta Fuso Orario..."},
            {"SetProxy", "Set Proxy...", "Impostazioni Proxy..."},
            {"GotoSite", "Go to Vantor 2008 web site...", "Vai al sito di Vantor 2008..."},
            {"MakeDonation", "Make a donation...", "Fai una donazione..."},
            {"FileQuit", "Quit", "Esci"},
            {"EditUndo", "Undo", "Annulla"},
            {"EditCut", "Cut", "Taglia"},
            {"EditCopy", "Copy", "Copia"},
            {"EditPaste", "Paste", "Incolla"},
            {"EditClear", "Clear", "Cancella"},
        };
        // Each table row becomes two test rows, named "EN <item>" and "IT <item>".
        for (const auto &[item, english, italian] : rows) {
            QTest::addRow("EN %s", item) << "EN" << item << english;
            QTest::addRow("IT %s", item) << "IT" << item << italian;
        }
    }
    void itemTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, item);
        QFETCH(QString, text);
        ShellFixture f(language);
        QVERIFY(f.start());
        QCOMPARE(textOf(item), text);
    }

    void commandKeys()
    {
        // The fixture is never started: the keys are read from a fresh Menu with no database
        // loaded.
        ShellFixture f;
        const QList<std::pair<const char *, QKeySequence>> keys = {
            {"SaveDatabase", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"OpzioniAggiornaOnline", QKeySequence(Qt::CTRL | Qt::Key_U)},
            {"SetTimezone", QKeySequence(Qt::CTRL | Qt::Key_T)},
            {"SetProxy", QKeySequence(Qt::CTRL | Qt::Key_P)},
            {"GotoSite", QKeySequence(Qt::CTRL | Qt::Key_G)},
            {"MakeDonation", QKeySequence(Qt::CTRL | Qt::Key_D)},
            {"FileQuit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
            {"EditCopiaDati", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
            {"EditClear", QKeySequence()},
            {"Appleinfosu", QKeySequence()},
        };
        for (const auto &[item, key] : keys)
            QCOMPARE(Menu().item(QString::fromLatin1(item))->keySequence(), key);
    }

    void copyItemFollowsPageAndGroup_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("text");
        // Pages are 0 groups, 1 knock-out, 2 statistics and 3 schedule; only the groups page puts
        // the group letter into the text.
        QTest::newRow("EN groups, C") << "EN" << 0 << 3 << "Copy Group C Data";
        QTest::newRow("EN groups, A") << "EN" << 0 << 1 << "Copy Group A Data";
        QTest::newRow("EN knock-out") << "EN" << 1 << 3 << "Copy Table Data";
        QTest::newRow("EN statistics") << "EN" << 2 << 3 << "Copy Statistics Data";
        QTest::newRow("EN schedule") << "EN" << 3 << 3 << "Copy Schedule Data";
        QTest::newRow("IT groups, C") << "IT" << 0 << 3 << "Copia Dati Gruppo C";
        QTest::newRow("IT knock-out") << "IT" << 1 << 3 << "Copia Dati Tabellone";
        QTest::newRow("IT statistics") << "IT" << 2 << 3 << "Copia Dati Statistiche";
        QTest::newRow("IT schedule") << "IT" << 3 << 3 << "Copia Dati Calendario";
    }
    void copyItemFollowsPageAndGroup()
    {
        QFETCH(QString, language);
        QFETCH(int, page);
        QFETCH(int, group);
        QFETCH(QString, text);
        ShellFixture f(language);
        f.writeDatabase({{3, QStringLiteral("%1<->0<-><-><->").arg(group)}});
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        f.window().tabPanel()->choosePage(page);
        QCOMPARE(textOf(QStringLiteral("EditCopiaDati")), text);
    }

    void copyItemFollowsTheGroupButtons()
    {
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        QCOMPARE(textOf(QStringLiteral("EditCopiaDati")), QStringLiteral("Copy Group A Data"));
        // Button index 3 is the fourth group button, D. It is a real mouse click, so the whole
        // click path runs.
        QWidget *buttonD = f.window().find(QStringLiteral("TastoGruppo"), 3)->widget();
        QTest::mouseClick(buttonD, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(textOf(QStringLiteral("EditCopiaDati")), QStringLiteral("Copy Group D Data"));
    }

    // What the password store has not taken keeps Save available, as its message says that
    // the next save asks the store again: a refused password, a refused clearing, an old
    // file's password still to move. Once the store takes it, Save is disabled again.
    void saveStaysAvailableWhileThePasswordWaits_data()
    {
        QTest::addColumn<QString>("fifthField"); // the settings line's, at the start
        QTest::addColumn<QString>("refuses");    // what the store refuses: "read", "change"
        QTest::addColumn<QString>("password");   // confirmed and saved; "=" none
        QTest::addColumn<bool>("waits");
        QTest::addColumn<QString>("stored"); // the store's entry at the end; "-" none
        // The write is refused, so "Q" waits; once writes are allowed, the second save stores it.
        QTest::newRow("a password refused") << ""
                                            << "change"
                                            << "Q" << true << "Q";
        // An empty password asks for removal; once removal is allowed, the entry is gone, written
        // "-".
        QTest::newRow("a clearing refused") << ""
                                            << "change"
                                            << "" << true << "-";
        QTest::newRow("an old file's password refused") << "b2xk"
                                                        << "change"
                                                        << "=" << true << "old";
        QTest::newRow("a password stored") << ""
                                           << ""
                                           << "Q" << false << "Q";
        // A read refused at start leaves nothing waiting: Save stays disabled, "P" is kept and one
        // message is shown.
        QTest::newRow("the start's read refused: nothing to store") << ""
                                                                    << "read"
                                                                    << "=" << false << "P";
    }
    void saveStaysAvailableWhileThePasswordWaits()
    {
        QFETCH(QString, fifthField);
        QFETCH(QString, refuses);
        QFETCH(QString, password);
        QFETCH(bool, waits);
        QFETCH(QString, stored);
        ShellFixture f;
        MemoryCredentialStore &store = *f.temp.store;
        const QPair<QString, QString> entry{QStringLiteral("proxy.lan"), QStringLiteral("anna")};
        store.entries.insert(entry, QStringLiteral("P"));
        store.refusesReads = refuses == QLatin1String("read");
        // Writes and removals are refused together, so both the setting and the clearing of a
        // password wait.
        store.refusesWrites = store.refusesRemovals = refuses == QLatin1String("change");
        f.writeDatabase({{3, QStringLiteral("1<->0<->proxy.lan<->anna<->") + fifthField}});
        QVERIFY(f.start());
        // The store is settled after start and after each save, before its entries, messages or
        // menu states are checked.
        store.settle();
        App &a = f.app();
        // "=" skips the save, so only the state left by start decides the outcome.
        if (password != QLatin1String("=")) {
            a.ProxyPassword = password;
            a.DatiModificati = true;
            QVERIFY(Menu().choose(QStringLiteral("SaveDatabase")));
            store.settle();
        }
        // The data flag is clear in every row, so it is a waiting password, not unsaved data, that
        // keeps SaveDatabase enabled.
        QVERIFY(!a.DatiModificati);
        // Exactly one message when the store refuses anything, none otherwise.
        QCOMPARE(f.messages.shown.size(), refuses.isEmpty() ? 0 : 1);
        QCOMPARE(enabledEntries().contains(QStringLiteral("SaveDatabase")), waits);
        if (!waits)
            return;

        // The store now accepts changes, and the second save retries the waiting password.
        store.refusesWrites = store.refusesRemovals = false;
        QVERIFY(Menu().choose(QStringLiteral("SaveDatabase")));
        store.settle();
        QCOMPARE(store.entries.value(entry, QStringLiteral("-")), stored);
        QVERIFY(!enabledEntries().contains(QStringLiteral("SaveDatabase")));
        QCOMPARE(f.fileLines().at(2), QStringLiteral("1<->0<->proxy.lan<->anna<->"));
        // Still one message: the retry that succeeds adds none and leaves no password notice.
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(a.passwordNotice().isEmpty());
    }

    // Save is enabled by an edit, stores it, and is disabled again: by the menu or its key.
    void saveCommand_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("menu") << false;
        QTest::newRow("command key") << true;
    }
    void saveCommand()
    {
        QFETCH(bool, byKey);
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        QVERIFY(!enabledEntries().contains(QStringLiteral("SaveDatabase")));
        typeScore(f.window(), 0, QStringLiteral("3"));
        QVERIFY(enabledEntries().contains(QStringLiteral("SaveDatabase")));
        // The key is sent to the window frame, so the menu shortcut is what handles it.
        if (byKey)
            QTest::keyClick(f.window().frame(), Qt::Key_S, Qt::ControlModifier);
        else
            QVERIFY(Menu().choose(QStringLiteral("SaveDatabase")));
        QCOMPARE(f.fileLines().at(7), QStringLiteral("3"));
        QVERIFY(!f.app().DatiModificati);
        QVERIFY(!enabledEntries().contains(QStringLiteral("SaveDatabase")));
        QVERIFY(f.messages.shown.isEmpty());
    }

    void webPages_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("donation");
        QTest::newRow("web site") << "GotoSite" << false;
        QTest::newRow("donation page") << "MakeDonation" << true;
    }
    void webPages()
    {
        QFETCH(QString, item);
        QFETCH(bool, donation);
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(Menu().choose(item));
        // The fake browser records each address it opens; exactly the one for this item must be
        // there, and the data stays unchanged.
        const QString address = donation ? f.app().DonationURL : f.app().WebSiteURL;
        QCOMPARE(f.browser.opened, QStringList{address});
        QVERIFY(!f.app().DatiModificati);
    }

    // Each window opens with its English title, exists once, and is made afresh after closing.
    void onlineWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::newRow("online update") << "OpzioniAggiornaOnline"
                                       << "Online Results Update ..." << QSize(400, 115);
        QTest::newRow("time zone") << "SetTimezone"
                                   << "Timezone Setting..." << QSize(415, 168);
        QTest::newRow("proxy") << "SetProxy"
                               << "Proxy Settings...:" << QSize(399, 246);
    }
    void onlineWindows()
    {
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        // Each window opens application-modal at a fixed content size, with the title given in the
        // data.
        QVERIFY(Menu().choose(item));
        Window *first = onlineWindow(item);
        QVERIFY(first);
        QVERIFY(first->frame()->isVisible());
        QCOMPARE(first->title(), title);
        QCOMPARE(first->content()->size(), size);
        QCOMPARE(first->frame()->windowModality(), Qt::ApplicationModal);
        // The modal window has taken the front; the main window is brought back because
        // SetTimezone is enabled only while it is active.
        f.showActive();
        QVERIFY(Menu().choose(item));
        // Choosing the item again while the window is open must bring back the same instance.
        QCOMPARE(onlineWindow(item), first);
        QVERIFY(first->close());
        // After closing, the window no longer exists; first is only compared from here on, never
        // used.
        QVERIFY(onlineWindow(item) == nullptr);
        f.showActive();
        // Choosing the item again builds a new window, so the pointer differs from first.
        QVERIFY(Menu().choose(item));
        QVERIFY(onlineWindow(item) != nullptr);
        QVERIFY(onlineWindow(item) != first);
    }

    // The "..." buttons beside the two time-zone fields open the same window as the command.
    void timeZoneButtonsOpenTheTimeZoneWindow_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("groups page") << 0;
        QTest::newRow("knock-out page") << 1;
    }
    void timeZoneButtonsOpenTheTimeZoneWindow()
    {
        QFETCH(int, button);
        ShellFixture f;
        QVERIFY(f.start());
        // Buttons 0 and 1 are on the groups and knock-out pages; the window opens without the main
        // window being made active.
        f.window().find<BevelButton>(QStringLiteral("tastoImpostaFuso"), button)->push();
        QVERIFY(FinestraImpostaFuso::existing());
        QCOMPARE(FinestraImpostaFuso::existing()->title(), QStringLiteral("Timezone Setting..."));
    }

    void italianOnlineWindowsKeepTheirDesignTitles()
    {
        ShellFixture f(QStringLiteral("IT"));
        QVERIFY(f.start());
        QVERIFY(Menu().choose(QStringLiteral("SetProxy")));
        // In Italian the proxy window keeps its Italian title, unlike the English titles checked
        // in onlineWindows.
        QCOMPARE(FinestraProxy::existing()->title(), QStringLiteral("Impostazioni Proxy..."));
    }

    void aboutCommandShowsTheAboutWindow()
    {
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        QVERIFY(Menu().choose(QStringLiteral("Appleinfosu")));
        QVERIFY(AboutWindow::existing());
        QVERIFY(AboutWindow::existing()->frame()->isVisible());
    }

    // The standard items are the focused text field's: each enabled while it applies there,
    // and done there, by the menu and by its command key.
    void standardEditItemsFollowTheFocusedField()
    {
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        QClipboard *clipboard = QGuiApplication::clipboard();
        // An empty clipboard keeps Paste disabled until something is copied.
        clipboard->clear();
        QLineEdit *edit =
            f.window().find<TextField>(QStringLiteral("CampoDiffFuso"), 0)->lineEdit();
        const QStringList editItems{"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"};
        // Keeps menu order, so comparing with editItems below needs these items to appear in the
        // menu in that order.
        const auto enabledEditItems = [&editItems] {
            QStringList on = enabledEntries();
            on.removeIf([&editItems](const QString &name) { return !editItems.contains(name); });
            return on;
        };
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("-2.5"));
        QCOMPARE(edit->text(), QStringLiteral("-2.5"));
        // Nothing is selected and the clipboard is empty, so only Undo applies.
        QCOMPARE(enabledEditItems(), QStringList{"EditUndo"});

        // Selects three characters from position 1, "2.5", which enables Cut, Copy and Clear.
        edit->setSelection(1, 3);
        QCOMPARE(enabledEditItems(), (QStringList{"EditUndo", "EditCut", "EditCopy", "EditClear"}));
        QVERIFY(Menu().choose(QStringLiteral("EditCopy")));
        QCOMPARE(clipboard->text(), QStringLiteral("2.5"));
        QCOMPARE(edit->text(), QStringLiteral("-2.5"));
        // Now that the clipboard holds text, Paste applies too, so all five items are enabled.
        QCOMPARE(enabledEditItems(), editItems);

        QVERIFY(Menu().choose(QStringLiteral("EditCut")));
        QCOMPARE(edit->text(), QStringLiteral("-"));
        QCOMPARE(clipboard->text(), QStringLiteral("2.5"));
        // The field's own change handling runs as for a key: the difference follows the text.
        QCOMPARE(f.app().TimeZoneSecondsDiff, 0.0);

        clipboard->setText(QStringLiteral("7"));
        QVERIFY(Menu().choose(QStringLiteral("EditPaste")));
        QCOMPARE(edit->text(), QStringLiteral("-7"));
        // "-7" hours becomes -7 × 3600 = -25200 seconds, and the second time-zone field shows the
        // same text.
        QCOMPARE(f.app().TimeZoneSecondsDiff, -25200.0);
        QCOMPARE(f.window().find<TextField>(QStringLiteral("CampoDiffFuso"), 1)->text(),
                 QStringLiteral("-7"));

        // Undo reverts only the paste, back to "-".
        QVERIFY(Menu().choose(QStringLiteral("EditUndo")));
        QCOMPARE(edit->text(), QStringLiteral("-"));

        edit->selectAll();
        QVERIFY(Menu().choose(QStringLiteral("EditClear")));
        QCOMPARE(edit->text(), QString());
        // Clear empties the field but leaves the clipboard alone.
        QCOMPARE(clipboard->text(), QStringLiteral("7"));
        // With no text and no selection, Cut and Copy apply to nothing, so choose reports failure.
        QVERIFY(!Menu().choose(QStringLiteral("EditCut")));
        QVERIFY(!Menu().choose(QStringLiteral("EditCopy")));

        // The command keys reach the same commands.
        QTest::keyClicks(edit, QStringLiteral("3"));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(clipboard->text(), QStringLiteral("3"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // Two pastes of "3" give "33"; one undo removes a single paste.
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("33"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("3"));

        // Focus on no field: nothing applies.
        f.window().content()->setFocus(Qt::OtherFocusReason);
        QCOMPARE(enabledEditItems(), QStringList{});
    }

    // A password is never copied out of its field; the rest applies as to any field.
    void passwordFieldKeepsItsText()
    {
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(Menu().choose(QStringLiteral("SetProxy")));
        Window *proxy = FinestraProxy::existing();
        QVERIFY(proxy);
        // The proxy window must be active for the menu to follow its focused field.
        QApplication::setActiveWindow(proxy->frame());
        QVERIFY(QTest::qWaitForWindowActive(proxy->frame()));
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("held"));
        QLineEdit *edit = proxy->find<TextField>(QStringLiteral("PasswordField"))->lineEdit();
        // Ticking the proxy option enables the password field.
        proxy->find<CheckBox>(QStringLiteral("ProxyChk"))->setValue(true);
        QVERIFY(edit->isEnabled());
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, QStringLiteral("secret"));
        edit->selectAll();
        QStringList on = enabledEntries();
        QVERIFY2(!on.contains(QStringLiteral("EditCopy")) &&
                     !on.contains(QStringLiteral("EditCut")),
                 qPrintable(on.join(',')));
        QVERIFY(on.contains(QStringLiteral("EditClear")) &&
                on.contains(QStringLiteral("EditPaste")));
        QVERIFY(!Menu().choose(QStringLiteral("EditCopy")));
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        // Ctrl+C also copies nothing: the clipboard keeps "held".
        QCOMPARE(clipboard->text(), QStringLiteral("held"));
        QVERIFY(Menu().choose(QStringLiteral("EditPaste")));
        // Paste replaces the selected "secret" with the clipboard text.
        QCOMPARE(edit->text(), QStringLiteral("held"));
    }

    // With no text field in focus.
    void standardEditItemsRunNothing()
    {
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        // With no field in focus, choose reports failure for each of the five edit items.
        for (const char *item : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"})
            QVERIFY(!Menu().choose(QString::fromLatin1(item)));
    }

    void quitWithoutChangesEndsAtOnce()
    {
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        // The file bytes are recorded first, so the check can show that quitting without changes
        // writes nothing.
        const QByteArray before = f.temp.fileBytes();
        QVERIFY(Menu().choose(QStringLiteral("FileQuit")));
        // One quit, with exit code 0, and the main window is gone.
        QCOMPARE(f.quits, QList<int>{0});
        QVERIFY(Window1::existing() == nullptr);
        QCOMPARE(f.temp.fileBytes(), before);
    }
};

VANTOR_TEST(TestMenuCommands)
#include "test_menu_commands.moc"
