// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tab panel and the groups page, in creation order.
#include "page_designs.h"

namespace {

// Every row in this file carries this page number, except the tab panel itself, which is on page
// 0.
constexpr int kGroupsPage = 1;

// Match row k's base line; the row's controls stand on it or 23 pixels below it.
constexpr int rowTop(int k)
{
    // Rows are 51 pixels apart: row 0 at 72, row 1 at 123, row 5 at 327. The design has six match
    // rows, k = 0 to 5.
    return 72 + 51 * k;
}

// Dashes and score fields sit a little off the base line, row by row.
struct At
{
    int left;
    int top;
};
// These tables are indexed by match row k. The tops don't follow rowTop exactly: rowTop(1) + 23 is
// 146, but row 1's flag dash is at 147.
constexpr At kFlagDash[] = {{314, 94}, {313, 147}, {313, 198}, {314, 248}, {313, 300}, {313, 351}};
// Only the home score has its own table entries. The away score reuses the home top at
// kAwayScoreLeft.
constexpr At kHomeScore[] = {{506, 92}, {506, 141}, {506, 192}, {507, 245}, {507, 294}, {507, 345}};
constexpr At kScoreDash[] = {{530, 95}, {530, 144}, {530, 195}, {531, 248}, {531, 297}, {531, 349}};
constexpr int kAwayScoreLeft = 546;

// Testo(3k) kick-off line, 3k + 1 home team, 3k + 2 away team.
constexpr ControlDesign matchLabel(int place, int j)
{
    // Labels 0 to 17 cover the six matches. For example, j = 7 gives k = 2 and j % 3 = 1, so it is
    // the home team, at left 145, top 72 + 102 + 23 = 197.
    const int k = j / 3;
    // The rectangle starts empty. The switch below fills it in, along with the text style for the
    // label's role.
    ControlDesign row{.place = place,
                      .kind = Kind::StaticText,
                      .name = "Testo",
                      .index = j,
                      .page = kGroupsPage,
                      .rect = {},
                      .parent = "GroupBox2",
                      .events = {Ev::Open}};
    switch (j % 3) {
    case 0:
        // The kick-off line sits on the base line itself, spans almost the whole group box and
        // uses smaller text than the team names.
        row.rect = {123, rowTop(k), 420, 18};
        row.textSize = 10;
        break;
    case 1:
        // The home name is right-aligned and ends at 145 + 130 = 275, just before the home flag at
        // 283. The away name starts at 367, after the away flag ends at 333 + 25 = 358.
        row.rect = {145, rowTop(k) + 23, 130, 16};
        row.textSize = 12;
        row.bold = true;
        row.align = Align::Right;
        break;
    default:
        row.rect = {367, rowTop(k) + 23, 130, 16};
        row.textSize = 12;
        row.bold = true;
        break;
    }
    return row;
}

// Bandiera(2k) home flag, 2k + 1 away flag.
constexpr ControlDesign flag(int place, int i)
{
    // Even indexes are home flags at left 283, odd indexes are away flags at 333, and i / 2 is the
    // match. For example, Bandiera(5) is match 2's away flag at top 197.
    return {.place = place,
            .kind = Kind::Canvas,
            .name = "Bandiera",
            .index = i,
            .page = kGroupsPage,
            .rect = {i % 2 == 0 ? 283 : 333, rowTop(i / 2) + 23, 25, 16},
            .parent = "GroupBox2",
            .acceptFocus = false,
            .eraseBackground = true,
            .events = {Ev::Paint}};
}

// Trattino(2k) between the flags of match k, 2k + 1 between its score fields.
constexpr ControlDesign dash(int place, int i)
{
    // Even dashes take the flag-dash table and odd dashes the score-dash table, both for match i /
    // 2. For example, dash(7) uses kScoreDash[3], which is {531, 248}.
    const At at = i % 2 == 0 ? kFlagDash[i / 2] : kScoreDash[i / 2];
    return {.place = place,
            .kind = Kind::StaticText,
            .name = "Trattino",
            .index = i,
            .page = kGroupsPage,
            .rect = {at.left, at.top, 13, 16},
            .parent = "GroupBox2",
            .text = "-",
            .textSize = 12,
            .bold = true,
            .align = Align::Centre,
            .events = {}};
}

// Risultato(2k) home goals, 2k + 1 away goals: digits only, at most two.
constexpr ControlDesign score(int place, int i)
{
    const int k = i / 2;
    // The away field copies the home field's top so both scores on a row line up. For example, i =
    // 3 gives k = 1, placed at {546, 141}.
    const At at = i % 2 == 0 ? kHomeScore[k] : At{kAwayScoreLeft, kHomeScore[k].top};
    return {.place = place,
            .kind = Kind::TextField,
            .name = "Risultato",
            .index = i,
            .page = kGroupsPage,
            .rect = {at.left, at.top, 23, 22},
            .parent = "GroupBox2",
            .textSize = 12,
            .bold = true,
            .align = Align::Centre,
            .textColor = kBlack,
            .backColor = kWhite,
            .border = true,
            .limit = 2,
            .digitsOnly = true,
            .events = {Ev::GotFocus, Ev::MouseDown, Ev::MouseUp, Ev::Open, Ev::KeyDown}};
}

// There is one ball per match, at left 121 on the team line, before the home name.
constexpr ControlDesign ball(int place, int k)
{
    return {.place = place,
            .kind = Kind::Canvas,
            .name = "ImmaginePallone",
            .index = k,
            .page = kGroupsPage,
            .rect = {121, rowTop(k) + 23, 15, 15},
            .parent = "GroupBox2",
            .acceptFocus = false,
            .eraseBackground = true,
            .events = {Ev::Paint}};
}

// The rule under row k lies at rowTop(k) + 47, four pixels above the next base line. The table
// creates only k = 0 to 4, so there is no rule under the last row.
constexpr ControlDesign rule(int place, int k)
{
    return {.place = place,
            .kind = Kind::Separator,
            .name = "Separator1",
            .index = k,
            .page = kGroupsPage,
            .rect = {110, rowTop(k) + 47, 472, 5},
            .parent = "GroupBox2",
            .events = {}};
}

// The buttons are 64 pixels apart from top 71: 71, 135, 199, 263. The last one ends at 311, inside
// GroupBox1, which ends at 43 + 284 = 327.
constexpr ControlDesign groupButton(int place, int i)
{
    return {.place = place,
            .kind = Kind::Canvas,
            .name = "TastoGruppo",
            .index = i,
            .page = kGroupsPage,
            .rect = {30, 71 + 64 * i, 48, 48},
            .parent = "GroupBox1",
            .acceptFocus = false,
            .eraseBackground = true,
            .events = {Ev::MouseDown, Ev::Paint}};
}

// Each place caption has its own name and no set index, so it is bound by name rather than by
// member.
constexpr ControlDesign placeCaption(int place, const char *name, int left, int top,
                                     const char *text, int colour)
{
    return {.place = place,
            .kind = Kind::StaticText,
            .name = name,
            .page = kGroupsPage,
            .rect = {left, top, 94, 17},
            .text = text,
            .textSize = 12,
            .bold = true,
            .align = Align::Right,
            .textColor = colour,
            .events = {Ev::Open}};
}

// Index p lines up with the captions: 0 is first place, 1 second, 2 third, 3 fourth. This is the
// order in which Window1Controls::places is indexed.
constexpr ControlDesign placeMenu(int place, int p, int left, int top)
{
    return {.place = place,
            .kind = Kind::PopupMenu,
            .name = "MenuClassifica",
            .index = p,
            .page = kGroupsPage,
            .rect = {left, top, 130, 20},
            .textSize = 12,
            .value = 0,
            .events = {Ev::Open, Ev::Change}};
}

// First and second place each have their own caption colour. Third and fourth share kLowerColour.
constexpr int kFirstColour = 0xC90A0D;
constexpr int kSecondColour = 0x0E0A91;
constexpr int kLowerColour = 0x7F7F7F;

// Rows are listed in creation order, which is the .place order. Place numbers skip ranges (2 to 8,
// 15 to 58), and set members are created out of index order, so a row's place must be kept when it
// moves in this array.
constexpr ControlDesign kRows[] = {
    {.place = 1,
     .kind = Kind::TabPanel,
     .name = "TabPanel1",
     .page = 0,
     .rect = {-4, 1, 600, 464},
     .parent = "",
     .text = "1° Turno - Gruppi\r2° Turno - Tabellone\rStatistiche\rCalendario",
     .textSize = 12,
     .bold = true,
     .value = 0,
     .events = {Ev::Open, Ev::Change}},
    {.place = 2,
     .kind = Kind::GroupBox,
     .name = "GroupBox2",
     .page = kGroupsPage,
     .rect = {109, 43, 475, 337},
     .text = "Incontri:",
     .textSize = 12,
     .bold = true,
     .events = {Ev::Open}},
    placeCaption(8, "TestoPrimo", 118, 395, "1° Classificato:", kFirstColour),
    placeCaption(9, "TestoSecondo", 118, 430, "2° Classificato:", kSecondColour),
    placeMenu(10, 0, 216, 393),
    placeMenu(11, 1, 216, 428),
    placeCaption(12, "TestoTerzo", 355, 395, "3° Classificato:", kLowerColour),
    placeMenu(13, 2, 452, 393),
    placeCaption(14, "TestoQuarto", 355, 431, "4° Classificato:", kLowerColour),
    placeMenu(15, 3, 452, 428),

    {.place = 58,
     .kind = Kind::GroupBox,
     .name = "GroupBox1",
     .page = kGroupsPage,
     .rect = {18, 43, 73, 284},
     .text = "Gruppi:",
     .textSize = 12,
     .bold = true,
     .events = {Ev::Open}},
    groupButton(59, 0),
    groupButton(60, 1),
    groupButton(61, 2),
    groupButton(62, 3),
    score(63, 0),
    score(64, 1),
    score(65, 2),
    score(66, 3),
    score(67, 4),
    score(68, 5),
    score(69, 6),
    score(70, 7),
    score(71, 8),
    score(72, 9),
    score(73, 10),
    score(74, 11),
    dash(75, 1),
    dash(76, 7),
    dash(77, 9),
    dash(78, 11),
    matchLabel(79, 0),
    flag(80, 0),
    flag(81, 1),
    matchLabel(82, 4),
    matchLabel(83, 5),
    flag(84, 2),
    flag(85, 3),
    dash(86, 3),
    matchLabel(87, 3),
    matchLabel(88, 7),
    matchLabel(89, 8),
    flag(90, 4),
    flag(91, 5),
    dash(92, 5),
    matchLabel(93, 6),
    matchLabel(94, 1),
    matchLabel(95, 2),
    ball(96, 0),
    ball(97, 1),
    ball(98, 2),
    dash(99, 2),
    dash(100, 4),
    dash(101, 0),
    matchLabel(102, 9),
    flag(103, 6),
    flag(104, 7),
    matchLabel(105, 13),
    flag(106, 8),
    flag(107, 9),
    matchLabel(108, 12),
    matchLabel(109, 16),
    matchLabel(110, 17),
    flag(111, 10),
    flag(112, 11),
    matchLabel(113, 15),
    matchLabel(114, 10),
    ball(115, 3),
    ball(116, 4),
    ball(117, 5),
    dash(118, 8),
    dash(119, 10),
    dash(120, 6),
    matchLabel(121, 14),
    matchLabel(122, 11),
    rule(123, 0),
    rule(124, 1),
    rule(125, 2),
    rule(126, 3),
    rule(127, 4),
};

} // namespace

// The span points at a constant array with static storage, so it stays valid for the whole run.
std::span<const ControlDesign> groupsPageDesign()
{
    return kRows;
}
