// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control_creation.h"

#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/chasing_arrows.h"
#include "platform/check_box.h"
#include "platform/group_box.h"
#include "platform/handler_table.h"
#include "platform/line.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/progress_bar.h"
#include "platform/push_button.h"
#include "platform/rectangle.h"
#include "platform/separator.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"
#include "platform/window.h"

#include <algorithm>

namespace {

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

QColor colour(int rgb)
{
    // QColor::fromRgb ignores the alpha byte, so a design colour such as 0xFFFFFF is always
    // opaque.
    return QColor::fromRgb(QRgb(rgb));
}

} // namespace

std::vector<ControlDesign>
mergeByPlace(std::initializer_list<std::span<const ControlDesign>> tables)
{
    std::vector<ControlDesign> rows;
    // Rows are joined in argument order; the stable sort then keeps rows with the same place in
    // that order, earlier tables first. Example: place 2 in the first table and place 2 in the
    // second come out in that order.
    for (const auto &table : tables)
        rows.insert(rows.end(), table.begin(), table.end());
    std::stable_sort(rows.begin(), rows.end(), [](const ControlDesign &a, const ControlDesign &b) {
        return a.place < b.place;
    });
    return rows;
}

std::unique_ptr<Control> makeControl(const ControlDesign &row)
{
    const QString name = utf8(row.name);
    switch (row.kind) {
    case Kind::TabPanel:
        return std::make_unique<TabPanel>(name, row.index);
    case Kind::StaticText:
        return std::make_unique<StaticText>(name, row.index);
    case Kind::TextField:
        return std::make_unique<TextField>(name, row.index);
    case Kind::PopupMenu:
        return std::make_unique<PopupMenu>(name, row.index);
    case Kind::ListBox:
        return std::make_unique<ListBox>(name, row.index);
    case Kind::PushButton:
        return std::make_unique<PushButton>(name, row.index);
    case Kind::BevelButton:
        return std::make_unique<BevelButton>(name, row.index);
    case Kind::CheckBox:
        return std::make_unique<CheckBox>(name, row.index);
    case Kind::GroupBox:
        return std::make_unique<GroupBox>(name, row.index);
    case Kind::Canvas:
        return std::make_unique<Canvas>(name, row.index);
    case Kind::Rectangle:
        return std::make_unique<Rectangle>(name, row.index);
    case Kind::Line:
        return std::make_unique<Line>(name, row.index);
    case Kind::Separator:
        return std::make_unique<Separator>(name, row.index);
    case Kind::ProgressBar:
        return std::make_unique<ProgressBar>(name, row.index);
    case Kind::ChasingArrows:
        return std::make_unique<ChasingArrows>(name, row.index);
    }
    // Reached only for a value outside the enumerators, which gives no control.
    return nullptr;
}

void giveControlPicture(Control &control, const ControlDesign &row)
{
    // A row without a picture changes nothing. A canvas keeps the accessor and calls it later, a
    // bevel button decodes the picture at once, and every other kind ignores it.
    if (!row.picture)
        return;
    // A canvas decodes its picture when it first shows: most lie on pages out of view.
    if (auto *canvas = dynamic_cast<Canvas *>(&control))
        canvas->setBackdrop([picture = row.picture] { return picture(); });
    else if (auto *button = dynamic_cast<BevelButton *>(&control))
        button->setIcon(row.picture());
}

void applyControlDesign(Control &control, const ControlDesign &row)
{
    const QString text = utf8(row.text);
    // A line is placed by its end points instead of the row's bounds, and its enabled flag is left
    // unchanged.
    if (auto *line = dynamic_cast<Line *>(&control)) {
        line->setPoints(row.x1, row.y1, row.x2, row.y2);
        line->setBorderWidth(row.borderWidth);
        line->setLineColor(colour(row.lineColor));
    } else {
        control.setBounds(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
        control.setEnabled(row.enabled);
    }
    control.setInitialParent(utf8(row.parent));
    control.setTabPanelIndex(row.page);
    control.setVisible(row.visible);
    // The row has no font family, so every control gets the application's family. Because the
    // control is held, these font setters only record their values until releaseDesign.
    control.setTextFont(QStringLiteral("System"));
    control.setTextSize(row.textSize);
    control.setBold(row.bold);

    switch (row.kind) {
    case Kind::TabPanel: {
        auto &panel = static_cast<TabPanel &>(control);
        // Page captions are separated by '\r'; an empty text gives one empty caption.
        panel.setCaptions(text.split(QLatin1Char('\r')));
        panel.setValue(row.value);
        break;
    }
    case Kind::StaticText: {
        auto &label = static_cast<StaticText &>(control);
        label.setText(text);
        label.setTextAlign(row.align);
        label.setTextColor(colour(row.textColor));
        label.setMultiline(row.multiline);
        break;
    }
    case Kind::TextField: {
        auto &field = static_cast<TextField &>(control);
        field.setText(text);
        field.setAlignment(row.align);
        field.setTextColor(colour(row.textColor));
        field.setBackColor(colour(row.backColor));
        field.setBorder(row.border);
        field.setPassword(row.password);
        field.setReadOnly(row.readOnly);
        field.setLimitText(row.limit);
        field.setDigitsOnly(row.digitsOnly);
        break;
    }
    case Kind::PopupMenu: {
        auto &menu = static_cast<PopupMenu &>(control);
        // Splitting an empty string gives one empty item, so without this check an empty design
        // would add one blank row.
        if (!text.isEmpty()) {
            for (const QString &item : text.split(QLatin1Char('\r')))
                menu.addRow(item);
        }
        // A value past the last row selects nothing. Example: with 3 rows, a value of 3 becomes
        // -1.
        menu.setListIndex(row.value < menu.listCount() ? row.value : -1);
        break;
    }
    case Kind::ListBox: {
        auto &list = static_cast<ListBox &>(control);
        list.setColumnCount(row.columnCount);
        list.setColumnsResizable(false);
        list.setColumnWidths(utf8(row.columnWidths));
        list.setHasHeading(row.hasHeading);
        // Headings are separated by tabs, one for each column from 0; an empty text sets column 0
        // to an empty heading.
        const QStringList headings = text.split(QLatin1Char('\t'));
        for (int column = 0; column < headings.size(); ++column)
            list.setHeading(column, headings.at(column));
        list.setDefaultRowHeight(row.defaultRowHeight);
        list.setScrollBars(row.scrollbarVertical, row.scrollbarHorizontal);
        break;
    }
    case Kind::PushButton: {
        auto &button = static_cast<PushButton &>(control);
        button.setCaption(text);
        button.setDefault(row.isDefault);
        button.setCancel(row.isCancel);
        break;
    }
    case Kind::BevelButton: {
        auto &button = static_cast<BevelButton &>(control);
        button.setCaption(text);
        button.setCaptionPlacement(row.captionPlacement);
        button.setIconAlign(row.iconAlign);
        button.setIconOffset(row.iconDX, row.iconDY);
        button.setButtonType(row.buttonType);
        // Any nonzero value is on.
        button.setValue(row.value != 0);
        button.setAcceptFocus(row.acceptFocus);
        break;
    }
    case Kind::CheckBox: {
        auto &box = static_cast<CheckBox &>(control);
        box.setCaption(text);
        box.setValue(row.value != 0);
        break;
    }
    case Kind::GroupBox:
        static_cast<GroupBox &>(control).setCaption(text);
        break;
    case Kind::Canvas: {
        auto &canvas = static_cast<Canvas &>(control);
        canvas.setAcceptFocus(row.acceptFocus);
        canvas.setEraseBackground(row.eraseBackground);
        break;
    }
    case Kind::Rectangle: {
        auto &rectangle = static_cast<Rectangle &>(control);
        rectangle.setFillColor(colour(row.fillColor));
        rectangle.setBorderWidth(row.borderWidth);
        rectangle.setTopLeftColor(colour(row.topLeftColor));
        rectangle.setBottomRightColor(colour(row.bottomRightColor));
        break;
    }
    case Kind::ProgressBar:
        static_cast<ProgressBar &>(control).setValue(row.value);
        break;
    case Kind::Line:
    case Kind::Separator:
    case Kind::ChasingArrows:
        break;
    }
}

QStringList wireControlEvents(Window &window, Control &control, const ControlDesign &row,
                              const HandlerTable &handlers)
{
    QStringList faults;
    // Events are tried in kAllEvents order, and the row's event set chooses which of them to wire.
    for (Ev event : kAllEvents) {
        if (!row.events.has(event))
            continue;
        // The plain name, not the qualified one, makes the handler's name, so every member of a
        // set shares one handler, while the fault messages use the qualified name.
        const QString handler = control.name() + QLatin1Char('_') + eventName(event);
        const HandlerBinder *binder = handlers.find(handler);
        if (!binder)
            faults << QStringLiteral("%1: no handler %2").arg(control.qualifiedName(), handler);
        else if (!(*binder)(window, control, event))
            faults << QStringLiteral("%1: handler %2 does not fit the control")
                          .arg(control.qualifiedName(), handler);
    }
    return faults;
}

QStringList createControls(Window &window, std::span<const ControlDesign> rows,
                           const HandlerTable &handlers)
{
    QStringList faults;
    for (const ControlDesign &row : rows) {
        // Held from its making: its constructor's colours and font are set once, with the design.
        Control &control = window.add([&row] {
            const Control::BornHeld held;
            return makeControl(row);
        }());
        giveControlPicture(control, row);
        applyControlDesign(control, row);
        // Release comes after the picture and the design, so each font and build step runs once,
        // and wiring comes last, so no design value raises a handler.
        control.releaseDesign();
        faults << wireControlEvents(window, control, row, handlers);
    }
    return faults;
}
