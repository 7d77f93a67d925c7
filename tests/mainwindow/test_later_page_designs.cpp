// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/pictures.h"
#include "mainwindow/page_designs.h"
#include "platform/control_creation.h"
#include "support/test_registry.h"

#include <QMap>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

// Scans the table from the front and returns a copy of the first row whose name and index both
// match, or nullopt if none does. The name comparison goes through QLatin1String, so the design's
// names are read as Latin-1 bytes. Single controls are looked up by whatever index their rows
// hold: some tests pass -1 and others kNoIndex.
std::optional<ControlDesign> findRow(std::span<const ControlDesign> table, const QString &name,
                                     int index)
{
    for (const ControlDesign &row : table)
        if (QLatin1String(row.name) == name && row.index == index)
            return row;
    return std::nullopt;
}

std::optional<ControlDesign> findLaterRow(const QString &name, int index)
{
    // Searches the knock-out, statistics and other tables in that order, and the first table
    // holding the pair wins. The groups page's table is never searched, so a control that only it
    // holds is reported as missing.
    for (auto table : {knockOutPageDesign(), statisticsPageDesign(), otherPageDesign()})
        if (auto row = findRow(table, name, index))
            return row;
    return std::nullopt;
}

std::vector<ControlDesign> allRows()
{
    // The four tables are merged by place. wholeWindow checks that the result comes back ordered
    // with no gaps: element i has place i + 1.
    return mergeByPlace(
        {groupsPageDesign(), knockOutPageDesign(), statisticsPageDesign(), otherPageDesign()});
}

QRect rectOf(const ControlDesign &row)
{
    // Rebuilds the design's rectangle as a QRect, so QCOMPARE can check it against QRect
    // expectations and print both sides when they differ.
    return {row.rect.left, row.rect.top, row.rect.width, row.rect.height};
}

} // namespace

class TestLaterPageDesigns : public QObject
{
    Q_OBJECT

private slots:
    // The three tables hold every place but the tab panel's and the groups page's own.
    void placesAreTheRestOfTheCreationOrder()
    {
        // Starts from every place 1 to 384, then takes out the ten in 1–2 and 8–15 and the seventy
        // in 58–127. That leaves 384 − 2 − 8 − 70 = 304, the row count checked below.
        QSet<int> expected;
        for (int place = 1; place <= 384; ++place)
            expected.insert(place);
        for (int place : {1, 2})
            expected.remove(place);
        for (int place = 8; place <= 15; ++place)
            expected.remove(place);
        for (int place = 58; place <= 127; ++place)
            expected.remove(place);

        QSet<int> seen;
        int rows = 0;
        for (auto table : {knockOutPageDesign(), statisticsPageDesign(), otherPageDesign()})
            for (const ControlDesign &row : table) {
                ++rows;
                // A place met twice fails here, and the message names the repeated place.
                QVERIFY2(!seen.contains(row.place), qPrintable(QString::number(row.place)));
                seen.insert(row.place);
            }
        // Both checks are needed: 304 rows with no repeat rules out a missing row, and the set
        // comparison rules out a place outside the expected ones.
        QCOMPARE(rows, 304);
        QCOMPARE(seen, expected);
    }

    // The whole window: 87 single controls and 35 sets of 297 members, on their pages.
    void countsBySetAndSingle_data()
    {
        // Each row gives a set's name, its member count, its lowest index and the page its rows
        // carry. A page of -1 marks a set whose page follows from each member's index.
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("page");
        QTest::newRow("MenuClassifica") << "MenuClassifica" << 4 << 0 << 1;
        QTest::newRow("TastoGruppo") << "TastoGruppo" << 4 << 0 << 1;
        QTest::newRow("Testo") << "Testo" << 18 << 0 << 1;
        QTest::newRow("Bandiera") << "Bandiera" << 12 << 0 << 1;
        QTest::newRow("Risultato") << "Risultato" << 12 << 0 << 1;
        QTest::newRow("Trattino") << "Trattino" << 12 << 0 << 1;
        QTest::newRow("ImmaginePallone") << "ImmaginePallone" << 6 << 0 << 1;
        QTest::newRow("Separator1") << "Separator1" << 5 << 0 << 1;
        QTest::newRow("CampoDiffFuso") << "CampoDiffFuso" << 2 << 0 << -1;
        QTest::newRow("TestoDifferenzaFuso") << "TestoDifferenzaFuso" << 2 << 0 << -1;
        QTest::newRow("tastoImpostaFuso") << "tastoImpostaFuso" << 2 << 0 << -1;
        // Sfondo numbers its members from 8, so the seven members must run from 8 to 14 across all
        // four tables.
        QTest::newRow("Sfondo") << "Sfondo" << 7 << 8 << 2;
        QTest::newRow("TestoDatatabellone") << "TestoDatatabellone" << 7 << 0 << 2;
        QTest::newRow("BandieraQuarti") << "BandieraQuarti" << 8 << 0 << 2;
        QTest::newRow("QuartiSquadra") << "QuartiSquadra" << 8 << 0 << 2;
        QTest::newRow("RisultatoQuarti") << "RisultatoQuarti" << 8 << 0 << 2;
        QTest::newRow("BandieraSemiFinali") << "BandieraSemiFinali" << 4 << 0 << 2;
        QTest::newRow("SemifinaleSquadra") << "SemifinaleSquadra" << 4 << 0 << 2;
        QTest::newRow("RisultatoSemiFinali") << "RisultatoSemiFinali" << 4 << 0 << 2;
        QTest::newRow("BandieraFinale") << "BandieraFinale" << 2 << 0 << 2;
        QTest::newRow("FinaleSquadra") << "FinaleSquadra" << 2 << 0 << 2;
        QTest::newRow("RisultatoFinale") << "RisultatoFinale" << 2 << 0 << 2;
        QTest::newRow("BandieraClassifica") << "BandieraClassifica" << 2 << 0 << 2;
        QTest::newRow("ClassificaSquadra") << "ClassificaSquadra" << 2 << 0 << 2;
        const char *statistics[] = {
            "BandieraStat",       "TestoSquadraStat",   "TestoPuntiStat",
            "TestoGiocateStat",   "TestoVittorieStat",  "TestoPareggiStat",
            "TestoSconfitteStat", "TestoRetiFatteStat", "TestoRetiSubiteStat"};
        // The nine statistics columns share one shape: sixteen members, indexes 0 to 15, all on
        // page 3.
        for (const char *set : statistics)
            QTest::newRow(set) << set << 16 << 0 << 3;
        QTest::newRow("ColoreLegenda") << "ColoreLegenda" << 7 << 0 << 3;
        QTest::newRow("Legenda") << "Legenda" << 7 << 0 << 3;
    }
    void countsBySetAndSingle()
    {
        QFETCH(QString, set);
        QFETCH(int, members);
        QFETCH(int, first);
        QFETCH(int, page);
        // Works on all four tables merged, so a set split between the groups page and a later page
        // is counted whole.
        const std::vector<ControlDesign> rows = allRows();
        QList<int> indexes;
        for (const ControlDesign &row : rows)
            if (QLatin1String(row.name) == set) {
                // A row that shares a set's name must carry an index; a single control with that
                // name fails here.
                QVERIFY(row.index != kNoIndex);
                indexes << row.index;
                // The time-zone sets stand on the groups page (0) and the knock-out page (1).
                QCOMPARE(row.page, page < 0 ? row.index + 1 : page);
            }
        // Sorting makes front() and back() the lowest and highest index.
        std::sort(indexes.begin(), indexes.end());
        // QCOMPARE returns on failure, so an empty list stops here before front() and back() are
        // called on it.
        QCOMPARE(indexes.size(), members);
        QCOMPARE(indexes.front(), first);
        QCOMPARE(indexes.back(), first + members - 1);
    }

    void wholeWindow()
    {
        const std::vector<ControlDesign> rows = allRows();
        // 384 rows, one for each place in the creation order; the 87 singles and 297 members
        // checked below add up to the same 384.
        QCOMPARE(int(rows.size()), 384);
        QSet<QString> sets;
        int singles = 0;
        int members = 0;
        QMap<int, int> byPage;
        for (int i = 0; i < int(rows.size()); ++i) {
            const ControlDesign &row = rows[i];
            // Checking place against position proves the merge put every row in place order with
            // no gap or repeat.
            QCOMPARE(row.place, i + 1);
            ++byPage[row.page];
            // A row with kNoIndex is a single control. Any other row is a member, and its name
            // counts toward the distinct sets.
            if (row.index == kNoIndex) {
                ++singles;
            } else {
                ++members;
                sets.insert(QLatin1String(row.name));
            }
        }
        QCOMPARE(singles, 87);
        QCOMPARE(members, 297);
        QCOMPARE(sets.size(), 35);
        // The page counts 1 + 83 + 110 + 187 + 3 add up to all 384 rows. Page 0 holds just one
        // row.
        QCOMPARE(byPage, (QMap<int, int>{{0, 1}, {1, 83}, {2, 110}, {3, 187}, {4, 3}}));
    }

    // Thirteen events wired 324 times in all.
    void wiringCounts()
    {
        // The expected counts add up to 324: 141 + 57 + 30 + 26 + 26 + 16 + 12 + 7 + 5 + 1 + 1 + 1
        // + 1.
        const std::pair<Ev, int> expected[] = {{Ev::Open, 141},
                                               {Ev::Paint, 57},
                                               {Ev::MouseDown, 30},
                                               {Ev::GotFocus, 26},
                                               {Ev::MouseUp, 26},
                                               {Ev::TextChange, 16},
                                               {Ev::KeyDown, 12},
                                               {Ev::Change, 7},
                                               {Ev::Action, 5},
                                               {Ev::CompareRows, 1},
                                               {Ev::CellTextPaint, 1},
                                               {Ev::CellClick, 1},
                                               {Ev::CellBackgroundPaint, 1}};
        const std::vector<ControlDesign> rows = allRows();
        int total = 0;
        for (const auto &[event, count] : expected) {
            // Counts rows, not wirings: a row wired to several events is counted once under each.
            // The init-capture copies the structured binding, which a lambda can't capture
            // directly before C++20.
            const int wired = int(std::count_if(
                rows.begin(), rows.end(), [e = event](const auto &r) { return r.events.has(e); }));
            QCOMPARE(wired, count);
            total += wired;
        }
        // The total repeats the sum of the table. It guards against a change to one expected count
        // that the others still pass.
        QCOMPARE(total, 324);
    }

    // Steps of fifty controls, each with its pages' shares.
    void creationSteps_data()
    {
        // Step s covers places 50s + 1 to 50s + 50. perPage gives how many of those rows fall on
        // each page value from 0 to 4.
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("perPage"); // pages none, 1, 2, 3, 4
        QTest::newRow("0") << 0 << QList<int>{1, 9, 0, 40, 0};
        QTest::newRow("1") << 1 << QList<int>{0, 43, 0, 7, 0};
        QTest::newRow("2") << 2 << QList<int>{0, 27, 23, 0, 0};
        QTest::newRow("3") << 3 << QList<int>{0, 0, 50, 0, 0};
        QTest::newRow("4") << 4 << QList<int>{0, 0, 26, 24, 0};
        QTest::newRow("5") << 5 << QList<int>{0, 0, 0, 50, 0};
        QTest::newRow("6") << 6 << QList<int>{0, 0, 0, 50, 0};
        // The last step holds only places 351 to 384, so its shares add up to 34 rather than 50.
        QTest::newRow("7") << 7 << QList<int>{0, 4, 11, 16, 3};
    }
    void creationSteps()
    {
        QFETCH(int, step);
        QFETCH(QList<int>, perPage);
        QList<int> counted(5, 0);
        // Integer division puts place 50 in step 0 and place 51 in step 1. counted has five slots,
        // so every row's page must be 0 to 4, as wholeWindow's page counts show.
        for (const ControlDesign &row : allRows())
            if ((row.place - 1) / 50 == step)
                ++counted[row.page];
        QCOMPARE(counted, perPage);
    }

    void creationPlaces_data()
    {
        // Looks each row up among the later tables only, by name and index, and expects the given
        // place in the creation order.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("place");
        QTest::newRow("first match box") << "Sfondo" << 8 << 128;
        QTest::newRow("last quarter-final 1 control") << "Line30" << -1 << 156;
        QTest::newRow("quarter-final 3 flag") << "BandieraQuarti" << 6 << 168;
        QTest::newRow("semi-final 0 first flag") << "BandieraSemiFinali" << 0 << 179;
        QTest::newRow("semi-final 1 middle line") << "Line49" << -1 << 200;
        QTest::newRow("final first flag") << "BandieraFinale" << 0 << 201;
        QTest::newRow("final right edge") << "Line96" << -1 << 225;
        QTest::newRow("trophy") << "Canvas4" << -1 << 233;
        QTest::newRow("legend chip 0") << "ColoreLegenda" << 0 << 236;
        QTest::newRow("first cell") << "TestoPuntiStat" << 0 << 245;
        QTest::newRow("last cell") << "TestoRetiSubiteStat" << 15 << 356;
        QTest::newRow("knock-out time-zone field") << "CampoDiffFuso" << 1 << 357;
        QTest::newRow("groups time-zone field") << "CampoDiffFuso" << 0 << 360;
        QTest::newRow("groups time-zone caption") << "TestoDifferenzaFuso" << 0 << 361;
        QTest::newRow("legend text 0 after 6") << "Legenda" << 0 << 368;
        QTest::newRow("donation button") << "BevelButton1" << -1 << 369;
        QTest::newRow("groups time-zone button") << "tastoImpostaFuso" << 0 << 370;
        QTest::newRow("last seed label") << "StaticText15" << -1 << 384;
    }
    void creationPlaces()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(int, place);
        const auto row = findLaterRow(name, index);
        // The test stops here when the row is missing, before the dereference below.
        QVERIFY(row);
        QCOMPARE(row->place, place);
    }

    // Every knock-out box, its rows and lines, where the layout puts them.
    void knockOutBoxRule_data()
    {
        // Each rectangle is checked absolutely. The rows within a quarter-final or semi-final keep
        // the same offsets from its box's corner.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("rect");
        // Quarter-final 0 at (35, 72).
        QTest::newRow("qf0 band") << "Rectangle9" << -1 << QRect(35, 60, 156, 13);
        // The date sits 13 above the box: 72 − 13 = 59, and for quarter-final 2, 280 − 13 = 267.
        QTest::newRow("qf0 date") << "TestoDatatabellone" << 0 << QRect(37, 59, 152, 16);
        // Flag 1 sits 21 below the top and 6 in from the left: 72 + 21 = 93 and 35 + 6 = 41. For
        // quarter-final 3, flag 7 lands at 384 + 21 = 405.
        QTest::newRow("qf0 flag 1") << "BandieraQuarti" << 1 << QRect(41, 93, 25, 16);
        QTest::newRow("qf0 name 1") << "QuartiSquadra" << 1 << QRect(72, 94, 100, 16);
        // Scores sit 19 below the box top and 140 in: 72 + 19 = 91 and 35 + 140 = 175. The
        // semi-final score 3 follows the same rule, at 210 + 140 = 350 and 328 + 19 = 347.
        QTest::newRow("qf0 score 1") << "RisultatoQuarti" << 1 << QRect(175, 91, 16, 20);
        // Quarter-final 1 at (35, 176).
        QTest::newRow("qf1 score 3") << "RisultatoQuarti" << 3 << QRect(175, 195, 16, 20);
        QTest::newRow("qf1 band") << "Rectangle10" << -1 << QRect(35, 164, 156, 13);
        // Quarter-final 2 at (35, 280).
        QTest::newRow("qf2 name 5") << "QuartiSquadra" << 5 << QRect(72, 302, 100, 16);
        QTest::newRow("qf2 date") << "TestoDatatabellone" << 2 << QRect(37, 267, 152, 16);
        // Quarter-final 3 at (35, 384), with the one exception.
        QTest::newRow("qf3 name 6 one lower") << "QuartiSquadra" << 6 << QRect(72, 387, 100, 16);
        QTest::newRow("qf3 name 7") << "QuartiSquadra" << 7 << QRect(72, 406, 100, 16);
        QTest::newRow("qf3 flag 7") << "BandieraQuarti" << 7 << QRect(41, 405, 25, 16);
        QTest::newRow("qf3 score 7") << "RisultatoQuarti" << 7 << QRect(175, 403, 16, 20);
        // Semi-finals at (210, 120) and (210, 328).
        QTest::newRow("sf0 band") << "Rectangle14" << -1 << QRect(210, 108, 156, 13);
        // The semi-final boxes stand 208 apart and reuse the quarter-final offsets: flag x 210 + 6
        // = 216, name x 210 + 37 = 247, name y 120 + 22 = 142.
        QTest::newRow("sf0 flag 0") << "BandieraSemiFinali" << 0 << QRect(216, 122, 25, 16);
        QTest::newRow("sf0 name 1") << "SemifinaleSquadra" << 1 << QRect(247, 142, 100, 16);
        QTest::newRow("sf1 date") << "TestoDatatabellone" << 5 << QRect(212, 315, 152, 16);
        QTest::newRow("sf1 score 3") << "RisultatoSemiFinali" << 3 << QRect(350, 347, 16, 20);
        // The final at (385, 208), laid out apart.
        QTest::newRow("final band") << "Rectangle13" << -1 << QRect(385, 191, 195, 17);
        QTest::newRow("final date") << "TestoDatatabellone" << 6 << QRect(388, 194, 189, 12);
        QTest::newRow("final flag 1") << "BandieraFinale" << 1 << QRect(391, 234, 25, 16);
        QTest::newRow("final name 0") << "FinaleSquadra" << 0 << QRect(423, 211, 115, 16);
        QTest::newRow("final score 1") << "RisultatoFinale" << 1 << QRect(563, 232, 16, 20);
        QTest::newRow("final box") << "Sfondo" << 14 << QRect(385, 208, 193, 45);
        QTest::newRow("ranking winner") << "ClassificaSquadra" << 0 << QRect(477, 391, 100, 16);
        QTest::newRow("seed 2D)") << "StaticText13" << -1 << QRect(10, 303, 20, 12);
    }
    void knockOutBoxRule()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QRect, rect);
        // Only the knock-out table is searched.
        const auto row = findRow(knockOutPageDesign(), name, index);
        QVERIFY(row);
        QCOMPARE(rectOf(*row), rect);
    }

    void knockOutLines_data()
    {
        // Lines are single controls, so they are looked up with kNoIndex, and their two ends are
        // compared as one QLine.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QLine>("ends");
        QTest::newRow("qf0 bottom") << "Line25" << QLine(35, 110, 189, 110);
        // A quarter-final's left edge runs from 4 above the box top to 38 below it: 72 − 4 = 68
        // and 72 + 38 = 110. Quarter-final 3 gives 380 to 422.
        QTest::newRow("qf0 left") << "Line26" << QLine(35, 68, 35, 110);
        // The middle line meets the score fields' top edge, at 72 + 19 = 91.
        QTest::newRow("qf0 middle") << "Line27" << QLine(35, 91, 175, 91);
        QTest::newRow("qf2 middle") << "Line33" << QLine(35, 299, 175, 299);
        QTest::newRow("qf3 left") << "Line35" << QLine(35, 380, 35, 422);
        // Semi-final 1's bottom edge is 38 below its box top: 328 + 38 = 366.
        QTest::newRow("sf1 bottom") << "Line47" << QLine(210, 366, 364, 366);
        QTest::newRow("final bottom") << "Line43" << QLine(386, 253, 579, 253);
        QTest::newRow("final left") << "Line50" << QLine(385, 204, 385, 253);
        QTest::newRow("final middle") << "Line51" << QLine(385, 230, 578, 230);
        QTest::newRow("final right") << "Line96" << QLine(579, 204, 579, 253);
        QTest::newRow("ranking divider") << "Line97" << QLine(426, 415, 579, 415);
    }
    void knockOutLines()
    {
        QFETCH(QString, name);
        QFETCH(QLine, ends);
        const auto row = findRow(knockOutPageDesign(), name, kNoIndex);
        QVERIFY(row);
        QCOMPARE(QLine(row->x1, row->y1, row->x2, row->y2), ends);
    }

    void dateBandsAndLabels_data()
    {
        // Pairs each date band with the TestoDatatabellone label at the same match: quarter-finals
        // use labels 0–3, semi-finals 4–5 and the final 6. Colours are the integers the design
        // stores.
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("fill");
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("textColor");
        QTest::newRow("qf0") << "Rectangle9" << 0x3657D1 << 0 << "19/6/2008 - Ore 20,45 - Basilea"
                             << 0xFFFFFF;
        QTest::newRow("qf1") << "Rectangle10" << 0x3657D1 << 1 << "20/6/2008 - Ore 20,45 - Vienna"
                             << 0xFFFFFF;
        QTest::newRow("qf2") << "Rectangle11" << 0x3657D1 << 2 << "21/6/2008 - Ore 20,45 - Basilea"
                             << 0xFFFFFF;
        QTest::newRow("qf3") << "Rectangle12" << 0x3657D1 << 3 << "22/6/2008 - Ore 20,45 - Vienna"
                             << 0xFFFFFF;
        QTest::newRow("sf0") << "Rectangle14" << 0x2F40D8 << 4 << "25/6/2008 - Ore 20,45 - Basilea"
                             << 0xFFFFFF;
        QTest::newRow("sf1") << "Rectangle15" << 0x2F40D8 << 5 << "26/6/2008 - Ore 20,45 - Vienna"
                             << 0xFFFFFF;
        QTest::newRow("final") << "Rectangle13" << 0xFFEA05 << 6 << "29/6/2008 - Ore 20,45 - Vienna"
                               << 0x000000;
    }
    void dateBandsAndLabels()
    {
        QFETCH(QString, band);
        QFETCH(int, fill);
        QFETCH(int, label);
        QFETCH(QString, text);
        QFETCH(int, textColor);
        const auto bandRow = findRow(knockOutPageDesign(), band, kNoIndex);
        const auto labelRow =
            findRow(knockOutPageDesign(), QStringLiteral("TestoDatatabellone"), label);
        // Both rows must exist before either is read.
        QVERIFY(bandRow && labelRow);
        QCOMPARE(bandRow->fillColor, fill);
        // The design holds its text as UTF-8 bytes, so it is decoded before comparing.
        QCOMPARE(QString::fromUtf8(labelRow->text), text);
        QCOMPARE(labelRow->textColor, textColor);
        // Every date label uses text size 9, whatever its stage.
        QCOMPARE(labelRow->textSize, 9);
    }

    // The fourteen score fields share one design; only their place differs.
    void scoreFieldsAreAlike()
    {
        int fields = 0;
        // Every text field on the knock-out table counts here, not just score fields picked by
        // name.
        for (const ControlDesign &row : knockOutPageDesign()) {
            if (row.kind != Kind::TextField)
                continue;
            ++fields;
            QCOMPARE(row.limit, 2);
            QCOMPARE(row.textSize, 12);
            QVERIFY(row.bold);
            QCOMPARE(row.align, Align::Centre);
            QCOMPARE(QSize(row.rect.width, row.rect.height), QSize(16, 20));
            QVERIFY(row.events.has(Ev::TextChange) && row.events.has(Ev::GotFocus));
        }
        // 14 is the eight quarter-final, four semi-final and two final score members listed in the
        // set counts.
        QCOMPARE(fields, 14);
    }

    // Row r of every statistics column lies 20 pixels below row r - 1, from 116.
    void statisticsRows_data()
    {
        // Each column is one set; the data give its left edge and width, and the row height is
        // always 16.
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        QTest::newRow("flags") << "BandieraStat" << 29 << 25;
        QTest::newRow("names") << "TestoSquadraStat" << 58 << 130;
        QTest::newRow("points") << "TestoPuntiStat" << 202 << 19;
        QTest::newRow("played") << "TestoGiocateStat" << 225 << 19;
        QTest::newRow("won") << "TestoVittorieStat" << 248 << 19;
        QTest::newRow("drawn") << "TestoPareggiStat" << 271 << 19;
        // The other lefts step by 23 (225, 248, 271), but this column starts 22 after the one
        // before: 271 + 22 = 293.
        QTest::newRow("lost, a step of 22") << "TestoSconfitteStat" << 293 << 19;
        QTest::newRow("goals for") << "TestoRetiFatteStat" << 316 << 19;
        QTest::newRow("goals against") << "TestoRetiSubiteStat" << 339 << 19;
    }
    void statisticsRows()
    {
        QFETCH(QString, set);
        QFETCH(int, left);
        QFETCH(int, width);
        // Row r's top is 116 + 20r, so row 15 starts at 416.
        for (int r = 0; r < 16; ++r) {
            const auto row = findRow(statisticsPageDesign(), set, r);
            QVERIFY(row);
            QCOMPARE(rectOf(*row), QRect(left, 116 + 20 * r, width, 16));
        }
        // Index 16 must be absent, so each column stops at sixteen rows.
        QVERIFY(!findRow(statisticsPageDesign(), set, 16));
    }

    void statisticsHeadings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("text");
        // Headings sit at 97, 19 above the first data row at 116. The legend rows are checked from
        // the same table.
        QTest::newRow("team") << "StaticText56" << -1 << QRect(33, 97, 120, 16) << "Squadra";
        QTest::newRow("points") << "StaticText11" << -1 << QRect(202, 97, 19, 16) << "Pt";
        QTest::newRow("played") << "StaticText2" << -1 << QRect(224, 97, 19, 16) << "I";
        QTest::newRow("goals against") << "StaticText28" << -1 << QRect(340, 97, 19, 16) << "RS";
        QTest::newRow("legend 0") << "Legenda" << 0 << QRect(445, 123, 56, 22) << "Pt = punti";
        QTest::newRow("legend 6") << "Legenda" << 6 << QRect(444, 269, 90, 14)
                                  << "RS = reti subite";
    }
    void statisticsHeadings()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        const auto row = findRow(statisticsPageDesign(), name, index);
        QVERIFY(row);
        QCOMPARE(rectOf(*row), rect);
        QCOMPARE(QString::fromUtf8(row->text), text);
    }

    void designPictures_data()
    {
        // Picture numbers are identifiers passed to pictures::picture; the data only pair each
        // control with one.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("picture");
        QTest::newRow("statistics grid") << "Canvas7" << -1 << 170;
        QTest::newRow("team column") << "Canvas5" << -1 << 226;
        QTest::newRow("quarter to semi lines") << "Canvas2" << -1 << 227;
        QTest::newRow("semi to final lines") << "Canvas3" << -1 << 228;
        QTest::newRow("trophy") << "Canvas4" << -1 << 169;
        QTest::newRow("time-zone button 0") << "tastoImpostaFuso" << 0 << 177;
        QTest::newRow("time-zone button 1") << "tastoImpostaFuso" << 1 << 177;
        QTest::newRow("donation") << "BevelButton1" << -1 << 225;
    }
    void designPictures()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(int, picture);
        const auto row = findLaterRow(name, index);
        QVERIFY(row);
        // The row's picture is a callable that may be empty, so the test checks it before calling
        // it.
        QVERIFY(row->picture);
        // The registry hands out one shared image a picture.
        const QImage expected = pictures::picture(picture);
        QVERIFY(!expected.isNull());
        // Comparing cache keys rather than pixels also fails when the design builds its own copy
        // of an image with the same content.
        QCOMPARE(row->picture().cacheKey(), expected.cacheKey());
    }
};

VANTOR_TEST(TestLaterPageDesigns)
#include "test_later_page_designs.moc"
