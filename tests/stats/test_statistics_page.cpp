// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/results_layout.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/text_field.h"
#include "support/main_window_fixture.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

const char *const kColumns[] = {"TestoPuntiStat",     "TestoGiocateStat",   "TestoVittorieStat",
                                "TestoPareggiStat",   "TestoSconfitteStat", "TestoRetiFatteStat",
                                "TestoRetiSubiteStat"};

StaticText &label(Window1 &w, const char *set, int index)
{
    auto *found = w.find<StaticText>(QString::fromLatin1(set), index);
    Q_ASSERT(found);
    return *found;
}

QStringList row(Window1 &w, int team)
{
    QStringList cells;
    for (const char *column : kColumns)
        cells << label(w, column, team).text();
    return cells;
}

// Names and scores as the knock-out page would show them, set directly so that nothing is
// carried forward: quarter-finals, semi-finals, final.
void showKnockOut(Window1 &w, const QStringList &names, const QStringList &scores)
{
    const struct
    {
        const char *names;
        const char *scores;
        int count;
    } stages[] = {{"QuartiSquadra", "RisultatoQuarti", 8},
                  {"SemifinaleSquadra", "RisultatoSemiFinali", 4},
                  {"FinaleSquadra", "RisultatoFinale", 2}};
    int i = 0;
    for (const auto &stage : stages) {
        for (int j = 0; j < stage.count; ++j, ++i) {
            label(w, stage.names, j).setText(names.value(i));
            w.find<TextField>(QString::fromLatin1(stage.scores), j)->setText(scores.value(i));
        }
    }
}

const QStringList kNothing{"", "", "", "", "", "", ""};

// At each change of an export button's state: the button's state, whether the busy arrows
// show, and the first points cell.
class BusyWatch : public QObject
{
public:
    explicit BusyWatch(Window1 &w) : m_w(w)
    {
        w.find(QStringLiteral("TastoEsportaTXT"))->widget()->installEventFilter(this);
    }
    QStringList seen;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange)
            seen << QStringLiteral("%1 %2 %3")
                        .arg(m_w.find(QStringLiteral("TastoEsportaTXT"))->enabled() ? "enabled"
                                                                                    : "disabled",
                             m_w.find(QStringLiteral("FrecceRotanti"))->visible() ? "busy" : "idle",
                             label(m_w, "TestoPuntiStat", 0).text());
        return false;
    }

private:
    Window1 &m_w;
};

} // namespace

class TestStatisticsPage : public QObject
{
    Q_OBJECT

private slots:
    // The rows follow each group's first two matches, groups A to D.
    void nameColumnFromTheGroupsFirstTwoMatches()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        App &a = fixture.application();
        a.Riga[results::matchLine(4, 1, results::Away)] = QStringLiteral("Norway");
        a.DisegnaTabellaSquadreStat();
        const QStringList expected{"Switzerland", "Czech Republic", "Portugal",    "Turkey",
                                   "Austria",     "Croatia",        "Germany",     "Poland",
                                   "Romania",     "France",         "Netherlands", "Italy",
                                   "Spain",       "Russia",         "Greece",      "Norway"};
        QStringList names;
        for (int r = 0; r < 16; ++r)
            names << label(w, "TestoSquadraStat", r).text();
        QCOMPARE(names, expected);
    }

    void teamNumberByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("first row") << "Switzerland" << 0;
        QTest::newRow("last row") << "Sweden" << 15;
        QTest::newRow("letter case aside") << "czech republic" << 1;
        QTest::newRow("not in the table") << "Brazil" << 16;
        QTest::newRow("undetermined") << "(not fixed)" << 16;
        QTest::newRow("two rows alike: the first") << "Spain" << 9;
    }
    void teamNumberByName()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        MainWindowFixture fixture;
        App &a = fixture.application();
        a.Riga[results::matchLine(3, 0, results::Away)] = QStringLiteral("Spain");
        a.DisegnaTabellaSquadreStat();
        QCOMPARE(a.NumeroSquadra(name), number);
    }

    // Every pair on the knock-out page counts once both its names are teams of the table and
    // both its scores are entered; a draw is a draw for both.
    void knockOutAsThePageShowsIt_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("team");
        QTest::addColumn<QStringList>("cells");
        const QStringList untouched{"", "0", "0", "0", "0", "0", "0"};
        QTest::newRow("winner") << 1 << 0 << QStringList{"", "1", "1", "0", "0", "2", "1"};
        QTest::newRow("loser") << 1 << 5 << QStringList{"", "1", "0", "0", "1", "1", "2"};
        QTest::newRow("draw") << 1 << 4 << QStringList{"", "1", "0", "1", "0", "1", "1"};
        QTest::newRow("two rounds") << 1 << 12 << QStringList{"", "2", "1", "0", "1", "3", "4"};
        QTest::newRow("score missing") << 1 << 14 << kNothing;
        QTest::newRow("draw, second team")
            << 1 << 2 << QStringList{"", "1", "0", "1", "0", "1", "1"};
        QTest::newRow("all, none counted") << 2 << 14 << untouched;
        QTest::newRow("all, two rounds")
            << 2 << 12 << QStringList{"", "2", "1", "0", "1", "3", "4"};
    }
    void knockOutAsThePageShowsIt()
    {
        QFETCH(int, kind);
        QFETCH(int, team);
        QFETCH(QStringList, cells);
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        App &a = fixture.application();
        a.DisegnaTabellaSquadreStat();
        a.SospendiSensibilitaTabellone = true;
        // Quarter-finals: Switzerland 2-1 Croatia, Austria 1-1 Portugal, Romania 0-3 Spain,
        // Greece - France with one score only. Semi-finals: Switzerland against the draw
        // marker, Spain 0-4 Netherlands (a hand-made pairing). Final: one name undetermined.
        showKnockOut(w,
                     {"Switzerland", "Croatia", "Austria", "Portugal", "Romania", "Spain", "Greece",
                      "France", "Switzerland", a.MsgPareggioImpossibile, "Spain", "Netherlands",
                      "Switzerland", a.DaStabilireTxt},
                     {"2", "1", "1", "1", "0", "3", "1", "", "5", "0", "0", "4", "2", "1"});
        a.CalcolaStatistiche(kind);
        QCOMPARE(row(w, team), cells);
    }

    // The arrows show and the exports wait for exactly the span of the count.
    void busyWhileCounting()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        App &a = fixture.application();
        a.DisegnaTabellaSquadreStat();
        w.find<TextField>(QStringLiteral("Risultato"), 0)->setText(QStringLiteral("2"));
        w.find<TextField>(QStringLiteral("Risultato"), 1)->setText(QStringLiteral("1"));
        w.find<PopupMenu>(QStringLiteral("MenuTipoStat"))->setListIndex(0);
        QTRY_VERIFY(w.find(QStringLiteral("TastoEsportaTXT"))->enabled());
        // The first run has shown 2-1; the next counts 1-1.
        w.find<TextField>(QStringLiteral("Risultato"), 0)->setText(QStringLiteral("1"));
        BusyWatch watch(w);
        w.AggiornaStatistiche();
        QTRY_COMPARE(watch.seen.size(), 2);
        QCOMPARE(watch.seen, (QStringList{"disabled busy 3", "enabled idle 1"}));
        QTest::qWait(20);
        QCOMPARE(watch.seen.size(), 2);
    }

    // Group matches from the stored lines, knock-out matches from the page, added up.
    void allMatchesAddBothStages()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        App &a = fixture.application();
        a.DisegnaTabellaSquadreStat();
        // Group D's first match, Spain 4-1 Russia.
        a.Riga[results::matchLine(4, 0, results::HomeGoals)] = QStringLiteral("4");
        a.Riga[results::matchLine(4, 0, results::AwayGoals)] = QStringLiteral("1");
        a.SospendiSensibilitaTabellone = true;
        showKnockOut(w, {"Spain", "Italy"}, {"2", "0"});
        a.CalcolaStatistiche(2);
        QCOMPARE(row(w, 12), (QStringList{"", "2", "2", "0", "0", "6", "1"}));
        QCOMPARE(row(w, 13), (QStringList{"", "1", "0", "0", "1", "1", "4"}));
        a.CalcolaStatistiche(0);
        QCOMPARE(row(w, 12), (QStringList{"3", "1", "1", "0", "0", "4", "1"}));
        QCOMPARE(row(w, 11), (QStringList{"0", "0", "0", "0", "0", "0", "0"}));
    }
};

VANTOR_TEST(TestStatisticsPage)
#include "test_statistics_page.moc"
