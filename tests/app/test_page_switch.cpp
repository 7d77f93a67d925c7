// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/page_switch.h"
#include "mainwindow/window1.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"
#include "support/shell_fixture.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QLineEdit>
#include <QTest>

namespace {

// The flags by letter: M unsaved data, G group scores typed, T knock-out scores changed,
// S statistics to recompute, P pairings to rebuild, A later rounds to re-derive,
// K knock-out page not visited yet, F statistics page not visited yet.
struct FlagRef
{
    char letter;
    bool App::*flag;
};
// The order of this table fixes the order of letters that flagsOf returns, M G T S P A K F, so
// each expected flagsOut string must follow it; for example, flags set from "TM" read back as
// "MT".
constexpr FlagRef kFlags[] = {
    {'M', &App::DatiModificati},          {'G', &App::DatiGruppoModificati},
    {'T', &App::DatiTabelloneModificati}, {'S', &App::StatisticheDaAggiornare},
    {'P', &App::TabelloneDaAggiornare},   {'A', &App::AlberoTabelloneDaAggiornare},
    {'K', &App::PrimoClickSulTabellone},  {'F', &App::PrimoClickSulleStatistiche},
};

// Each of the eight flags is written: a letter present raises its flag and a letter absent lowers
// it, so an empty string clears them all. Letters outside the table are ignored, and repeated
// letters change nothing.
void setFlags(App &app, const QString &letters)
{
    for (const FlagRef &f : kFlags)
        app.*f.flag = letters.contains(QLatin1Char(f.letter));
}

// Inverse of setFlags: setting from kStart and reading back gives "TSPAKF" again.
QString flagsOf(const App &app)
{
    QString letters;
    for (const FlagRef &f : kFlags) {
        if (app.*f.flag)
            letters += QLatin1Char(f.letter);
    }
    return letters;
}

// Records the work asked for. A pairing refresh that re-derives the later rounds marks the
// data unsaved, as the knock-out table's own does.
class RecordingSwitch : public PageSwitch
{
public:
    // Only a reference is kept, so the App must outlive the switch; refreshPairings reads and
    // writes its flags through it.
    explicit RecordingSwitch(App &app) : m_app(app) {}

    // Every overridden step appends one entry, in call order, so a row's expected list checks both
    // which work was asked for and its sequence.
    QStringList calls;
    // Returned as the currently selected statistics kind; -1 stands for no selection.
    int kindRow = -1;
    // Returned as the quarter-finalists; the tests always fill eight entries.
    QStringList finalists;

protected:
    void convertKickOffLabels() override { calls << QStringLiteral("labels"); }
    void copyGroupBack() override { calls << QStringLiteral("group back"); }
    void copyKnockOutBack() override { calls << QStringLiteral("knock-out back"); }
    // Raises M when A is set at the moment of the call. So a row entering with A set that expects
    // M to stay clear shows that the switch does not leave the data marked unsaved there.
    void refreshPairings() override
    {
        calls << QStringLiteral("pairings");
        if (m_app.AlberoTabelloneDaAggiornare)
            m_app.DatiModificati = true;
    }
    void rebuildSchedule() override { calls << QStringLiteral("schedule"); }
    void fillStatisticsTeams() override { calls << QStringLiteral("teams"); }
    void enableStatisticsKind() override { calls << QStringLiteral("enable kind"); }
    int statisticsKind() const override { return kindRow; }
    QStringList quarterFinalists() const override { return finalists; }
    void selectStatisticsKind(int kind) override { calls << QStringLiteral("kind %1").arg(kind); }
    void startStatistics() override { calls << QStringLiteral("statistics"); }

private:
    App &m_app;
};

// T, S, P, A, K and F are raised, while M and G are clear.
const QString kStart = QStringLiteral("TSPAKF"); // the flags right after start-up

// Places of groups A and B chosen; with allGroups those of C and D too.
QList<QPair<int, QString>> storedPlaces(bool allGroups)
{
    // The first four pairs are always written and the other four only with allGroups, so false
    // gives four lines and true gives eight; the integers go to writeDatabase as they stand.
    QList<QPair<int, QString>> lines{
        {130, "Portugal"}, {131, "Turkey"}, {135, "Croatia"}, {136, "Germany"}};
    if (allGroups)
        lines << qMakePair(140, QStringLiteral("Netherlands")) << qMakePair(141, "Italy")
              << qMakePair(145, QStringLiteral("Spain")) << qMakePair(146, "Russia");
    return lines;
}

} // namespace

class TestPageSwitch : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a page index (0 groups, 1 knock-out, 2 statistics, 3 schedule, by the row
    // names), the flags before the switch, the steps expected in order, and the flags after.
    void switchTo_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("flagsIn");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("flagsOut");

        QTest::newRow("groups: labels only") << 0 << kStart << QStringList{"labels"} << kStart;

        // From kStart, P, A and K are lowered, giving "TSF". M stays clear even though A was set
        // on entry, and the recording refresh raises M whenever A is still set during it.
        QTest::newRow("knock-out, first visit: refresh keeps the data saved")
            << 1 << kStart << QStringList{"labels", "pairings"} << "TSF";
        QTest::newRow("knock-out, first visit with unsaved data: stays unsaved")
            << 1 << "M" + kStart << QStringList{"labels", "pairings"} << "MTSF";
        QTest::newRow("knock-out, second visit, nothing changed")
            << 1 << "TSF" << QStringList{"labels"} << "TSF";
        // Here A stays set through the refresh, so the recording refresh raises M. P and A both
        // remain set: "TSPAF" becomes "MTSPAF".
        QTest::newRow("knock-out after a place change: refreshes and marks unsaved, flag stays")
            << 1 << "TSPAF" << QStringList{"labels", "pairings"} << "MTSPAF";

        // K still set means the knock-out page was never visited. S, P, A and F are lowered and M
        // is raised, leaving "MTK". The finalists contain no undetermined slot, so kind 1 is
        // chosen.
        QTest::newRow("statistics, first visit before the knock-out page: marks unsaved")
            << 2 << kStart << QStringList{"teams", "pairings", "enable kind", "kind 1"} << "MTK";
        QTest::newRow("statistics, first visit after the knock-out page: stays saved")
            << 2 << "TSF" << QStringList{"teams", "pairings", "enable kind", "kind 1"} << "T";
        // With F clear and S clear, nothing is asked and no flag moves, not even G, T or P.
        QTest::newRow("statistics, later visit, nothing flagged")
            << 2 << "GTP" << QStringList{} << "GTP";
        // S alone is lowered with no recompute asked. Compare the row where T is also set:
        // statistics is called and both flags drop.
        QTest::newRow("statistics, later visit, only recount flagged")
            << 2 << "S" << QStringList{} << "";
        // G and S are lowered and statistics is recomputed without refreshing pairings, even
        // though P is set; T and P are left as they were.
        QTest::newRow("statistics, later visit, group scores typed: no pairing refresh")
            << 2 << "GTSP" << QStringList{"statistics"} << "TP";
        // The refresh runs with A set, so M is raised; S and P are lowered while A stays set.
        QTest::newRow("statistics, later visit, places changed")
            << 2 << "TSPA" << QStringList{"pairings", "statistics"} << "MTA";
        QTest::newRow("statistics, later visit, knock-out scores changed")
            << 2 << "TS" << QStringList{"statistics"} << "";

        // A is set during the refresh, yet M stays clear and "SA" comes out unchanged; with G and
        // T clear, neither page is copied back.
        QTest::newRow("schedule: copies nothing unchanged, keeps the data saved")
            << 3 << "SA" << QStringList{"labels", "pairings", "schedule"} << "SA";
        // With G and T set, both pages are copied back before the refresh and the rebuild, and all
        // six flags come out unchanged.
        QTest::newRow("schedule: copies both pages back, lowers no flag")
            << 3 << "MGTSPA"
            << QStringList{"labels", "group back", "knock-out back", "pairings", "schedule"}
            << "MGTSPA";
    }
    void switchTo()
    {
        QFETCH(int, page);
        QFETCH(QString, flagsIn);
        QFETCH(QStringList, calls);
        QFETCH(QString, flagsOut);
        // A fresh TempApp per row, so no flag or call carries over between rows.
        TempApp t;
        RecordingSwitch work(t.app);
        // Eight known names, so the statistics rows always choose kind 1.
        work.finalists = QStringList(8, QStringLiteral("Spain"));
        setFlags(t.app, flagsIn);
        work.run(page, t.app);
        QCOMPARE(work.calls, calls);
        QCOMPARE(flagsOf(t.app), flagsOut);
    }

    // selected is the kind row reported by the switch. undeterminedSlot is the finalist index
    // replaced by DaStabilireTxt, or -1 for none. kind is the number expected in the last "kind N"
    // call.
    void firstStatisticsKind_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("undeterminedSlot");
        QTest::addColumn<int>("kind");
        // With all eight finalists known, a selection of -1 or 0 becomes kind 1; any undetermined
        // slot gives kind 0; a selection of 2 is kept.
        QTest::newRow("none selected, all eight known") << -1 << -1 << 1;
        QTest::newRow("group stage selected, all eight known") << 0 << -1 << 1;
        QTest::newRow("a slot undetermined") << 1 << 5 << 0;
        // Slot 7 holds the upper-cased text, so the row expects the match with DaStabilireTxt to
        // ignore letter case.
        QTest::newRow("last slot undetermined, other letter case") << -1 << 7 << 0;
        // A selected kind 2 survives even with slot 0 undetermined.
        QTest::newRow("all matches stays") << 2 << 0 << 2;
    }
    void firstStatisticsKind()
    {
        QFETCH(int, selected);
        QFETCH(int, undeterminedSlot);
        QFETCH(int, kind);
        TempApp t;
        RecordingSwitch work(t.app);
        work.kindRow = selected;
        work.finalists = QStringList(8, QStringLiteral("Italy"));
        if (undeterminedSlot >= 0)
            work.finalists[undeterminedSlot] =
                undeterminedSlot == 7 ? t.app.DaStabilireTxt.toUpper() : t.app.DaStabilireTxt;
        // kStart keeps F set, so this is a first statistics visit, the case that ends with a "kind
        // N" call.
        setFlags(t.app, kStart);
        work.run(PageSwitch::Statistics, t.app);
        // Only the last call is checked, since the earlier ones are the same in every row.
        QCOMPARE(work.calls.last(), QStringLiteral("kind %1").arg(kind));
    }

    // The user's page changes on the real main window, from start-up on.
    void onTheMainWindow_data()
    {
        // pages are chosen in order on the real tab panel; allPlaces picks storedPlaces(true);
        // unsaved is the expected M.
        QTest::addColumn<QList<int>>("pages");
        QTest::addColumn<bool>("allPlaces");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<int>("kind"); // of the statistics; -1 when not shown yet
        QTest::newRow("schedule first") << QList<int>{3} << false << false << -1;
        QTest::newRow("knock-out first") << QList<int>{1} << false << false << -1;
        // The knock-out page is skipped, so, as in the matching switchTo row, M ends up set.
        QTest::newRow("statistics first re-derives the later rounds unsuppressed")
            << QList<int>{2} << false << true << 0;
        QTest::newRow("knock-out, then statistics") << QList<int>{1, 2} << false << false << 0;
        // With all eight places stored, the statistics kind comes out as 1; in the other
        // statistics rows it is 0.
        QTest::newRow("all eight quarter-finalists known")
            << QList<int>{1, 2} << true << false << 1;
    }
    void onTheMainWindow()
    {
        QFETCH(QList<int>, pages);
        QFETCH(bool, allPlaces);
        QFETCH(bool, unsaved);
        QFETCH(int, kind);
        ShellFixture f;
        // The database must be written before start, which reads it.
        f.writeDatabase(storedPlaces(allPlaces));
        QVERIFY(f.start());
        Window1 &w = f.window();
        for (int page : pages)
            w.tabPanel()->choosePage(page);
        QCOMPARE(f.app().DatiModificati, unsaved);
        // Group A's winner against group B's runner-up.
        QCOMPARE(w.find<StaticText>(QStringLiteral("QuartiSquadra"), 0)->text(),
                 QStringLiteral("Portugal"));
        QCOMPARE(w.find<StaticText>(QStringLiteral("QuartiSquadra"), 1)->text(),
                 QStringLiteral("Germany"));
        auto *kindMenu = w.find<PopupMenu>(QStringLiteral("MenuTipoStat"));
        // The kind menu is enabled only once the statistics page has been shown, which is the case
        // exactly when kind is not -1.
        QCOMPARE(kindMenu->enabled(), kind >= 0);
        if (kind >= 0)
            QCOMPARE(kindMenu->listIndex(), kind);
    }

    // Typed scores reach the lines before the schedule is rebuilt, and stay unsaved.
    void scheduleTakesTypedScores()
    {
        ShellFixture f;
        QVERIFY(f.start());
        // Showing and activating the window lets the field take focus and receive the typed key.
        QVERIFY(f.showActive());
        Window1 &w = f.window();
        QLineEdit *edit = w.find<TextField>(QStringLiteral("Risultato"), 0)->lineEdit();
        edit->setFocus();
        // Types one digit into the first Risultato field, raising no flag by hand.
        QTest::keyClicks(edit, QStringLiteral("3"));
        // The switch to the schedule has to copy the typed score back before the rebuild for the
        // checks below to hold.
        w.tabPanel()->choosePage(3);
        QCOMPARE(f.app().Riga[8], QStringLiteral("3"));
        QVERIFY(f.app().DatiModificati);
        auto *schedule = w.find<ListBox>(QStringLiteral("ListBoxCalendario"));
        // The schedule's rows are rebuilt from the lines that now hold the typed score; the first
        // row's cells 2 and 3 are checked.
        QCOMPARE(schedule->listCount(), 31);
        QCOMPARE(schedule->cell(0, 2), QStringLiteral("Switzerland"));
        QCOMPARE(schedule->cell(0, 3), QStringLiteral("3"));
    }
};

VANTOR_TEST(TestPageSwitch)
#include "test_page_switch.moc"
