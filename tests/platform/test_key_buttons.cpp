// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/bevel_button.h"
#include "platform/check_box.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/text_field.h"
#include "platform/window.h"
#include "support/test_registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace {

// A dialog of a pop-up, a field, a check box, a plain button, a bevel button, a cancel button
// and a default button; each button notes its presses.
class KeyWindow : public Window
{
public:
    // Names of the buttons whose action ran, in the order they ran. Each row compares it with an
    // exact list, so one key that fired a button twice, or fired the wrong one, fails the row.
    QStringList pressed;

protected:
    void Layout() override
    {
        WindowDesign design;
        design.width = 240;
        design.height = 150;
        design.frame = WindowFrame::MovableModal;
        applyDesign(design);
    }
    void CreateControls() override
    {
        // The rows are "-", "GMT" and "UTC", and index 0 is chosen here. That is why the rows with
        // the list open expect row 1 after Down and Return, and row 0 when Escape leaves the
        // choice alone.
        auto menu = std::make_unique<PopupMenu>(QStringLiteral("Scelta"));
        menu->setBounds(10, 10, 100, 20);
        for (const char *row : {"-", "GMT", "UTC"})
            menu->addRow(QString::fromLatin1(row));
        menu->setListIndex(0);
        add(std::move(menu));
        auto field = std::make_unique<TextField>(QStringLiteral("Campo"));
        field->setBounds(120, 10, 100, 22);
        add(std::move(field));
        auto box = std::make_unique<CheckBox>(QStringLiteral("Casella"));
        box->setBounds(10, 50, 100, 20);
        add(std::move(box));
        auto other = std::make_unique<PushButton>(QStringLiteral("Altro"));
        other->setBounds(120, 50, 70, 20);
        add(std::move(other));
        auto bevel = std::make_unique<BevelButton>(QStringLiteral("Icona"));
        bevel->setBounds(10, 90, 60, 20);
        bevel->setCaption(QStringLiteral("Icona"));
        // The rows that put the focus on "Icona" expect this bevel button to hold it.
        bevel->setReachableByTab();
        add(std::move(bevel));
        auto cancel = std::make_unique<PushButton>(QStringLiteral("Annulla"));
        cancel->setBounds(80, 120, 70, 20);
        // Escape reaches this button when the focused control does not take the key first.
        cancel->setCancel(true);
        add(std::move(cancel));
        auto ok = std::make_unique<PushButton>(QStringLiteral("Ok"));
        ok->setBounds(160, 120, 70, 20);
        // Return and keypad Enter reach this button when the focused control does not take the key
        // first.
        ok->setDefault(true);
        add(std::move(ok));
        // Only the four buttons get an action. The pop-up, the field and the check box record
        // nothing, so an empty list means no button fired. Each name points to a string literal,
        // which lives for the whole program, so capturing the pointer in the lambda stays valid
        // after the loop.
        for (const char *name : {"Altro", "Icona", "Annulla", "Ok"})
            find(QLatin1String(name))->handlers().action = [this, name] {
                pressed << QLatin1String(name);
            };
    }
};

// A dialog whose first control the Tab key reaches is a button: Cancel, then OK, the default
// one, and a field.
class ButtonsFirstWindow : public Window
{
public:
    QStringList pressed;

protected:
    void Layout() override
    {
        WindowDesign design;
        design.width = 240;
        design.height = 80;
        design.frame = WindowFrame::MovableModal;
        applyDesign(design);
    }
    void CreateControls() override
    {
        // The cancel button is added before the field, so the Tab order starts at a button. When
        // Ok is disabled, the test expects the focus to land here.
        auto cancel = std::make_unique<PushButton>(QStringLiteral("Annulla"));
        cancel->setBounds(80, 50, 70, 20);
        add(std::move(cancel));
        auto ok = std::make_unique<PushButton>(QStringLiteral("Ok"));
        ok->setBounds(160, 50, 70, 20);
        // No control here is set as the cancel button, so this window only tests Return and the
        // initial focus.
        ok->setDefault(true);
        add(std::move(ok));
        auto field = std::make_unique<TextField>(QStringLiteral("Campo"));
        field->setBounds(10, 10, 100, 22);
        add(std::move(field));
        // Only the two buttons record presses. The field has no action.
        for (const char *name : {"Annulla", "Ok"})
            find(QLatin1String(name))->handlers().action = [this, name] {
                pressed << QLatin1String(name);
            };
    }
};

// The window shown and active, where the keys go.
template <class W = KeyWindow> W *shownWindow()
{
    // This is the same instance that cleanup destroys. A test can therefore set the window up
    // through instanceOf before calling this function.
    W &w = instanceOf<W>();
    w.show();
    QApplication::setActiveWindow(w.frame());
    // It returns null if the window never becomes active. Callers check the result with QVERIFY,
    // so no keys are sent to some other window.
    return QTest::qWaitForWindowActive(w.frame()) ? &w : nullptr;
}

// A key as the keyboard gives it: to an open pop-up list, else to the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // With a null widget, QTest sends the key to the active pop-up's focus widget (or the pop-up
    // itself) if a pop-up is open, and otherwise to the application's focus widget.
    QTest::keyClick(static_cast<QWidget *>(nullptr), key, modifiers);
}

} // namespace

// Return on a button with the focus presses that button; elsewhere Return and Escape reach the
// window's default and cancel buttons, when no control took them first.
class TestKeyButtons : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Both windows are destroyed after every row, and the deferred deletes are flushed. The
        // next row then builds a fresh window with an empty press list and the pop-up back at row
        // 0.
        destroyInstance<KeyWindow>();
        destroyInstance<ButtonsFirstWindow>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void keysReachTheButtons_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("listOpen");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("pressed");
        QTest::addColumn<int>("row"); // the pop-up's row afterwards
        // Keys and modifiers are kept as plain ints in the columns and cast back to Qt types when
        // the key is sent.
        const int none = Qt::NoModifier;
        const int keypad = Qt::KeypadModifier;
        const int ret = Qt::Key_Return;
        const int enter = Qt::Key_Enter;
        const int esc = Qt::Key_Escape;
        const QStringList ok{"Ok"};
        const QStringList cancel{"Annulla"};
        const QStringList nothing;
        // The field does not take Return, so the key goes on to the default button.
        QTest::newRow("Return in the field") << "Campo" << false << ret << none << ok << 0;
        QTest::newRow("keypad Enter in the field")
            << "Campo" << false << enter << keypad << ok << 0;
        QTest::newRow("Return on the closed pop-up") << "Scelta" << false << ret << none << ok << 0;
        QTest::newRow("Return on the check box") << "Casella" << false << ret << none << ok << 0;
        // F4 opens the list and Down moves its highlight to row 1 ("GMT"). Return then chooses
        // that row and is used up by the list, so the default button is not pressed.
        QTest::newRow("Return in the open list chooses the row")
            << "Scelta" << true << ret << none << nothing << 1;
        QTest::newRow("keypad Enter in the open list chooses the row")
            << "Scelta" << true << enter << keypad << nothing << 1;
        // Escape only closes the list. The row stays 0 and the cancel button does not fire.
        QTest::newRow("Escape in the open list closes the list only")
            << "Scelta" << true << esc << none << nothing << 0;
        QTest::newRow("Escape in the field") << "Campo" << false << esc << none << cancel << 0;
        // With Control held, Return does not count as Return, so neither the default button nor a
        // focused button fires.
        QTest::newRow("Ctrl+Return is no Return")
            << "Campo" << false << ret << int(Qt::ControlModifier) << nothing << 0;
        QTest::newRow("Return on a plain button presses it")
            << "Altro" << false << ret << none << QStringList{"Altro"} << 0;
        QTest::newRow("keypad Enter on a plain button presses it")
            << "Altro" << false << enter << keypad << QStringList{"Altro"} << 0;
        QTest::newRow("Space on a plain button presses it")
            << "Altro" << false << int(Qt::Key_Space) << none << QStringList{"Altro"} << 0;
        QTest::newRow("Return on the cancel button presses it")
            << "Annulla" << false << ret << none << cancel << 0;
        // Here the focused button and the default button are the same one. The list must hold a
        // single "Ok", so the two paths must not both fire.
        QTest::newRow("Return on the default button presses it once")
            << "Ok" << false << ret << none << ok << 0;
        QTest::newRow("Return on a bevel button presses it")
            << "Icona" << false << ret << none << QStringList{"Icona"} << 0;
        QTest::newRow("keypad Enter on a bevel button presses it")
            << "Icona" << false << enter << keypad << QStringList{"Icona"} << 0;
        QTest::newRow("Escape on a plain button is still the cancel button's")
            << "Altro" << false << esc << none << cancel << 0;
        QTest::newRow("Ctrl+Return on a plain button presses nothing")
            << "Altro" << false << ret << int(Qt::ControlModifier) << nothing << 0;
    }
    void keysReachTheButtons()
    {
        QFETCH(QString, focus);
        QFETCH(bool, listOpen);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, pressed);
        QFETCH(int, row);
        KeyWindow *shown = shownWindow();
        QVERIFY(shown);
        KeyWindow &w = *shown;
        // The focus is checked right away. A control that refuses the focus then fails at this
        // point, not later as a misleading key result.
        w.find(focus)->widget()->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), w.find(focus)->widget());
        auto *menu = w.find<PopupMenu>(QStringLiteral("Scelta"));
        if (listOpen) {
            // F4 opens a combo box's list. The list may appear only after some event processing,
            // so the test waits for it before sending Down.
            press(Qt::Key_F4);
            QTRY_VERIFY(menu->comboBox()->view()->isVisible());
            press(Qt::Key_Down);
        }
        press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.pressed, pressed);
        QCOMPARE(menu->listIndex(), row);
        // After every row the list must be closed and no pop-up may remain active, including after
        // Return chose a row.
        QTRY_VERIFY(!menu->comboBox()->view()->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    // A default button that is hidden or disabled is not pressed.
    void onlyAnAvailableButtonIsPressed()
    {
        KeyWindow *shown = shownWindow();
        QVERIFY(shown);
        KeyWindow &w = *shown;
        auto *ok = w.find<PushButton>(QStringLiteral("Ok"));
        w.find(QStringLiteral("Campo"))->widget()->setFocus(Qt::TabFocusReason);
        // First the button is disabled, then it is hidden while enabled again, so each condition
        // is tested on its own. Neither Return may record anything.
        ok->setEnabled(false);
        press(Qt::Key_Return);
        ok->setEnabled(true);
        ok->setVisible(false);
        press(Qt::Key_Return);
        QCOMPARE(w.pressed, QStringList());
        ok->setVisible(true);
        // Once the button is shown again, one Return records exactly one press. This proves the
        // button itself still works.
        press(Qt::Key_Return);
        QCOMPARE(w.pressed, QStringList{"Ok"});
    }

    // A dialog whose Tab order starts at a button opens with the focus on its default button,
    // so Return there does what the dialog is for; Tab then goes on from it. With the default
    // button disabled the focus stays where the Tab key puts it, and Return presses that one.
    void opensOnTheDefaultButton_data()
    {
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("pressed");
        QTest::newRow("default button available") << true << "Ok" << QStringList{"Ok"};
        QTest::newRow("default button disabled") << false << "Annulla" << QStringList{"Annulla"};
    }
    void opensOnTheDefaultButton()
    {
        QFETCH(bool, okEnabled);
        QFETCH(QString, focus);
        QFETCH(QStringList, pressed);
        ButtonsFirstWindow &w = instanceOf<ButtonsFirstWindow>();
        // Ok is set up before the window is shown. The opening focus is checked right after
        // showing, so the default button's state must already be settled by then.
        w.find(QStringLiteral("Ok"))->setEnabled(okEnabled);
        QVERIFY(shownWindow<ButtonsFirstWindow>());
        QCOMPARE(QApplication::focusWidget(), w.find(focus)->widget());
        press(Qt::Key_Return);
        QCOMPARE(w.pressed, pressed);
        if (okEnabled) {
            // The Tab order is Annulla, Ok, Campo, so Tab from Ok moves to the field. This is
            // checked only when Ok held the focus.
            press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w.find(QStringLiteral("Campo"))->widget());
        }
    }

    // Focus on no button at opening: it stays where the Tab key puts it.
    void opensWhereTheTabKeyStarts()
    {
        KeyWindow *shown = shownWindow();
        QVERIFY(shown);
        // The pop-up was added first and is not a button, so the focus stays on it rather than
        // moving to the default Ok.
        QCOMPARE(QApplication::focusWidget(), shown->find(QStringLiteral("Scelta"))->widget());
    }
};

VANTOR_TEST(TestKeyButtons)
#include "test_key_buttons.moc"
