// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/menu_bar.h"
#include "support/test_registry.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

using Kind = MenuBarItem::Kind;

// A bar like the program's: one entry off until enabled, one on by itself, a quit entry.
struct Fixture
{
    MenuBar bar;
    // Read by the enabling callback on each run: whether it turns Save on.
    bool canSave = false;
    // Counts runs of the application enabling callback, one per update of the bar.
    int enablingRuns = 0;
    int saves = 0;

    Fixture()
    {
        // The leading space in the text is kept; itemsByNameWithTheirKeys expects it.
        bar.addMenu(QStringLiteral("MenuFile"), QStringLiteral(" File"), false);
        // The last argument is the state each update starts the entry from: Save and Copy start
        // off, the separator and Quit on, as updateStartsFromAutoEnable checks.
        bar.addEntry(QStringLiteral("MenuFile"), Kind::Plain, QStringLiteral("Save"),
                     QStringLiteral("Save"), QStringLiteral("Cmd+S"), false);
        bar.addEntry(QStringLiteral("MenuFile"), Kind::Plain, QStringLiteral("Sep"),
                     QStringLiteral("-"), QString(), true);
        bar.addEntry(QStringLiteral("MenuFile"), Kind::Plain, QStringLiteral("Copy"),
                     QStringLiteral("Copy Data"), QStringLiteral("Cmd+Shift+C"), false);
        bar.addEntry(QStringLiteral("MenuFile"), Kind::Quit, QStringLiteral("Quit"),
                     QStringLiteral("Quit"), QStringLiteral("Cmd+Q"), true);
        // Runs on each update after the entries are reset, and enables Save only while canSave
        // holds. Nothing here enables Copy.
        bar.setApplicationEnabling([this] {
            ++enablingRuns;
            if (canSave)
                bar.item(QStringLiteral("Save"))->setEnabled(true);
        });
        // Counts the calls; choose still answers true for it, as disabledEntryRunsNothing expects.
        bar.bind(QStringLiteral("Save"), [this] {
            ++saves;
            return false;
        });
    }
};

void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    // Waits until the window is active, which the window-bound handlers and command keys below
    // depend on.
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

class TestMenuBar : public QObject
{
    Q_OBJECT

private slots:
    void itemsByNameWithTheirKeys()
    {
        Fixture f;
        QVERIFY(f.bar.item(QStringLiteral("Nothing")) == nullptr);
        QCOMPARE(f.bar.item(QStringLiteral("MenuFile"))->text(), QStringLiteral(" File"));
        // A "Cmd" key in the entry text is expected as Qt::CTRL, Qt's command modifier.
        QCOMPARE(f.bar.item(QStringLiteral("Copy"))->keySequence(),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        QVERIFY(f.bar.item(QStringLiteral("Sep"))->isSeparator());
        QVERIFY(f.bar.item(QStringLiteral("Save"))->keySequence().isEmpty() == false);
    }

    void updateStartsFromAutoEnable_data()
    {
        QTest::addColumn<bool>("canSave");
        QTest::addColumn<bool>("saveEnabled");
        QTest::newRow("handler leaves it") << false << false;
        QTest::newRow("handler enables it") << true << true;
    }
    void updateStartsFromAutoEnable()
    {
        QFETCH(bool, canSave);
        QFETCH(bool, saveEnabled);
        Fixture f;
        // Save forced on and Quit off before the update: the update must reset each to its
        // starting state (Save off, Quit on) before the callback runs, so Save ends on only when
        // canSave.
        f.bar.item(QStringLiteral("Save"))->setEnabled(true);
        f.bar.item(QStringLiteral("Quit"))->setEnabled(false);
        f.canSave = canSave;
        f.bar.update();
        QCOMPARE(f.bar.item(QStringLiteral("Save"))->enabled(), saveEnabled);
        QVERIFY(f.bar.item(QStringLiteral("Quit"))->enabled());
        QVERIFY(!f.bar.item(QStringLiteral("Copy"))->enabled());
    }

    void disabledEntryRunsNothing()
    {
        Fixture f;
        // choose brings the bar up to date first: Save starts off, so nothing runs; with canSave
        // set, that update enables it and the handler runs once, with no explicit update between.
        QVERIFY(!f.bar.choose(QStringLiteral("Save")));
        f.canSave = true;
        QVERIFY(f.bar.choose(QStringLiteral("Save")));
        QCOMPARE(f.saves, 1);
    }

    void commandKeyActsOnlyWhenEnabled_data()
    {
        QTest::addColumn<bool>("canSave");
        QTest::addColumn<int>("saves");
        QTest::newRow("disabled") << false << 0;
        QTest::newRow("enabled") << true << 1;
    }
    void commandKeyActsOnlyWhenEnabled()
    {
        QFETCH(bool, canSave);
        QFETCH(int, saves);
        Fixture f;
        QMainWindow window;
        window.setMenuBar(f.bar.createWidget(&window));
        showActive(window);
        // The state changes after the last update: the key must see the new state.
        f.bar.update();
        f.canSave = canSave;
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.saves, saves);
    }

    // In a text field an enabled entry's key goes to the menu; the key of an entry that is
    // off stays the field's own (here the field's undo).
    void commandKeysBeforeATextField()
    {
        Fixture f;
        f.bar.addEntry(QStringLiteral("MenuFile"), Kind::Plain, QStringLiteral("Undo"),
                       QStringLiteral("Undo"), QStringLiteral("Cmd+Z"), false);
        bool undoOn = false;
        int undos = 0;
        f.bar.bind(QStringLiteral("Undo"), [&] { return ++undos > 0; });
        f.bar.setApplicationEnabling(
            [&] { f.bar.item(QStringLiteral("Undo"))->setEnabled(undoOn); });
        QMainWindow window;
        window.setMenuBar(f.bar.createWidget(&window));
        auto *field = new QLineEdit;
        window.setCentralWidget(field);
        showActive(window);
        field->setFocus();

        QTest::keyClicks(field, QStringLiteral("ab"));
        // Undo is off, so Ctrl+Z stays with the field, whose own undo changes the text from "ab",
        // and the handler is not called.
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(undos, 0);
        QVERIFY(field->text() != QStringLiteral("ab"));

        undoOn = true;
        field->clear();
        QTest::keyClicks(field, QStringLiteral("cd"));
        // Undo is on, so the menu takes Ctrl+Z: the handler runs once and the field keeps "cd".
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(undos, 1);
        QCOMPARE(field->text(), QStringLiteral("cd"));
    }

    // A key passes through the focus widget's parents in turn; the menu is brought up to date
    // once for it, not once for each of them.
    void aKeyInANestedFieldUpdatesOnce()
    {
        Fixture f;
        QMainWindow window;
        window.setMenuBar(f.bar.createWidget(&window));
        auto *page = new QWidget;
        auto *box = new QWidget(page);
        auto *field = new QLineEdit(box);
        window.setCentralWidget(page);
        showActive(window);
        field->setFocus();
        QCoreApplication::processEvents();

        // Keys the field does not take for itself travel up to the window. A key that no entry
        // has needs no update before it (the update after its release is queued).
        int before = f.enablingRuns;
        // Ctrl+K has no entry: no update runs during the key, and the queued one runs at the next
        // event processing, one in all.
        QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(f.enablingRuns - before, 0);
        QCoreApplication::processEvents();
        QCOMPARE(f.enablingRuns - before, 1);
        f.canSave = true;
        before = f.enablingRuns;
        // Ctrl+S has an entry: one update runs before it, though the key travels through field,
        // box, page and window, and that update enables Save in time for the save.
        QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.enablingRuns - before, 1);
        QCOMPARE(f.saves, 1);
    }

    // An update that ends where the entries stood tells their menus nothing to redraw.
    void anUnchangedUpdateLeavesTheActionsAlone()
    {
        Fixture f;
        f.canSave = true;
        f.bar.update();
        int changes = 0;
        QObject::connect(f.bar.item(QStringLiteral("Save"))->action(), &QAction::changed,
                         [&] { ++changes; });
        // Save is already on; an update that ends the same must not emit changed.
        f.bar.update();
        QCOMPARE(changes, 0);
        f.canSave = false;
        // Turning Save off is a real change: changed fires once.
        f.bar.update();
        QCOMPARE(changes, 1);
        QVERIFY(!f.bar.item(QStringLiteral("Save"))->enabled());
    }

    void menuShowingRunsTheUpdate()
    {
        Fixture f;
        QMainWindow window;
        window.setMenuBar(f.bar.createWidget(&window));
        showActive(window);
        f.canSave = true;
        QMenu *menu = f.bar.item(QStringLiteral("MenuFile"))->menu();
        // canSave was set without an update: Save is on right after popup only if showing the menu
        // ran one.
        menu->popup(window.mapToGlobal(QPoint(10, 10)));
        QVERIFY(f.bar.item(QStringLiteral("Save"))->enabled());
        menu->hide();
    }

    void stateChangeByAClickIsShownWithoutOpeningTheMenu()
    {
        Fixture f;
        QMainWindow window;
        // No menu widget is set on this window: the update comes from the click itself, queued, so
        // QTRY_VERIFY polls for it.
        showActive(window);
        f.bar.update();
        f.canSave = true;
        QTest::mouseClick(&window, Qt::LeftButton);
        QTRY_VERIFY(f.bar.item(QStringLiteral("Save"))->enabled());
    }

    void windowHandlersRunOnlyForTheFrontWindow()
    {
        Fixture f;
        QMainWindow main;
        QWidget other;
        int copies = 0;
        int enablings = 0;
        f.bar.bind(
            QStringLiteral("Copy"),
            [&] {
                ++copies;
                return false;
            },
            &main);
        // Runs only while main is the front window; it alone turns Copy on.
        f.bar.setWindowEnabling(&main, [&] {
            ++enablings;
            f.bar.item(QStringLiteral("Copy"))->setEnabled(true);
        });

        showActive(main);
        QVERIFY(f.bar.choose(QStringLiteral("Copy")));
        QCOMPARE(copies, 1);

        showActive(other);
        const int before = enablings;
        // With other in front, main's enabling callback is skipped, Copy stays off as the fixture
        // added it, and main's handler is not reached.
        QVERIFY(!f.bar.choose(QStringLiteral("Copy")));
        QCOMPARE(enablings, before);
        QCOMPARE(copies, 1);
    }

    void quitFallsBackToThePlatformOnlyWhenNoHandlerTakesIt()
    {
        Fixture f;
        int platformQuits = 0;
        f.bar.setDefaultQuit([&] { ++platformQuits; });
        // No handler is bound to Quit yet, so choose falls back to the default quit.
        QVERIFY(f.bar.choose(QStringLiteral("Quit")));
        QCOMPARE(platformQuits, 1);

        QWidget main;
        showActive(main);
        // A handler bound to main that returns true takes the quit; the default is not called
        // again.
        f.bar.bind(
            QStringLiteral("Quit"), [] { return true; }, &main);
        QVERIFY(f.bar.choose(QStringLiteral("Quit")));
        QCOMPARE(platformQuits, 1);
    }

    void bindingsOfAClosedWindowGo()
    {
        Fixture f;
        int copies = 0;
        {
            // main is destroyed at the end of this block; its binding and enabling callback must
            // go with it.
            QWidget main;
            f.bar.bind(
                QStringLiteral("Copy"), [&] { return ++copies > 0; }, &main);
            f.bar.setWindowEnabling(&main, [] {});
        }
        QWidget next;
        showActive(next);
        f.bar.item(QStringLiteral("Copy"))->setEnabled(true);
        // Copy is enabled through the application callback too, so only the missing handler can
        // make choose answer false.
        f.bar.setApplicationEnabling([&] { f.bar.item(QStringLiteral("Copy"))->setEnabled(true); });
        QVERIFY(!f.bar.choose(QStringLiteral("Copy")));
        QCOMPARE(copies, 0);
    }
};

VANTOR_TEST(TestMenuBar)
#include "test_menu_bar.moc"
