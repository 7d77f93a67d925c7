// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/popup_menu.h"
#include "platform/text_field.h"
#include "support/test_registry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// Code that assigns a field's text or a menu's row re-runs its change handler, also with
// the value it already holds; the user's edits reach the same handler.
class TestChangeEvents : public QObject
{
    Q_OBJECT

private slots:
    // Every row assigns once before the handler is set and once after, so the count only sees the
    // second assignment; the handler must run even where that text equals the text already there.
    void textAssignmentRaisesOnce_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("assigned");
        QTest::newRow("same text") << "2"
                                   << "2";
        QTest::newRow("other text") << "2"
                                    << "3";
        QTest::newRow("empty to empty") << ""
                                        << "";
        // With the limit of 2 set below, "123" is still expected whole, so the limit does not cut
        // text that code assigns.
        QTest::newRow("longer than the limit") << ""
                                               << "123";
    }
    void textAssignmentRaisesOnce()
    {
        QFETCH(QString, before);
        QFETCH(QString, assigned);
        TextField field(QStringLiteral("Risultato"), 0);
        // The limit is set before the first assignment, so every row runs under it.
        field.setLimitText(2);
        field.setText(before);
        int raised = 0;
        // Hooked after the first setText, so the count starts at zero for the assignment under
        // test.
        field.handlers().textChange = [&] { ++raised; };
        field.setText(assigned);
        QCOMPARE(raised, 1);
        // The text reads back exactly as assigned, including "123" past the limit of 2.
        QCOMPARE(field.text(), assigned);
    }

    void typingRaisesOncePerChange()
    {
        TextField field(QStringLiteral("Campo"));
        int raised = 0;
        field.handlers().textChange = [&] { ++raised; };
        // Each key that changes the text raises the handler once: "ab" gives two changes and two
        // calls.
        QTest::keyClicks(field.lineEdit(), QStringLiteral("ab"));
        QCOMPARE(raised, 2);
        QCOMPARE(field.text(), QStringLiteral("ab"));
    }

    void typingKeepsToLimitAndDigits_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("digitsOnly");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // With a limit of 2 the third key is refused, so "abc" keeps "ab".
        QTest::newRow("third character refused") << 2 << false << "abc"
                                                 << "ab";
        // Letters are dropped under digitsOnly and the limit still counts, so "a1b23" keeps 1 and
        // 2 and then refuses 3.
        QTest::newRow("digits only, two") << 2 << true << "a1b23"
                                          << "12";
        // A limit of 0 means no limit.
        QTest::newRow("no limit") << 0 << false << "hello"
                                  << "hello";
    }
    void typingKeepsToLimitAndDigits()
    {
        QFETCH(int, limit);
        QFETCH(bool, digitsOnly);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        TextField field(QStringLiteral("Campo"));
        field.setLimitText(limit);
        field.setDigitsOnly(digitsOnly);
        QTest::keyClicks(field.lineEdit(), typed);
        QCOMPARE(field.text(), kept);
    }

    // A paste is kept whole or refused; the limit counts characters, one beyond the 16-bit
    // range (two UTF-16 units) as one.
    void pasteKeepsToLimitAndDigits_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("digitsOnly");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        // One character outside the 16-bit range, two UTF-16 units long.
        const QString wide = QString::fromUcs4(U"\U0001F600");
        // Two wide characters are four UTF-16 units but two characters, so a limit of 2 keeps
        // them.
        QTest::newRow("two wide characters, limit two") << 2 << false << wide + wide << wide + wide;
        QTest::newRow("three wide characters, limit two") << 2 << false << wide + wide + wide << "";
        QTest::newRow("digits, one too many") << 2 << true << "123"
                                              << "";
        // A single letter refuses the whole paste, digits included.
        QTest::newRow("a letter among digits") << 5 << true << "1a2"
                                               << "";
        QTest::newRow("Arabic-Indic digits")
            << 5 << true << QString::fromUcs4(U"\u0661\u0662") << "";
    }
    void pasteKeepsToLimitAndDigits()
    {
        QFETCH(int, limit);
        QFETCH(bool, digitsOnly);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        TextField field(QStringLiteral("Campo"));
        field.setLimitText(limit);
        field.setDigitsOnly(digitsOnly);
        // insert puts the whole string in as one edit, as a paste does, so it is kept or refused
        // as a unit.
        field.lineEdit()->insert(pasted);
        QCOMPARE(field.text(), kept);
    }

    void keyDownCanConsumeTheKey()
    {
        TextField field(QStringLiteral("Campo"));
        QStringList keys;
        // Returning true consumes the key. Here only "x" is consumed, so typing "axb" leaves "ab",
        // and Backspace then leaves "a".
        field.handlers().keyDown = [&](const QString &key) {
            keys << key;
            return key == QStringLiteral("x");
        };
        QTest::keyClicks(field.lineEdit(), QStringLiteral("axb"));
        QTest::keyClick(field.lineEdit(), Qt::Key_Backspace);
        QTest::keyClick(field.lineEdit(), Qt::Key_Shift);
        // Backspace reaches the handler as the character 8. Shift has no text, so it never reaches
        // the handler.
        QCOMPARE(keys, (QStringList{"a", "x", "b", QString(QChar(8))}));
        QCOMPARE(field.text(), QStringLiteral("a"));
    }

    void rowAssignmentRaisesOnce_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("assigned");
        QTest::newRow("same row") << 1 << 1;
        QTest::newRow("other row") << 1 << 2;
        // -1 selects no row, so this row goes from no selection to the first row.
        QTest::newRow("first row of none") << -1 << 0;
    }
    void rowAssignmentRaisesOnce()
    {
        QFETCH(int, before);
        QFETCH(int, assigned);
        PopupMenu menu(QStringLiteral("MenuClassifica"), 0);
        for (const char *row : {"(not fixed)", "Spain", "Italy"})
            menu.addRow(QString::fromLatin1(row));
        // Set before the handler is hooked, so it does not count.
        menu.setListIndex(before);
        int raised = 0;
        menu.handlers().change = [&] { ++raised; };
        menu.setListIndex(assigned);
        QCOMPARE(raised, 1);
        QCOMPARE(menu.listIndex(), assigned);
    }

    void addingRowsSelectsNone()
    {
        PopupMenu menu(QStringLiteral("Filtro"));
        int raised = 0;
        menu.handlers().change = [&] { ++raised; };
        menu.addRow(QStringLiteral("All Matches"));
        menu.setRowTag(0, QStringLiteral("ALL"));
        // The separator counts as a row, so two rows and a separator give a listCount of 3.
        menu.addSeparator();
        menu.addRow(QStringLiteral("- Group A"));
        QCOMPARE(menu.listIndex(), -1);
        // With no row selected the menu's text is empty.
        QCOMPARE(menu.text(), QString());
        QCOMPARE(menu.listCount(), 3);
        QCOMPARE(menu.rowTag(0), QStringLiteral("ALL"));
        QCOMPARE(raised, 0);
    }

    // Rows added together are those added one by one: in order, none selected by them, no
    // Change, and a selection made before stays.
    void addingRowsTogetherAsOneByOne_data()
    {
        QTest::addColumn<int>("selected");
        QTest::newRow("empty menu") << -1;
        QTest::newRow("a row selected") << 0;
    }
    // The duplicate "Spain" is kept in both menus. If a row is selected first, "Portugal" sits at
    // 0 and the new rows follow it.
    void addingRowsTogetherAsOneByOne()
    {
        QFETCH(int, selected);
        const QStringList rows{QStringLiteral("(not fixed)"), QStringLiteral("Spain"),
                               QStringLiteral("Italy"), QStringLiteral("Spain")};
        PopupMenu oneByOne(QStringLiteral("MenuClassifica"), 0);
        PopupMenu together(QStringLiteral("MenuClassifica"), 1);
        // Shared by both menus, so 0 below means neither one raised.
        int raised = 0;
        for (PopupMenu *menu : {&oneByOne, &together}) {
            if (selected >= 0) {
                menu->addRow(QStringLiteral("Portugal"));
                // Selected before the handler is set, so only changes caused by adding rows would
                // count.
                menu->setListIndex(selected);
            }
            menu->handlers().change = [&] { ++raised; };
        }
        for (const QString &row : rows)
            oneByOne.addRow(row);
        together.addRows(rows);
        QCOMPARE(raised, 0);
        QCOMPARE(together.listCount(), oneByOne.listCount());
        for (int row = 0; row < together.listCount(); ++row)
            QCOMPARE(together.list(row), oneByOne.list(row));
        // The earlier selection survives the added rows: -1 stays -1, and 0 stays on "Portugal".
        QCOMPARE(together.listIndex(), selected);
        QCOMPARE(together.listIndex(), oneByOne.listIndex());
    }

    void usersChoiceRaisesOnce()
    {
        PopupMenu menu(QStringLiteral("MenuClassifica"), 2);
        menu.addRow(QStringLiteral("Spain"));
        menu.addRow(QStringLiteral("Italy"));
        menu.setListIndex(0);
        int raised = 0;
        menu.handlers().change = [&] { ++raised; };
        // A row chosen as the user would choose it raises the handler once and sets the text to
        // that row's.
        menu.chooseRow(1);
        QCOMPARE(raised, 1);
        QCOMPARE(menu.text(), QStringLiteral("Italy"));
    }

    void emptyingASelectedMenuRaisesOnce()
    {
        PopupMenu menu(QStringLiteral("MenuClassifica"), 0);
        menu.addRow(QStringLiteral("Spain"));
        menu.setListIndex(0);
        int raised = 0;
        menu.handlers().change = [&] { ++raised; };
        // Emptying a menu that has a selection raises once and leaves no row selected.
        menu.deleteAllRows();
        QCOMPARE(raised, 1);
        QCOMPARE(menu.listIndex(), -1);
        // Emptying a menu that is already empty and unselected raises nothing.
        menu.deleteAllRows();
        QCOMPARE(raised, 1);
    }
};

VANTOR_TEST(TestChangeEvents)
#include "test_change_events.moc"
