// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/control_event.h"
#include "platform/control_kind.h"
#include "platform/text_align.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

class QImage;

// One control of a window as data: what the creation engine needs to make, name, picture,
// design and wire it. Rows are kept in creation order, which is also stacking and Tab order.

struct EventSet
{
    std::uint16_t bits = 0;
    constexpr EventSet() = default;
    constexpr EventSet(std::initializer_list<Ev> events)
    {
        for (Ev e : events)
            bits |= static_cast<std::uint16_t>(e);
    }
    constexpr bool has(Ev e) const { return bits & static_cast<std::uint16_t>(e); }
};

struct DesignRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;

struct ControlDesign
{
    int place = 0; // 1-based place in the window's creation order
    Kind kind = Kind::StaticText;
    const char *name = "";
    int index = kNoIndex;             // set member's index; kNoIndex for a single control
    int page = 0;                     // TabPanelIndex: 1..4, 0 on no page
    DesignRect rect;                  // window coordinates, also inside containers
    const char *parent = "TabPanel1"; // InitialParent: a name, or "Set$index"

    bool visible = true;
    bool enabled = true;

    // Text of a static text or text field; caption of a group box, bevel button, push button
    // or check box; rows of a pop-up menu and page captions of a tab panel (separated by
    // '\r'); heading cells of a list box (separated by '\t').
    const char *text = "";
    int textSize = 0; // points, 1 point = 1 pixel; 0 the platform's default size
    bool bold = false;
    Align align = Align::Left;
    int textColor = kBlack;

    // Text field.
    int backColor = kWhite;
    bool border = true;
    bool multiline = false;
    bool password = false;
    bool readOnly = false;
    int limit = 0;           // LimitText: most characters accepted, 0 no limit
    bool digitsOnly = false; // typing accepts digits only (code assignments are not filtered)

    // Pop-up menu (selected row), tab panel (page shown), bevel button / check box (value).
    int value = 0;

    // Canvas and bevel button.
    bool acceptFocus = false;
    bool eraseBackground = true;

    // Rectangle.
    int fillColor = kWhite;
    int borderWidth = 1; // also a line's thickness
    int topLeftColor = kBlack;
    int bottomRightColor = kBlack;

    // Line: end points in window coordinates.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int lineColor = kBlack;

    // Bevel button.
    int captionAlign = 3;     // 0 flush left, 1 flush right, 3 centre
    int captionPlacement = 1; // 0 normal, 1 right of icon, 2 left, 3 below, 4 above
    int iconAlign = 0;        // 0 none, 1 centre, ..., 4 top
    int iconDX = 0;           // icon offset across and down, pixels
    int iconDY = 0;
    int bevel = 0;
    int buttonType = 0; // 0 push, 1 toggle, 2 sticky

    // Push button.
    bool isDefault = false;
    bool isCancel = false;

    // List box.
    int columnCount = 1;
    const char *columnWidths = "";
    bool hasHeading = false;
    int defaultRowHeight = -1;
    bool gridLinesHorizontal = false;
    bool gridLinesVertical = false;
    bool scrollbarVertical = true;
    bool scrollbarHorizontal = false;

    // Picture given by the creation step (canvas backdrop, bevel button icon): the program's
    // accessor of it, such as pictures::Gralvetto; none when null.
    QImage (*picture)() = nullptr;

    EventSet events;
};

// A black line of thickness 1 from (x1, y1) to (x2, y2), in window coordinates.
inline ControlDesign lineRow(int place, const char *name, int page, int x1, int y1, int x2, int y2,
                             const char *parent)
{
    return {.place = place,
            .kind = Kind::Line,
            .name = name,
            .page = page,
            .rect = {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)},
            .parent = parent,
            .borderWidth = 1,
            .x1 = x1,
            .y1 = y1,
            .x2 = x2,
            .y2 = y2,
            .lineColor = kBlack,
            .events = {}};
}
