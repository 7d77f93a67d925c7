// The statistics page: the kind selector, a table of sixteen team rows over two background
// pictures with a blue heading bar, the colour legend and the export box.

#include "page_designs.h"

#include "data/pictures.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kPage = 3;
constexpr int kHeaderBlue = 0x2F40D8;
constexpr int kRows = 16;

int rowTop(int row)
{
    return 116 + 20 * row;
}

ControlDesign line(int place, const char *name, int x1, int y1, int x2, int y2,
                   const char *parent = "Rectangle24")
{
    return lineRow(place, name, kPage, x1, y1, x2, y2, parent);
}

// A vertical rule of the heading bar.
ControlDesign headingRule(int place, const char *name, int x)
{
    return line(place, name, x, 97, x, 112);
}

ControlDesign heading(int place, const char *name, int left, int width, const char *text)
{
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

std::vector<ControlDesign> buildRows()
{
    std::vector<ControlDesign> rows;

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
    rows.push_back({.place = 51,
                    .kind = Kind::GroupBox,
                    .name = "GroupBox3",
                    .page = kPage,
                    .rect = {402, 97, 170, 201},
                    .text = "Legenda:",
                    .textSize = 12,
                    .bold = true,
                    .events = {Ev::Open}});

    // Legend chips 1 to 6; chip 0 comes later, among the headings' rules.
    const int chipTops[] = {128, 148, 183, 200, 217, 250, 270};
    const int chipFills[] = {0xFFFDD1, 0xEAEAFF, 0xF9F9F9, 0xF2F2F2, 0xEAEAEA, 0xFFF2F2, 0xFFE5DB};
    for (int i = 1; i <= 6; ++i)
        rows.push_back(legendChip(51 + i, i, chipTops[i], chipFills[i]));

    rows.push_back(heading(226, "StaticText2", 224, 19, "I"));
    rows.push_back(heading(227, "StaticText18", 247, 19, "V"));
    rows.push_back(heading(228, "StaticText19", 270, 19, "P"));
    rows.push_back(heading(229, "StaticText26", 293, 19, "S"));
    rows.push_back(heading(230, "StaticText27", 316, 19, "RF"));
    rows.push_back(heading(231, "StaticText28", 340, 19, "RS"));
    rows.push_back(heading(232, "StaticText56", 33, 120, "Squadra"));
    // Place 233 is the knock-out page's trophy.
    rows.push_back(heading(234, "StaticText11", 202, 19, "Pt"));
    rows.push_back(headingRule(235, "Line37", 245));
    rows.push_back(legendChip(236, 0, chipTops[0], chipFills[0]));
    rows.push_back(headingRule(237, "Line38", 268));
    rows.push_back(headingRule(238, "Line53", 291));
    rows.push_back(headingRule(239, "Line54", 314));
    rows.push_back(headingRule(240, "Line55", 337));
    rows.push_back(headingRule(241, "Line94", 223));
    rows.push_back(headingRule(242, "Line98", 201));
    rows.push_back(line(243, "Line60", 26, 434, 360, 434, "TabPanel1"));
    rows.push_back(line(244, "Line62", 26, 112, 360, 112));

    // The number cells, row by row, each row from points to goals against.
    const char *columns[] = {"TestoPuntiStat",     "TestoGiocateStat",   "TestoVittorieStat",
                             "TestoPareggiStat",   "TestoSconfitteStat", "TestoRetiFatteStat",
                             "TestoRetiSubiteStat"};
    const int columnLefts[] = {202, 225, 248, 271, 293, 316, 339};
    int place = 245;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < 7; ++c)
            rows.push_back({.place = place++,
                            .kind = Kind::StaticText,
                            .name = columns[c],
                            .index = r,
                            .page = kPage,
                            .rect = {columnLefts[c], rowTop(r), 19, 16},
                            .parent = "Canvas7",
                            .textSize = 12,
                            .bold = false,
                            .align = Align::Centre,
                            .textColor = kBlack,
                            .events = {}});

    // Places 357 to 361 are the time-zone rows; the legend texts follow, member 0 last.
    rows.push_back(legendText(362, 1, {446, 147, 64, 15}, "I = incontri"));
    rows.push_back(legendText(363, 2, {444, 181, 60, 14}, "V = vittorie"));
    rows.push_back(legendText(364, 3, {444, 198, 60, 14}, "P = pareggi"));
    rows.push_back(legendText(365, 4, {444, 216, 66, 14}, "S = sconfitte"));
    rows.push_back(legendText(366, 5, {444, 249, 70, 14}, "RF = reti fatte"));
    rows.push_back(legendText(367, 6, {444, 269, 90, 14}, "RS = reti subite"));
    rows.push_back(legendText(368, 0, {445, 123, 56, 22}, "Pt = punti"));

    rows.push_back({.place = 374,
                    .kind = Kind::GroupBox,
                    .name = "GroupBox4",
                    .page = kPage,
                    .rect = {402, 326, 170, 109},
                    .text = "Esporta dati:",
                    .textSize = 12,
                    .bold = true,
                    .events = {Ev::Open}});
    rows.push_back(exportButton(375, "TastoEsportaTXT", 359, "Formato Testo ..."));
    rows.push_back(exportButton(376, "TastoEsportaHTML", 399, "Formato HTML ..."));
    return rows;
}

} // namespace

std::span<const ControlDesign> statisticsPageDesign()
{
    static const std::vector<ControlDesign> rows = buildRows();
    return rows;
}
