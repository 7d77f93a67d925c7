// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The knock-out page: seven match boxes in a bracket, each quarter-final and semi-final laid
// out by one rule from its box's top-left corner, the final and its ranking box apart.

#include "page_designs.h"

#include "data/pictures.h"
#include "data/results_layout.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// Every row of the knock-out page carries this page number.
constexpr int kPage = 2;
constexpr int kQuarterBand = 0x3657D1;
constexpr int kSemiBand = 0x2F40D8;
constexpr int kFinalBand = 0xFFEA05;
constexpr int kBoxGrey = 0xDDDDDD;
constexpr int kRankingRed = 0xC90A0D;

// Unlike the group score fields, which take KeyDown, these fields also react to TextChange.
constexpr EventSet kScoreEvents = {Ev::Open, Ev::GotFocus, Ev::MouseDown, Ev::MouseUp,
                                   Ev::TextChange};

// The sets and single controls that make up one match of a stage.
struct MatchBlock
{
    int place;     // place of the block's first control
    int left, top; // the match box's top-left corner
    // Quarter-final q uses slots 2q and 2q + 1, so member 6 of a quarter-final set is the last
    // quarter-final's upper row.
    int slot;      // member index of the upper row; the lower row is slot + 1
    const char *flags;
    const char *names;
    const char *scores;
    const char *band;
    int bandFill;
    int dateLabel;
    const char *dateText;
    const char *bottomLine;
    const char *leftLine;
    const char *middleLine;
};

// Controls default to the tab panel as parent. The ranking box's controls pass "Rectangle42"
// instead.
ControlDesign flagCanvas(int place, const char *set, int index, DesignRect rect,
                         const char *parent = "TabPanel1")
{
    return {.place = place,
            .kind = Kind::Canvas,
            .name = set,
            .index = index,
            .page = kPage,
            .rect = rect,
            .parent = parent,
            .acceptFocus = false,
            .eraseBackground = true,
            .events = {Ev::Paint}};
}

ControlDesign teamName(int place, const char *set, int index, DesignRect rect,
                       const char *parent = "TabPanel1", int color = kBlack)
{
    return {.place = place,
            .kind = Kind::StaticText,
            .name = set,
            .index = index,
            .page = kPage,
            .rect = rect,
            .parent = parent,
            .textSize = 11,
            .bold = true,
            .align = Align::Left,
            .textColor = color,
            .events = {Ev::Open}};
}

// Score fields take at most two digits from the keyboard, as the group score fields do: a
// typed sign would be lost when the score is stored, and the winner change after a reload.
ControlDesign scoreField(int place, const char *set, int index, int left, int top)
{
    // At 16 pixels wide, these fields are narrower than the groups page's 23-pixel score fields.
    return {.place = place,
            .kind = Kind::TextField,
            .name = set,
            .index = index,
            .page = kPage,
            .rect = {left, top, 16, 20},
            .textSize = 12,
            .bold = true,
            .align = Align::Centre,
            .textColor = kBlack,
            .backColor = kWhite,
            .border = true,
            .limit = 2,
            .digitsOnly = true,
            .events = kScoreEvents};
}

// A band is a filled rectangle with a one-pixel black border. It serves as the date bar of each
// match and as the ranking box.
ControlDesign band(int place, const char *name, DesignRect rect, int fill)
{
    return {.place = place,
            .kind = Kind::Rectangle,
            .name = name,
            .page = kPage,
            .rect = rect,
            .fillColor = fill,
            .borderWidth = 1,
            .topLeftColor = kBlack,
            .bottomRightColor = kBlack,
            .events = {}};
}

// The index selects a member of TestoDatatabellone. The quarter-finals and semi-finals take theirs
// from their stage's firstDateLabel, and the final uses 6, the last of the seven.
ControlDesign dateLabel(int place, int index, DesignRect rect, const char *text, int color,
                        const char *parent = "TabPanel1")
{
    return {.place = place,
            .kind = Kind::StaticText,
            .name = "TestoDatatabellone",
            .index = index,
            .page = kPage,
            .rect = rect,
            .parent = parent,
            .text = text,
            .textSize = 9,
            .bold = false,
            .align = Align::Centre,
            .textColor = color,
            .events = {Ev::Open}};
}

ControlDesign line(int place, const char *name, int x1, int y1, int x2, int y2,
                   const char *parent = "TabPanel1")
{
    // This forwards to lineRow with this page's number, so the callers give only coordinates and a
    // parent.
    return lineRow(place, name, kPage, x1, y1, x2, y2, parent);
}

ControlDesign caption(int place, const char *name, DesignRect rect, const char *text, int size,
                      Align align, EventSet events, const char *parent = "TabPanel1")
{
    return {.place = place,
            .kind = Kind::StaticText,
            .name = name,
            .page = kPage,
            .rect = rect,
            .parent = parent,
            .text = text,
            .textSize = size,
            .bold = true,
            .align = align,
            .textColor = kBlack,
            .events = events};
}

// The eleven controls of a quarter-final or semi-final, in creation order: both flags, both
// names, both score fields, the date band, its label, then the bottom, left and middle lines.
void addMatchBlock(std::vector<ControlDesign> &rows, const MatchBlock &m)
{
    // For the first quarter-final at (35, 72): flags at (41, 74) and (41, 93), names at (72, 74)
    // and (72, 94), scores at (175, 72) and (175, 91). The band is at (35, 60), the bottom line at
    // y 110, the left line runs from 68 to 110, and the middle line is at y 91. Names step 20
    // pixels per row, while flags and scores step 19.
    const int x = m.left;
    const int y = m.top;
    // A block takes eleven consecutive places. Quarter-finals start at 135, 146, 157 and 168 and
    // end at 178. The semi-finals at 179 and 190 end at 200, just before the final's first place,
    // 201.
    int place = m.place;
    for (int r = 0; r < 2; ++r)
        rows.push_back(flagCanvas(place++, m.flags, m.slot + r, {x + 6, y + 2 + 19 * r, 25, 16}));
    for (int r = 0; r < 2; ++r)
        rows.push_back(teamName(place++, m.names, m.slot + r, {x + 37, y + 2 + 20 * r, 100, 16}));
    for (int r = 0; r < 2; ++r)
        rows.push_back(scoreField(place++, m.scores, m.slot + r, x + 140, y + 19 * r));
    rows.push_back(band(place++, m.band, {x, y - 12, 156, 13}, m.bandFill));
    rows.push_back(dateLabel(place++, m.dateLabel, {x + 2, y - 13, 152, 16}, m.dateText, kWhite));
    rows.push_back(line(place++, m.bottomLine, x, y + 38, x + 154, y + 38));
    rows.push_back(line(place++, m.leftLine, x, y - 4, x, y + 38));
    rows.push_back(line(place++, m.middleLine, x, y + 19, x + 140, y + 19));
}

// A seed label names the group place that feeds a quarter-final row.
ControlDesign seedLabel(int place, const char *name, int quarter, int row, const char *text)
{
    // Labels sit left of the quarter-final boxes at left 10, aligned with the flag rows. Quarter
    // 0's rows get tops 76 and 95, and quarter 3's get 392 and 411.
    return caption(place, name, {10, 72 + 104 * quarter + 4 + 19 * row, 20, 12}, text, 10,
                   Align::Right, {});
}

std::vector<ControlDesign> buildRows()
{
    std::vector<ControlDesign> rows;

    // Match boxes, grey in the design; they open white.
    const DesignRect boxes[] = {{35, 72, 156, 39},  {35, 176, 156, 39},  {35, 280, 156, 39},
                                {35, 384, 156, 39}, {210, 120, 156, 39}, {210, 328, 156, 39},
                                {385, 208, 193, 45}};
    // The seven boxes take places 128 to 134 and Sfondo members 8 to 14, in the order of the boxes
    // array: four quarter-finals, two semi-finals, then the wider final.
    for (int i = 0; i < 7; ++i)
        rows.push_back({.place = 128 + i,
                        .kind = Kind::Rectangle,
                        .name = "Sfondo",
                        .index = 8 + i,
                        .page = kPage,
                        .rect = boxes[i],
                        .fillColor = kBoxGrey,
                        .borderWidth = 1,
                        .topLeftColor = kBoxGrey,
                        .bottomRightColor = kBoxGrey,
                        .events = {Ev::Open}});

    const char *quarterBands[] = {"Rectangle9", "Rectangle10", "Rectangle11", "Rectangle12"};
    const char *quarterDates[] = {
        "19/6/2008 - Ore 20,45 - Basilea", "20/6/2008 - Ore 20,45 - Vienna",
        "21/6/2008 - Ore 20,45 - Basilea", "22/6/2008 - Ore 20,45 - Vienna"};
    const char *quarterLines[][3] = {{"Line25", "Line26", "Line27"},
                                     {"Line28", "Line29", "Line30"},
                                     {"Line31", "Line32", "Line33"},
                                     {"Line34", "Line35", "Line36"}};
    // Quarter-final q's top, 72 + 104q, gives 72, 176, 280 and 384, the tops of the first four
    // boxes.
    for (int q = 0; q < results::kQuarterFinals.matches; ++q)
        addMatchBlock(rows, {.place = 135 + 11 * q,
                             .left = 35,
                             .top = 72 + 104 * q,
                             .slot = 2 * q,
                             .flags = results::kQuarterFinals.flags,
                             .names = results::kQuarterFinals.names,
                             .scores = results::kQuarterFinals.scores,
                             .band = quarterBands[q],
                             .bandFill = kQuarterBand,
                             .dateLabel = results::kQuarterFinals.firstDateLabel + q,
                             .dateText = quarterDates[q],
                             .bottomLine = quarterLines[q][0],
                             .leftLine = quarterLines[q][1],
                             .middleLine = quarterLines[q][2]});

    const char *semiBands[] = {"Rectangle14", "Rectangle15"};
    const char *semiDates[] = {"25/6/2008 - Ore 20,45 - Basilea", "26/6/2008 - Ore 20,45 - Vienna"};
    const char *semiLines[][3] = {{"Line44", "Line45", "Line46"}, {"Line47", "Line48", "Line49"}};
    // The semi-final tops, 120 and 328, match the fifth and sixth boxes. Their slots 0 and 2 index
    // the semi-final sets.
    for (int s = 0; s < results::kSemiFinals.matches; ++s)
        addMatchBlock(rows, {.place = 179 + 11 * s,
                             .left = 210,
                             .top = 120 + 208 * s,
                             .slot = 2 * s,
                             .flags = results::kSemiFinals.flags,
                             .names = results::kSemiFinals.names,
                             .scores = results::kSemiFinals.scores,
                             .band = semiBands[s],
                             .bandFill = kSemiBand,
                             .dateLabel = results::kSemiFinals.firstDateLabel + s,
                             .dateText = semiDates[s],
                             .bottomLine = semiLines[s][0],
                             .leftLine = semiLines[s][1],
                             .middleLine = semiLines[s][2]});

    // The rule's one exception: the first team of the last quarter-final sits a pixel lower.
    for (ControlDesign &row : rows)
        if (std::string_view(row.name) == "QuartiSquadra" && row.index == 6)
            row.rect.top = 387;

    // The final: a wider box with its own layout and a yellow band.
    rows.push_back(flagCanvas(201, "BandieraFinale", 0, {391, 211, 25, 16}));
    // The final uses fixed coordinates: its rows are 23 pixels apart, against the blocks' 19 or
    // 20.
    rows.push_back(flagCanvas(202, "BandieraFinale", 1, {391, 234, 25, 16}));
    rows.push_back(teamName(203, "FinaleSquadra", 0, {423, 211, 115, 16}));
    rows.push_back(teamName(204, "FinaleSquadra", 1, {423, 234, 115, 16}));
    rows.push_back(scoreField(205, "RisultatoFinale", 0, 563, 209));
    rows.push_back(scoreField(206, "RisultatoFinale", 1, 563, 232));
    rows.push_back(band(207, "Rectangle13", {385, 191, 195, 17}, kFinalBand));
    // This date label is placed inside the yellow band, as its child, and uses black text where
    // the other bands use white.
    rows.push_back(dateLabel(208, 6, {388, 194, 189, 12}, "29/6/2008 - Ore 20,45 - Vienna", kBlack,
                             "Rectangle13"));
    rows.push_back(line(209, "Line43", 386, 253, 579, 253));
    rows.push_back(line(210, "Line50", 385, 204, 385, 253));
    rows.push_back(line(211, "Line51", 385, 230, 578, 230));

    // Bracket lines between the columns, and the caption above the final.
    rows.push_back({.place = 212,
                    .kind = Kind::Canvas,
                    .name = "Canvas2",
                    .page = kPage,
                    .rect = {191, 60, 19, 364},
                    .acceptFocus = false,
                    .eraseBackground = true,
                    .picture = pictures::LineeQuartiSemiFinali,
                    .events = {Ev::Paint}});
    // This picture spans x 366, the semi-finals' right edge (210 + 156), to x 385, the final box's
    // left edge.
    rows.push_back({.place = 213,
                    .kind = Kind::Canvas,
                    .name = "Canvas3",
                    .page = kPage,
                    .rect = {366, 109, 19, 284},
                    .acceptFocus = false,
                    .eraseBackground = true,
                    .picture = pictures::LineeSemiFinaliFinale,
                    .events = {Ev::Paint}});
    rows.push_back(
        caption(214, "StaticText8", {408, 178, 152, 12}, "FINALE", 9, Align::Centre, {Ev::Open}));

    // The final ranking box below the final.
    rows.push_back(band(215, "Rectangle42", {425, 382, 156, 67}, kWhite));
    rows.push_back(flagCanvas(216, "BandieraClassifica", 0, {446, 391, 25, 16}, "Rectangle42"));
    rows.push_back(flagCanvas(217, "BandieraClassifica", 1, {446, 424, 25, 16}, "Rectangle42"));
    // Only the first-place name is drawn in kRankingRed. The second uses the default black.
    rows.push_back(
        teamName(218, "ClassificaSquadra", 0, {477, 391, 100, 16}, "Rectangle42", kRankingRed));
    rows.push_back(teamName(219, "ClassificaSquadra", 1, {477, 424, 100, 16}, "Rectangle42"));
    rows.push_back(band(220, "Rectangle34", {425, 366, 156, 17}, 0xFFF42B));
    rows.push_back(caption(221, "StaticText3", {427, 365, 152, 20}, "CLASSIFICA FINALE", 9,
                           Align::Centre, {Ev::Open}));
    rows.push_back(line(222, "Line97", 426, 415, 579, 415, "Rectangle42"));
    rows.push_back(
        caption(223, "StaticText5", {430, 391, 14, 16}, "1°", 12, Align::Left, {}, "Rectangle42"));
    rows.push_back(
        caption(224, "StaticText6", {430, 424, 14, 16}, "2°", 12, Align::Left, {}, "Rectangle42"));
    rows.push_back(line(225, "Line96", 579, 204, 579, 253));

    // The trophy, made among the statistics page's headings.
    rows.push_back({.place = 233,
                    .kind = Kind::Canvas,
                    .name = "Canvas4",
                    .page = kPage,
                    .rect = {385, 366, 42, 83},
                    .acceptFocus = false,
                    .eraseBackground = true,
                    .picture = pictures::Gralvetto,
                    .events = {Ev::Paint}});

    // Seed labels, last of the page.
    rows.push_back(seedLabel(377, "StaticText1", 0, 0, "1A)"));
    rows.push_back(seedLabel(378, "StaticText7", 0, 1, "2B)"));
    rows.push_back(seedLabel(379, "StaticText9", 1, 0, "1B)"));
    rows.push_back(seedLabel(380, "StaticText10", 1, 1, "2A)"));
    rows.push_back(seedLabel(381, "StaticText12", 2, 0, "1C)"));
    rows.push_back(seedLabel(382, "StaticText13", 2, 1, "2D)"));
    rows.push_back(seedLabel(383, "StaticText14", 3, 0, "1D)"));
    rows.push_back(seedLabel(384, "StaticText15", 3, 1, "2C)"));
    return rows;
}

} // namespace

std::span<const ControlDesign> knockOutPageDesign()
{
    // The vector is built on the first call only, since a function-local static is initialised
    // once. The returned span stays valid because the vector lives until the program ends.
    static const std::vector<ControlDesign> rows = buildRows();
    return rows;
}
