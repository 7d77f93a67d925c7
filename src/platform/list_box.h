// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"

#include <QHash>
#include <QStringList>

class QTableWidget;

// A list of rows of text cells with an optional heading row. Cells can be painted by the
// window's handlers (background, also of the empty rows below the last; text style), rows
// compared by them when the list sorts, and clicks on cells taken over.
class ListBox : public Control
{
    Q_OBJECT

public:
    // Cell alignment codes: 0 default, 1 left, 2 centre, 3 right.
    enum Alignment { AlignDefault = 0, AlignLeft = 1, AlignCentre = 2, AlignRight = 3 };

    ListBox(QString name, int index = kNoIndex);

    Kind kind() const override { return Kind::ListBox; }
    bool supports(Ev event) const override;

    int columnCount() const;
    void setColumnCount(int count);
    // Comma-separated pixel widths; the last column takes the rest of the width. A column of
    // width 0 is hidden: the arrow keys pass it by, so its cells are never the current ones.
    void setColumnWidths(const QString &widths);
    bool hasHeading() const;
    void setHasHeading(bool hasHeading);
    QString heading(int column) const;
    void setHeading(int column, const QString &text);
    void setColumnsResizable(bool resizable);
    void setScrollBars(bool vertical, bool horizontal);
    int defaultRowHeight() const { return m_rowHeight; }
    void setDefaultRowHeight(int height); // -1 the list's own

    int columnAlignment(int column) const;
    void setColumnAlignment(int column, int alignment);
    int columnAlignmentOffset(int column) const;
    void setColumnAlignmentOffset(int column, int offset);

    // Rows.
    void deleteAllRows();
    void addRow(const QString &firstCell);
    void addRow(const QStringList &cells);
    int lastIndex() const;
    int listCount() const;
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    // What a screen reader hears of a cell, where its text alone would not say enough; empty
    // for the text itself.
    void setCellReaderText(int row, int column, const QString &text);
    QString rowTag(int row) const;
    void setRowTag(int row, const QString &tag);
    int listIndex() const; // selected row, -1 none
    void setListIndex(int row);

    // Sorting: by the sort column, ascending (1) or descending (-1), through CompareRows
    // where the handler compares and by the cells' texts, ignoring case, where it does not.
    // Rows that compare equal keep their order, also when the handler answers -1 both ways.
    int sortedColumn() const { return m_sortColumn; }
    void setSortedColumn(int column);
    int columnSortDirection(int column) const;
    void setColumnSortDirection(int column, int direction);
    void sort();

    QTableWidget *table() const { return m_table; }

    // Painting of one cell, used by the list's drawing.
    void paintCell(QPainter &painter, const QRect &rect, int row, int column, bool selected);
    bool cellClicked(int row, int column, int x, int y);

private:
    QTableWidget *m_table;
    int m_rowHeight = -1;
    int m_sortColumn = -1;
    // Widths of cell texts by font and text: a list repaints the same texts again and again.
    mutable QHash<QString, int> m_textWidths;
    QList<int> m_alignments;
    QList<int> m_offsets;
    QList<int> m_directions;
};
