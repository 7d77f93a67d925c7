// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// A dialog of a pop-up, a field, a check box, a cancel button and a default button that count
// their presses.
class KeyWindow : public Window
{
public:
    int okPressed = 0;
    int cancelPressed = 0;

protected:
    void Layout() override
    {
        WindowDesign design;
        design.width = 240;
        design.height = 120;
        design.frame = WindowFrame::MovableModal;
        applyDesign(design);
    }
    void CreateControls() override
    {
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
        auto cancel = std::make_unique<PushButton>(QStringLiteral("Annulla"));
        cancel->setBounds(80, 90, 70, 20);
        cancel->setCancel(true);
        cancel->handlers().action = [this] { ++cancelPressed; };
        add(std::move(cancel));
        auto ok = std::make_unique<PushButton>(QStringLiteral("Ok"));
        ok->setBounds(160, 90, 70, 20);
        ok->setDefault(true);
        ok->handlers().action = [this] { ++okPressed; };
        add(std::move(ok));
    }
};

// The window shown and active, where the keys go.
KeyWindow *shownWindow()
{
    KeyWindow &w = instanceOf<KeyWindow>();
    w.show();
    QApplication::setActiveWindow(w.frame());
    return QTest::qWaitForWindowActive(w.frame()) ? &w : nullptr;
}

// A key as the keyboard gives it: to an open pop-up list, else to the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(static_cast<QWidget *>(nullptr), key, modifiers);
}

} // namespace

// Return and Escape reach the window's default and cancel buttons only when no control took
// them first.
class TestKeyButtons : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        destroyInstance<KeyWindow>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void keysReachTheButtons_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("listOpen");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("ok");
        QTest::addColumn<int>("cancel");
        QTest::addColumn<int>("row"); // the pop-up's row afterwards
        const int none = Qt::NoModifier;
        const int keypad = Qt::KeypadModifier;
        const int ret = Qt::Key_Return;
        const int esc = Qt::Key_Escape;
        QTest::newRow("Return in the field") << "Campo" << false << ret << none << 1 << 0 << 0;
        QTest::newRow("keypad Enter in the field")
            << "Campo" << false << int(Qt::Key_Enter) << keypad << 1 << 0 << 0;
        QTest::newRow("Return on the closed pop-up")
            << "Scelta" << false << ret << none << 1 << 0 << 0;
        QTest::newRow("Return on the check box")
            << "Casella" << false << ret << none << 1 << 0 << 0;
        QTest::newRow("Return in the open list chooses the row")
            << "Scelta" << true << ret << none << 0 << 0 << 1;
        QTest::newRow("keypad Enter in the open list chooses the row")
            << "Scelta" << true << int(Qt::Key_Enter) << keypad << 0 << 0 << 1;
        QTest::newRow("Escape in the open list closes the list only")
            << "Scelta" << true << esc << none << 0 << 0 << 0;
        QTest::newRow("Escape in the field") << "Campo" << false << esc << none << 0 << 1 << 0;
        QTest::newRow("Ctrl+Return is no Return")
            << "Campo" << false << ret << int(Qt::ControlModifier) << 0 << 0 << 0;
    }
    void keysReachTheButtons()
    {
        QFETCH(QString, focus);
        QFETCH(bool, listOpen);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, ok);
        QFETCH(int, cancel);
        QFETCH(int, row);
        KeyWindow *shown = shownWindow();
        QVERIFY(shown);
        KeyWindow &w = *shown;
        w.find(focus)->widget()->setFocus(Qt::TabFocusReason);
        auto *menu = w.find<PopupMenu>(QStringLiteral("Scelta"));
        if (listOpen) {
            press(Qt::Key_F4);
            QTRY_VERIFY(menu->comboBox()->view()->isVisible());
            press(Qt::Key_Down);
        }
        press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.okPressed, ok);
        QCOMPARE(w.cancelPressed, cancel);
        QCOMPARE(menu->listIndex(), row);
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
        ok->setEnabled(false);
        press(Qt::Key_Return);
        ok->setEnabled(true);
        ok->setVisible(false);
        press(Qt::Key_Return);
        QCOMPARE(w.okPressed, 0);
        ok->setVisible(true);
        press(Qt::Key_Return);
        QCOMPARE(w.okPressed, 1);
    }
};

VANTOR_TEST(TestKeyButtons)
#include "test_key_buttons.moc"
