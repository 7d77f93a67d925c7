// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "list_box.h"

#include "event_widget.h"
#include "graphics.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <numeric>

namespace {

// Shows rows of text cells in a table view whose every cell, and every empty row below the last,
// is painted by ListBox::paintCell. paintCell lets the window's handlers paint the background and
// the text, and falls back to a highlight and aligned text. Per-column alignment, offset and sort
// direction sit in lists resized with the column count, and a row's tag is kept on its first cell
// under this role. Adding or deleting rows queues one layout ahead of the next paint. sort()
// reorders rows by moving the items themselves.
constexpr int kTagRole = Qt::UserRole + 1;

// Draws nothing of its own: every cell the view paints goes to ListBox::paintCell, with its
// selected state.
class CellDelegate : public QStyledItemDelegate
{
public:
    CellDelegate(ListBox &list, QObject *parent) : QStyledItemDelegate(parent), m_list(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        m_list.paintCell(*painter, option.rect, index.row(), index.column(),
                         option.state.testFlag(QStyle::State_Selected));
    }

private:
    ListBox &m_list;
};

// The table of a list: paints the empty rows below the last one, and hands cell clicks to
// the list first.
class ListTable : public EventWidget<QTableWidget>
{
public:
    explicit ListTable(ListBox &list) : EventWidget<QTableWidget>(list), m_list(list)
    {
        // Both the heading and its viewport are watched, so eventFilter can take their resize
        // before the list's first paint.
        horizontalHeader()->installEventFilter(this);
        horizontalHeader()->viewport()->installEventFilter(this);
    }

    // The view lays its rows out from a timer, which runs after the paint that the change of
    // rows asked for, and then paints them all again. A queued call runs before that paint
    // (which Qt posts at low priority), so the rows are laid out once and painted once.
    void layOutBeforePaint()
    {
        // A layout already queued covers this change too, so adding many rows in a row costs one
        // layout.
        if (m_layoutQueued)
            return;
        m_layoutQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The flag is cleared before the layout runs, so a change made during it queues
                // another.
                m_layoutQueued = false;
                executeDelayedItemsLayout();
            },
            Qt::QueuedConnection);
    }

protected:
    // A list filled while its page was hidden gets its size only when first shown: the
    // heading then stretches its last column, and the view would repaint the columns from a
    // timer after its first paint. Nothing is on screen before that first paint: the heading
    // resizes unheard, the view lays out at once, and the one paint shows it all.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only before the first paint, and never for the event this filter is itself resending.
        if (event->type() == QEvent::Resize && !m_painted && !m_relaying &&
            (watched == horizontalHeader() || watched == horizontalHeader()->viewport())) {
            // The resize is delivered straight to its target with the heading's signals blocked,
            // so the view hears no section changes; m_relaying keeps this resend from being
            // filtered again.
            m_relaying = true;
            {
                const QSignalBlocker quiet(horizontalHeader());
                QCoreApplication::sendEvent(watched, event);
            }
            m_relaying = false;
            // The view then fits its scroll bars and viewport to the resized heading at once.
            updateGeometries();
            // The event has already reached its target, so it goes no further.
            return true;
        }
        return EventWidget<QTableWidget>::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent *event) override
    {
        m_painted = true;
        QTableWidget::paintEvent(event);
        const int step = verticalHeader()->defaultSectionSize();
        // With a step of 0, y would never grow and the loop below would not end.
        if (step <= 0)
            return;
        // Empty rows start under the last row, or at the top when there are none: a last row at 40
        // that is 20 high starts them at 60.
        int y =
            rowCount() > 0 ? rowViewportPosition(rowCount() - 1) + rowHeight(rowCount() - 1) : 0;
        QPainter painter(viewport());
        for (int row = rowCount(); y < viewport()->height(); ++row, y += step) {
            for (int column = 0; column < columnCount(); ++column) {
                const int width = columnWidth(column);
                // Hidden columns, those of width 0, get no empty cells.
                if (width <= 0)
                    continue;
                const QRect rect(columnViewportPosition(column), y, width, step);
                // A row at or past rowCount has no items, so paintCell draws only its background.
                m_list.paintCell(painter, rect, row, column, false);
            }
        }
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        const QPoint at = event->position().toPoint();
        const QModelIndex index = indexAt(at);
        if (index.isValid()) {
            const QRect rect = visualRect(index);
            // Offsets are from the cell's top-left corner. When the handler takes the click, the
            // view never sees it, so the selection and current row stay as they were.
            if (m_list.cellClicked(index.row(), index.column(), at.x() - rect.x(),
                                   at.y() - rect.y()))
                return;
        }
        EventWidget<QTableWidget>::mousePressEvent(event);
    }

    // The cells' painting takes over every pixel, the selection's highlight included: the
    // focus shows as a frame around the current row (the whole list when there is none), drawn
    // last, over whatever the paint drew.
    bool viewportEvent(QEvent *event) override
    {
        // The view paints first, so the focus frame lands on top of the cells.
        const bool handled = EventWidget<QTableWidget>::viewportEvent(event);
        if (event->type() == QEvent::Paint && hasFocus()) {
            QPainter painter(viewport());
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.setBrush(Qt::NoBrush);
            const int row = currentIndex().row();
            const QRect area =
                row >= 0 ? QRect(0, rowViewportPosition(row), viewport()->width(), rowHeight(row))
                         : viewport()->rect();
            // A pen 2 wide centred one pixel in keeps the whole frame inside the area.
            painter.drawRect(QRectF(area).adjusted(1, 1, -1, -1));
        }
        return handled;
    }
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override
    {
        EventWidget<QTableWidget>::currentChanged(current, previous);
        // The frame follows the current row, so the whole viewport repaints to clear the old
        // frame.
        viewport()->update();
    }

private:
    ListBox &m_list;
    bool m_layoutQueued = false;
    bool m_painted = false;
    bool m_relaying = false;
};

ListTable &tableOf(QTableWidget *table)
{
    // The constructor makes m_table as a ListTable, so the cast holds for it.
    return *static_cast<ListTable *>(table);
}

} // namespace

ListBox::ListBox(QString name, int index) : Control(std::move(name), index)
{
    m_table = new ListTable(*this);
    // Parented to the table, the delegate goes when the table does.
    m_table->setItemDelegate(new CellDelegate(*this, m_table));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list as it leaves any control; the arrow keys move between its rows.
    m_table->setTabKeyNavigation(false);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setHighlightSections(false);
    // A column of width 0 holds data nobody sees, such as a sort key.
    m_table->horizontalHeader()->setMinimumSectionSize(0);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(m_table);
    nameWidget(*this, true);
    // One column from the start, so the per-column lists and heading item exist before any row is
    // added.
    setColumnCount(1);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] { raiseChange(); });
}

bool ListBox::supports(Ev event) const
{
    switch (event) {
    case Ev::Open:
    case Ev::Change:
    case Ev::GotFocus:
    case Ev::CompareRows:
    case Ev::CellTextPaint:
    case Ev::CellClick:
    case Ev::CellBackgroundPaint:
        return true;
    default:
        return false;
    }
}

int ListBox::columnCount() const
{
    return m_table->columnCount();
}

void ListBox::setColumnCount(int count)
{
    m_table->setColumnCount(count);
    // New columns get the default alignment, offset 0 and ascending order; fewer columns drop the
    // extra entries.
    m_alignments.resize(count, AlignDefault);
    m_offsets.resize(count, 0);
    m_directions.resize(count, 1);
    // Every column gets a heading item, so setHeading can write to it without a check.
    for (int column = 0; column < count; ++column) {
        if (!m_table->horizontalHeaderItem(column))
            m_table->setHorizontalHeaderItem(column, new QTableWidgetItem);
    }
}

void ListBox::setColumnWidths(const QString &widths)
{
    // Widths past the column count are ignored, and columns with no width given keep theirs. For
    // example, "80,0,120" gives column 0 a width of 80, hides column 1 and gives column 2 a width
    // of 120. A part that is not a number reads as 0 and hides its column.
    const QStringList parts = widths.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int column = 0; column < parts.size() && column < columnCount(); ++column) {
        const int width = parts.at(column).trimmed().toInt();
        // The column is shown again before it is sized, then hidden only when its width is 0 or
        // less.
        m_table->setColumnHidden(column, false);
        m_table->setColumnWidth(column, width);
        m_table->setColumnHidden(column, width <= 0);
    }
}

bool ListBox::hasHeading() const
{
    return !m_table->horizontalHeader()->isHidden();
}

void ListBox::setHasHeading(bool hasHeading)
{
    m_table->horizontalHeader()->setVisible(hasHeading);
}

QString ListBox::heading(int column) const
{
    const QTableWidgetItem *item = m_table->horizontalHeaderItem(column);
    return item ? item->text() : QString();
}

void ListBox::setHeading(int column, const QString &text)
{
    if (column >= 0 && column < columnCount())
        m_table->horizontalHeaderItem(column)->setText(text);
}

void ListBox::setColumnsResizable(bool resizable)
{
    m_table->horizontalHeader()->setSectionResizeMode(resizable ? QHeaderView::Interactive
                                                                : QHeaderView::Fixed);
    // The last column goes on taking up the rest of the width in either mode.
    m_table->horizontalHeader()->setStretchLastSection(true);
}

void ListBox::setScrollBars(bool vertical, bool horizontal)
{
    m_table->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded
                                                     : Qt::ScrollBarAlwaysOff);
}

void ListBox::setDefaultRowHeight(int height)
{
    m_rowHeight = height;
    QHeaderView *rows = m_table->verticalHeader();
    // Fixed rows keep the height given here, and a minimum of 1 lets very small heights through.
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    // -1 or any height of 0 or less takes the design font's height plus 4: a font 16 high gives
    // rows of 20.
    rows->setDefaultSectionSize(height > 0 ? height : QFontMetrics(designFont()).height() + 4);
}

int ListBox::columnAlignment(int column) const
{
    return m_alignments.value(column, AlignDefault);
}

void ListBox::setColumnAlignment(int column, int alignment)
{
    // A column out of range changes nothing, yet the list still repaints.
    if (column >= 0 && column < m_alignments.size())
        m_alignments[column] = alignment;
    m_table->viewport()->update();
}

int ListBox::columnAlignmentOffset(int column) const
{
    return m_offsets.value(column, 0);
}

void ListBox::setColumnAlignmentOffset(int column, int offset)
{
    if (column >= 0 && column < m_offsets.size())
        m_offsets[column] = offset;
    m_table->viewport()->update();
}

void ListBox::deleteAllRows()
{
    m_table->setRowCount(0);
    // The queued layout lets the emptied list appear in one paint.
    tableOf(m_table).layOutBeforePaint();
}

void ListBox::addRow(const QString &firstCell)
{
    addRow(QStringList{firstCell});
}

void ListBox::addRow(const QStringList &cells)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    // Every column gets an item, with empty text where cells has none; cells past the column count
    // are dropped.
    for (int column = 0; column < columnCount(); ++column)
        m_table->setItem(row, column, new QTableWidgetItem(cells.value(column)));
    tableOf(m_table).layOutBeforePaint();
}

int ListBox::lastIndex() const
{
    return m_table->rowCount() - 1;
}

int ListBox::listCount() const
{
    return m_table->rowCount();
}

QString ListBox::cell(int row, int column) const
{
    const QTableWidgetItem *item = m_table->item(row, column);
    return item ? item->text() : QString();
}

void ListBox::setCell(int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = m_table->item(row, column))
        item->setText(text);
}

void ListBox::setCellReaderText(int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = m_table->item(row, column))
        item->setData(Qt::AccessibleTextRole, text.isEmpty() ? QVariant() : QVariant(text));
}

QString ListBox::rowTag(int row) const
{
    const QTableWidgetItem *item = m_table->item(row, 0);
    // The tag lives on the first cell, so it moves with its row when the list sorts.
    return item ? item->data(kTagRole).toString() : QString();
}

void ListBox::setRowTag(int row, const QString &tag)
{
    if (QTableWidgetItem *item = m_table->item(row, 0))
        item->setData(kTagRole, tag);
}

int ListBox::listIndex() const
{
    const QList<QTableWidgetItem *> selected = m_table->selectedItems();
    // Rows are selected whole and one at a time, so the first selected item gives the row.
    return selected.isEmpty() ? -1 : selected.first()->row();
}

void ListBox::setListIndex(int row)
{
    // Any negative row clears the selection.
    if (row < 0)
        m_table->clearSelection();
    else
        m_table->selectRow(row);
}

void ListBox::setSortedColumn(int column)
{
    m_sortColumn = column;
}

int ListBox::columnSortDirection(int column) const
{
    return m_directions.value(column, 1);
}

void ListBox::setColumnSortDirection(int column, int direction)
{
    if (column >= 0 && column < m_directions.size())
        m_directions[column] = direction < 0 ? -1 : 1;
}

void ListBox::sort()
{
    const int column = m_sortColumn;
    const int rows = m_table->rowCount();
    // m_sortColumn starts at -1, so a list with no sort column set does not sort; neither does one
    // with fewer than two rows.
    if (column < 0 || column >= columnCount() || rows < 2)
        return;
    const auto compare = [&](int a, int b) {
        int result = 0;
        // The handler fills result and returns true when it compares the rows; otherwise the
        // cells' texts decide.
        if (handlers().compareRows && handlers().compareRows(a, b, column, result))
            return result;
        return cell(a, column).compare(cell(b, column), Qt::CaseInsensitive);
    };
    // A row comes first only when the comparison says so both ways round: a handler that
    // answers -1 for both orders of equal keys then leaves those rows as they stand.
    const bool ascending = columnSortDirection(column) > 0;
    const auto before = [&](int a, int b) {
        // Descending order swaps the operands, so the same comparison serves both directions.
        if (!ascending)
            std::swap(a, b);
        return compare(a, b) < 0 && compare(b, a) > 0;
    };
    // order[i] names the original row that goes to place i: texts "b", "a", "c" ascending give 1,
    // 0, 2.
    QList<int> order(rows);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), before);

    // Every item is taken out before any is set back, as setItem on a filled cell deletes the item
    // already there.
    QList<QList<QTableWidgetItem *>> taken(rows);
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < columnCount(); ++c)
            taken[row].append(m_table->takeItem(row, c));
    }
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < columnCount(); ++c)
            m_table->setItem(row, c, taken[order[row]][c]);
    }
}

void ListBox::paintCell(QPainter &painter, const QRect &rect, int row, int column, bool selected)
{
    painter.save();
    // Handlers draw in the cell's own coordinates from (0,0), and nothing they draw leaves the
    // cell.
    painter.translate(rect.topLeft());
    painter.setClipRect(0, 0, rect.width(), rect.height());
    Graphics g(painter, rect.width(), rect.height(), designFont());

    const bool painted =
        handlers().cellBackgroundPaint && handlers().cellBackgroundPaint(g, row, column);
    // A handler that painted the background replaces the highlight, and the text then keeps its
    // normal colour.
    if (!painted && selected) {
        painter.fillRect(0, 0, rect.width(), rect.height(),
                         m_table->palette().color(QPalette::Highlight));
    }
    // Rows past the last one are empty filler rows, so only their background is painted.
    if (row < m_table->rowCount()) {
        const QString text = cell(row, column);
        g.setBold(bold());
        // A text size of 0 or less takes the design font's pixel size.
        g.setTextSize(textSize() > 0 ? textSize() : designFont().pixelSize());
        g.setForeColor(!painted && selected ? m_table->palette().color(QPalette::HighlightedText)
                                            : m_table->palette().color(QPalette::Text));
        const QFontMetrics before(g.font());
        // The baseline centres the text's height: a cell 20 high with ascent 12 and descent 3
        // gives (20+12-3)/2 = 14.
        const int baseline = (rect.height() + before.ascent() - before.descent()) / 2;
        const int x = 2 + columnAlignmentOffset(column);
        if (!(handlers().cellTextPaint && handlers().cellTextPaint(g, row, column, x, baseline))) {
            const QFont font = g.font();
            const QFontMetrics metrics(font);
            // The key joins the font's key and the text, so the same text in another font is
            // measured apart.
            const QString widthKey = font.key() + QLatin1Char('\n') + text;
            auto known = m_textWidths.constFind(widthKey);
            if (known == m_textWidths.cend()) {
                // Past 4096 entries the whole cache is emptied, which keeps its size bounded.
                if (m_textWidths.size() > 4096)
                    m_textWidths.clear();
                known = m_textWidths.insert(widthKey, metrics.horizontalAdvance(text));
            }
            const int textWidth = *known;
            int left = 2;
            switch (columnAlignment(column)) {
            case AlignCentre:
                // In a cell 100 wide, text 40 wide starts at 30 when centred and at 58 when
                // right-aligned, before the column's offset is added.
                left = (rect.width() - textWidth) / 2;
                break;
            case AlignRight:
                left = rect.width() - textWidth - 2;
                break;
            default:
                break;
            }
            left += columnAlignmentOffset(column);
            const int y = (rect.height() + metrics.ascent() - metrics.descent()) / 2;
            g.drawString(text, left, y);
        }
    }
    painter.restore();
}

bool ListBox::cellClicked(int row, int column, int x, int y)
{
    // True means the handler took the click, and the table then leaves it alone.
    return handlers().cellClick && handlers().cellClick(row, column, x, y);
}
