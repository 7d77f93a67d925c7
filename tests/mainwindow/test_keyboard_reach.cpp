// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/menu.h"
#include "data/results_layout.h"
#include "platform/bevel_button.h"
#include "platform/menu_bar.h"
#include "platform/menu_bar_item.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "support/main_window_fixture.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <algorithm>

namespace {

QWidget *widgetOf(Window1 &w, const char *name, int index = kNoIndex)
{
    Control *control = w.find(QString::fromLatin1(name), index);
    Q_ASSERT(control);
    return control->widget();
}

// Tab from the focus until it lands on the target; false if it never does within the page.
bool tabTo(QWidget *target, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (int presses = 0; presses < 120; ++presses) {
        if (QApplication::focusWidget() == target)
            return true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    }
    return QApplication::focusWidget() == target;
}

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("nothing");
}

} // namespace

class TestKeyboardReach : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The desktop's page keys, from a control on the page, each one the user's choice of a
    // page: the change handler runs and the new page's controls show.
    void pageKeysTurnThePages_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("to");
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Ctrl+Tab") << 0 << int(Qt::Key_Tab) << ctrl << 1;
        QTest::newRow("Ctrl+PageDown") << 1 << int(Qt::Key_PageDown) << ctrl << 2;
        QTest::newRow("Ctrl+Shift+Tab") << 2 << int(Qt::Key_Backtab) << ctrlShift << 1;
        QTest::newRow("Ctrl+PageUp") << 1 << int(Qt::Key_PageUp) << ctrl << 0;
        QTest::newRow("Ctrl+Tab from the last page") << 3 << int(Qt::Key_Tab) << ctrl << 0;
        QTest::newRow("Ctrl+PageUp from the first page") << 0 << int(Qt::Key_PageUp) << ctrl << 3;
    }
    void pageKeysTurnThePages()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, to);
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        QVERIFY(fixture.showActive());
        w.tabPanel()->choosePage(from);
        int changes = 0;
        auto change = w.tabPanel()->handlers().change;
        w.tabPanel()->handlers().change = [&] {
            ++changes;
            change();
        };
        // From a field where typing goes, and from a pop-up that has uses for PageUp/PageDown.
        const char *focused[] = {"Risultato", "RisultatoQuarti", "MenuTipoStat",
                                 "PopupMenuFiltroCalendario"};
        QWidget *start = widgetOf(w, focused[from], from < 2 ? 0 : kNoIndex);
        start->setEnabled(true);
        start->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.pageInView(), to);
        QCOMPARE(changes, 1);
        const char *shown[] = {"Risultato", "RisultatoQuarti", "TestoPuntiStat",
                               "ListBoxCalendario"};
        QVERIFY(widgetOf(w, shown[to], to == 3 ? kNoIndex : 0)->isVisible());
    }

    // The tab bar is a stop of the Tab key; there the arrow keys turn the pages.
    void tabBarInTheTabOrder()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        QVERIFY(fixture.showActive());
        QTabBar *bar = w.tabPanel()->widget()->findChild<QTabBar *>();
        QVERIFY(bar);
        // In a window just opened, the first Tab goes to the tab bar.
        QWidget *start = QApplication::focusWidget() ? QApplication::focusWidget() : w.frame();
        QTest::keyClick(start, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), bar);
        widgetOf(w, "Risultato", 11)->setFocus(Qt::TabFocusReason);
        QVERIFY2(tabTo(bar), qPrintable(focusName()));
        fixture.saveGrab(QStringLiteral("keyboard_tab_bar.png"));
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(w.pageInView(), 1);
        QVERIFY(fixture.application().PrimoClickSulTabellone == false);
        // From the tab bar, Tab goes on to the page in view.
        QTest::keyClick(bar, Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && focus != bar);
        QVERIFY2(focus->isVisible(), qPrintable(focusName()));
    }

    // The group buttons are stops of the Tab key, after the place pop-ups; Space or Enter
    // switches to the group as a click does.
    void groupButtonsPressedFromTheKeyboard_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("key");
        QTest::newRow("B with Space") << 1 << int(Qt::Key_Space);
        QTest::newRow("C with Return") << 2 << int(Qt::Key_Return);
        QTest::newRow("D with Enter") << 3 << int(Qt::Key_Enter);
    }
    void groupButtonsPressedFromTheKeyboard()
    {
        QFETCH(int, button);
        QFETCH(int, key);
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        App &a = fixture.application();
        QVERIFY(fixture.showActive());
        widgetOf(w, "MenuClassifica", 3)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("TastoGruppo(0)"));
        QWidget *target = widgetOf(w, "TastoGruppo", button);
        QVERIFY(tabTo(target));
        fixture.saveGrab(QStringLiteral("keyboard_group_button_%1.png").arg(button));
        a.DatiModificati = false;
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(a.GruppoAttivo, button + 1);
        QVERIFY(a.DatiModificati);
        // The group's own teams are on the page: the first match's home team is in its lines.
        const auto first = a.Riga.begin() + results::matchLine(button + 1, 0);
        const auto end = a.Riga.begin() + results::matchLine(button + 1, results::kMatchesPerGroup);
        const QString home = w.find<StaticText>(QStringLiteral("Testo"), 1)->text();
        QVERIFY(!home.isEmpty());
        QVERIFY(std::find(first, end, home) != end);
        // The score fields follow the buttons.
        QTest::keyClick(target, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != target);
    }

    // The buttons that take no focus from a click are still stops of the Tab key, and Space
    // presses them.
    void bevelButtonsReachedByTab()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        QVERIFY(fixture.showActive());
        QWidget *donate = widgetOf(w, "BevelButton1");
        QVERIFY(donate->focusPolicy() & Qt::TabFocus);
        QVERIFY(!(donate->focusPolicy() & Qt::ClickFocus));
        // The time-zone field still follows the last score field, as it always has.
        widgetOf(w, "Risultato", 11)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("CampoDiffFuso(0)"));
        QVERIFY(tabTo(donate));
        fixture.saveGrab(QStringLiteral("keyboard_donate_button.png"));
        int pressed = 0;
        auto *button = w.find<BevelButton>(QStringLiteral("BevelButton1"));
        button->handlers().action = [&] { ++pressed; };
        QTest::keyClick(donate, Qt::Key_Space);
        QCOMPARE(pressed, 1);
        QTest::keyClick(donate, Qt::Key_Return);
        QCOMPARE(pressed, 2);
    }

    // F10 opens the first menu, Alt with a title's first letter that menu.
    void menusOpenFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("menu");
        QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << "MenuArchivio";
        QTest::newRow("Alt+F") << int(Qt::Key_F) << int(Qt::AltModifier) << "MenuArchivio";
        QTest::newRow("Alt+E") << int(Qt::Key_E) << int(Qt::AltModifier) << "MenuEdit";
    }
    void menusOpenFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, menu);
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        QVERIFY(fixture.showActive());
        widgetOf(w, "Risultato", 0)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QMenu *opened = Menu().item(menu)->menu();
        QTRY_VERIFY(opened->isVisible());
        // The menu's entries were brought up to date before it showed.
        if (menu == QLatin1String("MenuEdit"))
            QVERIFY(Menu().item(QStringLiteral("EditCopiaDati"))->enabled());
        opened->close();
        QTRY_VERIFY(!opened->isVisible());
        // The title keeps its text.
        QCOMPARE(Menu().item(menu)->text(), menu == QLatin1String("MenuEdit")
                                                ? QStringLiteral("Edit")
                                                : QStringLiteral(" File"));
    }
};

VANTOR_TEST(TestKeyboardReach)
#include "test_keyboard_reach.moc"
