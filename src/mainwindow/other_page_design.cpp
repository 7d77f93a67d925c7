// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The time-zone rows of the groups and knock-out pages, the donation button and the schedule
// page: a filter label, the schedule list and the filter pop-up.

#include "page_designs.h"

#include "data/pictures.h"

#include <array>

namespace {

// Tab pages as the design rows number them: groups 1, knock-out 2 and schedule 4, with the
// statistics page's table using 3. A row's page value must match the page its control belongs on.
constexpr int kGroupsPage = 1;
constexpr int kKnockOutPage = 2;
constexpr int kSchedulePage = 4;

// One time-zone row: the same three controls on the groups page (member 0) and the
// knock-out page (member 1).
ControlDesign timeZoneField(int place, int member, int page)
{
    // Both copies share the name CampoDiffFuso and the same rect, and differ only by index. One
    // set of CampoDiffFuso handlers therefore serves both pages and reads the index to know which
    // one fired. The text is red, bold and centred.
    return {.place = place,
            .kind = Kind::TextField,
            .name = "CampoDiffFuso",
            .index = member,
            .page = page,
            .rect = {493, 33, 55, 21},
            .textSize = 11,
            .bold = true,
            .align = Align::Centre,
            .textColor = 0xCC0000,
            .backColor = kWhite,
            .border = true,
            .limit = 0,
            .events = {Ev::Open, Ev::TextChange}};
}

// The "..." button right of the field, 36 by 21, showing the TimeZoneWIN picture. Its Action event
// goes to tastoImpostaFuso_Action with the same member index as its field.
ControlDesign timeZoneButton(int place, int member, int page)
{
    return {.place = place,
            .kind = Kind::BevelButton,
            .name = "tastoImpostaFuso",
            .index = member,
            .page = page,
            .rect = {547, 33, 36, 21},
            .text = "...",
            .textSize = 10,
            .bold = true,
            .acceptFocus = false,
            .captionAlign = 2,
            .captionPlacement = 2,
            .iconAlign = 0,
            .bevel = 0,
            .buttonType = 0,
            .picture = pictures::TimeZoneWIN,
            .events = {Ev::Open, Ev::Action}};
}

// Right-aligned in a box that ends at x 490, so the caption's text finishes just left of the field
// at x 493.
ControlDesign timeZoneCaption(int place, int member, int page)
{
    return {.place = place,
            .kind = Kind::StaticText,
            .name = "TestoDifferenzaFuso",
            .index = member,
            .page = page,
            .rect = {350, 34, 140, 20},
            .text = "Differenza Fuso (ore):",
            .textSize = 10,
            .bold = false,
            .align = Align::Right,
            .textColor = kBlack,
            .events = {Ev::Open}};
}

// The size 10 must match the rows listed, since std::array fills any slot left over with a
// default-built design. Listing order here is free because the window orders controls by place, so
// the groups-page button at 370 is made after the donation button at 369. The schedule list's
// first column, TimeStamp, gets width 0 in columnWidths and so takes no visible space. Its
// tab-separated heading names all seven columns.
const std::array<ControlDesign, 10> kRows = {
    timeZoneField(357, 1, kKnockOutPage),
    timeZoneButton(358, 1, kKnockOutPage),
    timeZoneCaption(359, 1, kKnockOutPage),
    timeZoneField(360, 0, kGroupsPage),
    timeZoneCaption(361, 0, kGroupsPage),
    // Places 362 to 368 are the statistics legend texts.
    ControlDesign{.place = 369,
                  .kind = Kind::BevelButton,
                  .name = "BevelButton1",
                  .page = kGroupsPage,
                  .rect = {18, 387, 73, 63},
                  .text = "Donate....",
                  .textSize = 8,
                  .bold = false,
                  .acceptFocus = false,
                  .captionAlign = 3,
                  .captionPlacement = 4,
                  .iconAlign = 4,
                  .iconDX = 0,
                  .iconDY = 2,
                  .bevel = 4,
                  .buttonType = 0,
                  .picture = pictures::logopaypalcombo,
                  .events = {Ev::Open, Ev::Action}},
    timeZoneButton(370, 0, kGroupsPage),
    ControlDesign{.place = 371,
                  .kind = Kind::StaticText,
                  .name = "StaticText4",
                  .page = kSchedulePage,
                  .rect = {171, 46, 75, 17},
                  .text = "Visualizza:",
                  .textSize = 12,
                  .bold = true,
                  .align = Align::Right,
                  .textColor = kBlack,
                  .events = {Ev::Open}},
    ControlDesign{.place = 372,
                  .kind = Kind::ListBox,
                  .name = "ListBoxCalendario",
                  .page = kSchedulePage,
                  .rect = {7, 76, 579, 370},
                  .text = "TimeStamp\tData - Ora\tSquadra\t-\t-\tSquadra\tLocalità",
                  .textSize = 11,
                  .bold = false,
                  .columnCount = 7,
                  .columnWidths = "0,110,140,20,20,140",
                  .hasHeading = true,
                  .defaultRowHeight = -1,
                  .gridLinesHorizontal = false,
                  .gridLinesVertical = false,
                  .scrollbarVertical = true,
                  .scrollbarHorizontal = false,
                  .events = {Ev::Open, Ev::CompareRows, Ev::CellTextPaint, Ev::CellClick,
                             Ev::CellBackgroundPaint}},
    // No rows until it opens; the design's selected row 0 stands for "first row once filled".
    ControlDesign{.place = 373,
                  .kind = Kind::PopupMenu,
                  .name = "PopupMenuFiltroCalendario",
                  .page = kSchedulePage,
                  .rect = {256, 45, 170, 20},
                  .textSize = 12,
                  .bold = false,
                  .value = 0,
                  .events = {Ev::Open, Ev::Change}},
};

} // namespace

// The span views the namespace-scope array, which lives until the program ends, so callers may
// keep it.
std::span<const ControlDesign> otherPageDesign()
{
    return kRows;
}
