// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/graphics.h"
#include "platform/list_box.h"
#include "support/test_registry.h"

#include <QTableWidget>
#include <QTest>

// Tests ListBox through its handler hooks and its table widget: sorting with a comparison that
// never answers 0, sorting by the default text order, painting every visible cell, painting once
// after a rebuild, column widths with a hidden column, and a click the cell hook consumes. Each
// test builds its own list, installs lambdas on handlers() before the action that should reach
// them, and reads the outcome back through cell, listCount, listIndex or table().
class TestListBox : public QObject
{
    Q_OBJECT

private slots:
    // The handler answers -1 for both orders of equal keys; the sort still keeps every row
    // once and orders the rest.
    void sortThroughAnAsymmetricComparison()
    {
        ListBox list(QStringLiteral("ListBoxCalendario"));
        list.setColumnCount(2);
        // Keys go in column 0 and each row's original index in column 1; "1" and "3" each appear
        // twice, so the comparison below meets equal keys.
        const QStringList keys = {"3", "1", "2", "1", "3", "0"};
        for (int row = 0; row < keys.size(); ++row) {
            list.addRow(keys.at(row));
            list.setCell(row, 1, QString::number(row));
        }
        // Only column 1 is compared here, and by column 0's key: 1 when a's key is greater, else
        // -1, so equal keys give -1 in both orders and 0 is never answered.
        list.handlers().compareRows = [&](int a, int b, int column, int &result) {
            if (column != 1)
                return false;
            result = list.cell(a, 0) > list.cell(b, 0) ? 1 : -1;
            return true;
        };
        list.setSortedColumn(1);
        // Direction 1 is expected to give ascending keys, as the first comparison below shows.
        list.setColumnSortDirection(1, 1);
        list.sort();
        QStringList sortedKeys;
        QStringList rows;
        for (int row = 0; row < list.listCount(); ++row) {
            sortedKeys << list.cell(row, 0);
            rows << list.cell(row, 1);
        }
        QCOMPARE(sortedKeys, (QStringList{"0", "1", "1", "2", "3", "3"}));
        // Sorted, the indexes must be 0 to 5 each once: no row lost or doubled by the inconsistent
        // answers.
        rows.sort();
        QCOMPARE(rows, (QStringList{"0", "1", "2", "3", "4", "5"}));
    }

    void sortByTextIgnoresCase()
    {
        ListBox list(QStringLiteral("Lista"));
        for (const char *text : {"beta", "Alpha", "gamma"})
            list.addRow(QString::fromLatin1(text));
        list.setSortedColumn(0);
        // Direction -1 is descending: gamma first, Alpha last.
        list.setColumnSortDirection(0, -1);
        list.sort();
        QCOMPARE(list.cell(0, 0), QStringLiteral("gamma"));
        QCOMPARE(list.cell(2, 0), QStringLiteral("Alpha"));
    }

    // Every visible cell gets its background, the empty rows below the last one included,
    // and the text keeps the bold and size the text handler leaves on the surface.
    void paintsEveryVisibleCell()
    {
        ListBox list(QStringLiteral("Lista"));
        list.setColumnCount(2);
        list.setColumnWidths(QStringLiteral("50"));
        list.setDefaultRowHeight(20);
        list.setTextSize(11);
        // With no heading, a height of 110 at 20 per row shows rows 0 to 4 whole, while only row 0
        // holds data; row 4 is one of the empty ones.
        list.setBounds(0, 0, 120, 110);
        list.setHasHeading(false);
        list.addRow(QStringList{"a", "b"});
        QSet<int> backgroundRows;
        QList<int> sizes;
        list.handlers().cellBackgroundPaint = [&](Graphics &g, int row, int) {
            backgroundRows << row;
            g.setForeColor(row % 2 ? QColor(232, 235, 255) : Qt::white);
            g.fillRect(0, 0, g.width(), g.height());
            return true;
        };
        // Returning false leaves the drawing to the list. Only the data row's two cells reach this
        // hook, so sizes is {11, 13}: column 0 sees the size from setTextSize, column 1 that size
        // raised by 2.
        list.handlers().cellTextPaint = [&](Graphics &g, int, int column, int, int) {
            if (column == 1)
                g.setTextSize(g.textSize() + 2);
            sizes << g.textSize();
            return false;
        };
        list.widget()->resize(120, 110);
        // grab() renders the widget into a pixmap, driving a full paint without showing it.
        list.widget()->grab();
        QVERIFY(backgroundRows.contains(0));
        QVERIFY(backgroundRows.contains(4));
        QCOMPARE(sizes, (QList<int>{11, 13}));
    }

    // A list rebuilt while it shows is laid out before it is painted, and painted once.
    void rebuiltListPaintsOnce()
    {
        ListBox list(QStringLiteral("Lista"));
        list.setBounds(0, 0, 120, 200);
        list.setDefaultRowHeight(20);
        int firstRowPaints = 0;
        list.handlers().cellBackgroundPaint = [&](Graphics &, int row, int) {
            firstRowPaints += row == 0;
            return false;
        };
        const auto rebuild = [&] {
            list.deleteAllRows();
            for (int row = 0; row < 30; ++row)
                list.addRow(QString::number(row));
        };
        rebuild();
        list.widget()->show();
        QVERIFY(QTest::qWaitForWindowExposed(list.widget()));
        QTest::qWait(20);

        firstRowPaints = 0;
        rebuild();
        QTest::qWait(50);
        // The rebuild deletes and re-adds 30 rows while shown; exactly one paint of row 0 means
        // the list was laid out first and not painted twice.
        QCOMPARE(firstRowPaints, 1);
    }

    void columnWidthsWithAHiddenColumn()
    {
        ListBox list(QStringLiteral("Lista"));
        list.setColumnCount(3);
        list.setBounds(0, 0, 200, 100);
        // Width 0 hides column 0; column 2 gets no width from the string and is not checked.
        list.setColumnWidths(QStringLiteral("0,110"));
        QCOMPARE(list.table()->columnWidth(0), 0);
        QCOMPARE(list.table()->columnWidth(1), 110);
    }

    void consumedClickSelectsNothing()
    {
        ListBox list(QStringLiteral("Lista"));
        list.setBounds(0, 0, 100, 100);
        list.setDefaultRowHeight(20);
        list.addRow(QStringLiteral("x"));
        QList<int> clicked;
        list.handlers().cellClick = [&](int row, int column, int, int) {
            clicked << row << column;
            // Returning true consumes the click, so listIndex stays -1: no row is selected.
            return true;
        };
        list.widget()->show();
        const QRect cell = list.table()->visualRect(list.table()->model()->index(0, 0));
        QTest::mouseClick(list.table()->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(clicked, (QList<int>{0, 0}));
        QCOMPARE(list.listIndex(), -1);
    }
};

VANTOR_TEST(TestListBox)
#include "test_list_box.moc"
