// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics page: the kind selector, a table of sixteen team rows over two background
// pictures with a blue heading bar, the colour legend and the export box.

#include "page_designs.h"

#include "data/pictures.h"
#include "data/statistics_columns.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Page 3 is the statistics tab. kHeaderBlue fills the heading bar Rectangle24, and kRows counts
// the team rows, each with a flag, a name and one cell per number column.
constexpr int kPage = 3;
constexpr int kHeaderBlue = 0x2F40D8;
constexpr int kRows = 16;

// Where each number column's heading, legend chip and legend text stand in the window's
// creation order, in the column order of kStatisticsColumnTable.
constexpr int kHeadingPlaces[] = {234, 226, 227, 228, 229, 230, 231};
// Column 0 stands apart in all three arrays. Its chip is at 236 among the heading rules, while
// chips 1 to 6 take 52 to 57 right after the legend box; its heading is at 234, and its legend
// text at 368 follows legend texts 362 to 367.
constexpr int kChipPlaces[] = {236, 52, 53, 54, 55, 56, 57};
constexpr int kLegendPlaces[] = {368, 362, 363, 364, 365, 366, 367};
// Each place array needs exactly one entry per statistics column, so adding a column to the table
// without giving it places fails to compile.
static_assert(std::size(kHeadingPlaces) == kStatisticsColumns &&
              std::size(kChipPlaces) == kStatisticsColumns &&
              std::size(kLegendPlaces) == kStatisticsColumns);

// Rows stand 20 pixels apart from y 116, so row 0 is at 116 and row 15 at 416. Row 15 ends at 432
// with its height of 16, just above the closing line at y 434.
int rowTop(int row)
{
    return 116 + 20 * row;
}

// Puts a line on the statistics page; unless another parent is given, it belongs to the heading
// bar Rectangle24.
ControlDesign line(int place, const char *name, int x1, int y1, int x2, int y2,
                   const char *parent = "Rectangle24")
{
    return lineRow(place, name, kPage, x1, y1, x2, y2, parent);
}

// A vertical rule of the heading bar.
ControlDesign headingRule(int place, const char *name, int x)
{
    // Runs from y 97 to 112, inside the bar that spans y 96 to 114.
    return line(place, name, x, 97, x, 112);
}

ControlDesign heading(int place, const char *name, int left, int width, const char *text)
{
    // White bold centred text, 16 high at y 97, parented to the blue heading bar.
    return {.place = place,
            .kind = Kind::StaticText,
            .name = name,
            .page = kPage,
            .rect = {left, 97, width, 16},
            .parent = "Rectangle24",
            .text = text,
            .textSize = 12,
            .bold = true,
            .align = Align::Centre,
            .textColor = kWhite,
            .events = {Ev::Open}};
}

// A 20 by 12 swatch at x 418 in the legend box, filled with the column's colour. All chips share
// the name ColoreLegenda and differ by index, which is the column number.
ControlDesign legendChip(int place, int index, int top, int fill)
{
    return {.place = place,
            .kind = Kind::Rectangle,
            .name = "ColoreLegenda",
            .index = index,
            .page = kPage,
            .rect = {418, top, 20, 12},
            .parent = "GroupBox3",
            .fillColor = fill,
            .borderWidth = 1,
            .topLeftColor = kBlack,
            .bottomRightColor = kBlack,
            .events = {Ev::Open}};
}

// Legend texts share the name Legenda and are indexed by column like the chips; each column
// supplies its own rect from the table.
ControlDesign legendText(int place, int index, DesignRect rect, const char *text)
{
    return {.place = place,
            .kind = Kind::StaticText,
            .name = "Legenda",
            .index = index,
            .page = kPage,
            .rect = rect,
            .parent = "GroupBox3",
            .text = text,
            .textSize = 10,
            .bold = false,
            .align = Align::Left,
            .textColor = kBlack,
            .events = {Ev::Open}};
}

// Export buttons start disabled, inside GroupBox4 at x 418 and 140 by 22. The two stand at tops
// 359 and 399.
ControlDesign exportButton(int place, const char *name, int top, const char *caption)
{
    return {.place = place,
            .kind = Kind::BevelButton,
            .name = name,
            .page = kPage,
            .rect = {418, top, 140, 22},
            .parent = "GroupBox4",
            .enabled = false,
            .text = caption,
            .textSize = 12,
            .bold = true,
            .acceptFocus = false,
            .captionAlign = 3,
            .captionPlacement = 1,
            .iconAlign = 0,
            .bevel = 0,
            .buttonType = 0,
            .events = {Ev::Open, Ev::Action}};
}

// Push order need not follow place, since the window merges all tables by place; each row only has
// to carry its intended place.
std::vector<ControlDesign> buildRows()
{
    std::vector<ControlDesign> rows;

    // The kind selector starts disabled, with value 0 selecting the first of the three choices its
    // text separates by \r.
    rows.push_back({.place = 3,
                    .kind = Kind::PopupMenu,
                    .name = "MenuTipoStat",
                    .page = kPage,
                    .rect = {180, 57, 180, 20},
                    .enabled = false,
                    .text = "Incontri 1° Turno \rIncontri 2° Turno\rTutti gli Incontri",
                    .textSize = 12,
                    .bold = false,
                    .value = 0,
                    .events = {Ev::Open, Ev::Change}});
    rows.push_back({.place = 4,
                    .kind = Kind::StaticText,
                    .name = "StaticText22",
                    .page = kPage,
                    .rect = {91, 57, 80, 20},
                    .text = "Visualizza:",
                    .textSize = 12,
                    .bold = true,
                    .align = Align::Right,
                    .textColor = kBlack,
                    .events = {Ev::Open}});
    rows.push_back({.place = 5,
                    .kind = Kind::ChasingArrows,
                    .name = "FrecceRotanti",
                    .page = kPage,
                    .rect = {367, 58, 16, 16},
                    .visible = false,
                    .events = {}});
    // Canvas7 spans x 201 to 361 and Canvas5 x 26 to 201, both from y 113 to 434. The number cells
    // are parented to Canvas7, and the flags and team names to Canvas5.
    rows.push_back({.place = 6,
                    .kind = Kind::Canvas,
                    .name = "Canvas7",
                    .page = kPage,
                    .rect = {201, 113, 160, 321},
                    .acceptFocus = false,
                    .eraseBackground = true,
                    .picture = pictures::GrigliaStatistiche,
                    .events = {}});
    rows.push_back({.place = 7,
                    .kind = Kind::Canvas,
                    .name = "Canvas5",
                    .page = kPage,
                    .rect = {26, 113, 175, 321},
                    .acceptFocus = false,
                    .eraseBackground = true,
                    .picture = pictures::GironiABCD,
                    .events = {}});

    // Rectangle24 is made after Rectangle21 and covers it whole.
    rows.push_back({.place = 16,
                    .kind = Kind::Rectangle,
                    .name = "Rectangle21",
                    .page = kPage,
                    .rect = {230, 96, 27, 18},
                    .fillColor = kWhite,
                    .borderWidth = 1,
                    .topLeftColor = kBlack,
                    .bottomRightColor = kBlack,
                    .events = {}});
    // Spans x 26 to 361, the width of both canvases, from y 96 to 114.
    rows.push_back({.place = 17,
                    .kind = Kind::Rectangle,
                    .name = "Rectangle24",
                    .page = kPage,
                    .rect = {26, 96, 335, 18},
                    .fillColor = kHeaderBlue,
                    .borderWidth = 1,
                    .topLeftColor = kBlack,
                    .bottomRightColor = kBlack,
                    .events = {}});

    // Flag and name of each team row, row by row.
    for (int r = 0; r < kRows; ++r) {
        // Row r takes place 18 + 2r for its flag and 19 + 2r for its name. Row 0 gets 18 and 19
        // and row 15 gets 48 and 49, leaving 50 for Line57. The index r tells the painter and the
        // open handler which row they serve.
        rows.push_back({.place = 18 + 2 * r,
                        .kind = Kind::Canvas,
                        .name = "BandieraStat",
                        .index = r,
                        .page = kPage,
                        .rect = {29, rowTop(r), 25, 16},
                        .parent = "Canvas5",
                        .acceptFocus = false,
                        .eraseBackground = true,
                        .events = {Ev::Paint}});
        rows.push_back({.place = 19 + 2 * r,
                        .kind = Kind::StaticText,
                        .name = "TestoSquadraStat",
                        .index = r,
                        .page = kPage,
                        .rect = {58, rowTop(r), 130, 16},
                        .parent = "Canvas5",
                        .textSize = 11,
                        .bold = true,
                        .align = Align::Left,
                        .textColor = kBlack,
                        .events = {Ev::Open}});
    }

    rows.push_back(line(50, "Line57", 26, 96, 317, 96));
    // Place 51 puts the legend box before every chip and legend text that names it as parent, the
    // earliest being chip 1 at 52.
    rows.push_back({.place = 51,
                    .kind = Kind::GroupBox,
                    .name = "GroupBox3",
                    .page = kPage,
                    .rect = {402, 97, 170, 201},
                    .text = "Legenda:",
                    .textSize = 12,
                    .bold = true,
                    .events = {Ev::Open}});

    // Each number column's legend chip, heading and legend text. Chip 1 to 6 follow the
    // legend box; chip 0 comes later, among the headings' rules, and legend text 0 last.
    for (int c = 0; c < kStatisticsColumns; ++c) {
        // For c = 0 this adds chip 236, heading 234 and legend text 368; for c = 1 it adds chip
        // 52, heading 226 and legend text 362.
        const StatisticsColumn &column = kStatisticsColumnTable[c];
        rows.push_back(legendChip(kChipPlaces[c], c, column.chipTop, column.chipFill));
        // Headings are 19 wide, the same as the number cells below them.
        rows.push_back(heading(kHeadingPlaces[c], column.headingName, column.headingLeft, 19,
                               column.italianHeading));
        rows.push_back(legendText(
            kLegendPlaces[c], c,
            {column.legendLeft, column.legendTop, column.legendWidth, column.legendHeight},
            column.italianLegend));
    }

    rows.push_back(heading(232, "StaticText56", 33, 120, "Squadra"));
    // Place 233 is the knock-out page's trophy.
    rows.push_back(headingRule(235, "Line37", 245));
    // Together with 235, the seven rules stand at x 201, 223, 245, 268, 291, 314 and 337 between
    // the number headings. Their places do not follow their x order.
    rows.push_back(headingRule(237, "Line38", 268));
    rows.push_back(headingRule(238, "Line53", 291));
    rows.push_back(headingRule(239, "Line54", 314));
    rows.push_back(headingRule(240, "Line55", 337));
    rows.push_back(headingRule(241, "Line94", 223));
    rows.push_back(headingRule(242, "Line98", 201));
    // Closes the table at y 434 and belongs to the tab panel rather than to the heading bar.
    rows.push_back(line(243, "Line60", 26, 434, 360, 434, "TabPanel1"));
    rows.push_back(line(244, "Line62", 26, 112, 360, 112));

    // The number cells, row by row, each row in the table's column order.
    int place = 245;
    // 16 rows of 7 columns make 112 cells, places 245 to 356. Changing kRows or the column count
    // breaks this assert before the cells can run into the time-zone rows at 357.
    static_assert(245 + kRows * kStatisticsColumns == 357, "the cells fill places 245 to 356");
    // Cells are added row by row: row 0 fills places 245 to 251 and row 1 starts at 252. Every
    // cell of a column shares that column's set name and takes its row as index. Cells start empty
    // and handle no events.
    for (int r = 0; r < kRows; ++r)
        for (const StatisticsColumn &column : kStatisticsColumnTable)
            rows.push_back({.place = place++,
                            .kind = Kind::StaticText,
                            .name = column.set,
                            .index = r,
                            .page = kPage,
                            .rect = {column.left, rowTop(r), 19, 16},
                            .parent = "Canvas7",
                            .textSize = 12,
                            .bold = false,
                            .align = Align::Centre,
                            .textColor = kBlack,
                            .events = {}});

    // Places 357 to 361 are the time-zone rows.
    rows.push_back({.place = 374,
                    .kind = Kind::GroupBox,
                    .name = "GroupBox4",
                    .page = kPage,
                    .rect = {402, 326, 170, 109},
                    .text = "Esporta dati:",
                    .textSize = 12,
                    .bold = true,
                    .events = {Ev::Open}});
    // Their actions go to TastoEsportaTXT_Action and TastoEsportaHTML_Action.
    rows.push_back(exportButton(375, "TastoEsportaTXT", 359, "Formato Testo ..."));
    rows.push_back(exportButton(376, "TastoEsportaHTML", 399, "Formato HTML ..."));
    return rows;
}

} // namespace

// Built once, on the first call, into a function-local static. The span views that vector, which
// lives to the end of the program, so every call returns the same rows.
std::span<const ControlDesign> statisticsPageDesign()
{
    static const std::vector<ControlDesign> rows = buildRows();
    return rows;
}
