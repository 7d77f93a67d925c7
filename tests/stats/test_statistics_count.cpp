// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/statistics_count.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

// The sixteen names in team-number order; the tests rely on these positions, e.g. Switzerland 0,
// Czech Republic 1, Germany 6 and Spain 12.
TeamNames defaultTeams()
{
    return {"Switzerland", "Czech Republic", "Portugal", "Turkey", "Austria",     "Croatia",
            "Germany",     "Poland",         "Romania",  "France", "Netherlands", "Italy",
            "Spain",       "Russia",         "Greece",   "Sweden"};
}

// Cells are indexed column first and then team, so a team's row is gathered across all
// kStatisticsColumns columns.
QStringList rowOf(const StatisticsCells &cells, int team)
{
    QStringList row;
    for (int column = 0; column < kStatisticsColumns; ++column)
        row << cells[column][team];
    return row;
}

} // namespace

class TestStatisticsCount : public QObject
{
    Q_OBJECT

private slots:
    void nothingPlayed_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("row");
        // With nothing played, the group stage shows zeros in all seven columns, the knock-out
        // shows every cell blank, and all matches blanks only the first column.
        QTest::newRow("group stage") << 0 << QStringList{"0", "0", "0", "0", "0", "0", "0"};
        QTest::newRow("knock-out") << 1 << QStringList{"", "", "", "", "", "", ""};
        QTest::newRow("all matches") << 2 << QStringList{"", "0", "0", "0", "0", "0", "0"};
    }
    void nothingPlayed()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, row);
        // Both match lists are empty, so the counts rest on the team names alone.
        const StatisticsCells cells = countStatistics(StatisticsKind(kind), {}, {}, defaultTeams());
        for (int team = 0; team < kStatisticsTeams; ++team)
            QCOMPARE(rowOf(cells, team), row);
    }

    void groupMatch_data()
    {
        QTest::addColumn<QString>("homeScore");
        QTest::addColumn<QString>("awayScore");
        QTest::addColumn<QStringList>("home");
        QTest::addColumn<QStringList>("away");
        // Home wins 2-1: the home side gets Pt 3, M 1, W 1, D 0, L 0, GF 2, GA 1, and the away
        // side gets the mirror with no points.
        QTest::newRow("home wins") << "2"
                                   << "1" << QStringList{"3", "1", "1", "0", "0", "2", "1"}
                                   << QStringList{"0", "1", "0", "0", "1", "1", "2"};
        QTest::newRow("draw") << "1"
                              << "1" << QStringList{"1", "1", "0", "1", "0", "1", "1"}
                              << QStringList{"1", "1", "0", "1", "0", "1", "1"};
        // With one score empty the match is not counted at all, so even the matches column stays 0
        // for both sides.
        QTest::newRow("one score empty") << "1"
                                         << "" << QStringList{"0", "0", "0", "0", "0", "0", "0"}
                                         << QStringList{"0", "0", "0", "0", "0", "0", "0"};
        // The letter reads as 0, so the match counts as 0-2 and the away side takes the three
        // points.
        QTest::newRow("a letter is nought") << "a"
                                            << "2" << QStringList{"0", "1", "0", "0", "1", "0", "2"}
                                            << QStringList{"3", "1", "1", "0", "0", "2", "0"};
        // Beyond what can be counted, a score reads as a text that is no number.
        QTest::newRow("twenty nines are nought") << QString(20, QLatin1Char('9')) << "2"
                                                 << QStringList{"0", "1", "0", "0", "1", "0", "2"}
                                                 << QStringList{"3", "1", "1", "0", "0", "2", "0"};
        // A large score that is still a number is counted as it is, and it shows in full in the
        // goals columns.
        QTest::newRow("ten million still counts")
            << "10000000"
            << "0" << QStringList{"3", "1", "1", "0", "0", "10000000", "0"}
            << QStringList{"0", "1", "0", "0", "1", "0", "10000000"};
    }
    void groupMatch()
    {
        QFETCH(QString, homeScore);
        QFETCH(QString, awayScore);
        QFETCH(QStringList, home);
        QFETCH(QStringList, away);
        const StatisticsCells cells = countStatistics(
            StatisticsKind::GroupStage, {{"Switzerland", "Czech Republic", homeScore, awayScore}},
            {}, defaultTeams());
        QCOMPARE(rowOf(cells, 0), home);
        QCOMPARE(rowOf(cells, 1), away);
        // A team that played no match keeps zeros in every column.
        QCOMPARE(rowOf(cells, 2), (QStringList{"0", "0", "0", "0", "0", "0", "0"}));
    }

    // "(not fixed)" is not among the names, so its match counts for neither side: Germany stays
    // blank while Spain gets the 1-1 draw.
    void knockOutCountsOnlyKnownTeams()
    {
        const std::vector<CountedMatch> knockOut = {{"Spain", "Italy", "1", "1"},
                                                    {"(not fixed)", "Germany", "3", "0"}};
        const StatisticsCells cells =
            countStatistics(StatisticsKind::KnockOut, {}, knockOut, defaultTeams());
        QCOMPARE(rowOf(cells, 12), (QStringList{"", "1", "0", "1", "0", "1", "1"}));
        QCOMPARE(rowOf(cells, 6), (QStringList{"", "", "", "", "", "", ""}));
    }

    // Spain's 4-1 and 2-0 add up to M 2, W 2, GF 6 and GA 1; the first column stays blank in this
    // kind.
    void allMatchesAddBothStages()
    {
        const StatisticsCells cells =
            countStatistics(StatisticsKind::AllMatches, {{"Spain", "Russia", "4", "1"}},
                            {{"Spain", "Italy", "2", "0"}}, defaultTeams());
        QCOMPARE(rowOf(cells, 12), (QStringList{"", "2", "2", "0", "0", "6", "1"}));
    }

    // With Spain at both 9 and 12, the lookup returns 9, the first match, and it ignores letter
    // case; an unknown name gives kNoTeam.
    void teamNumberFindsTheFirstRow()
    {
        TeamNames names = defaultTeams();
        names[9] = QStringLiteral("Spain");
        QCOMPARE(teamNumber(names, QStringLiteral("spain")), 9);
        QCOMPARE(teamNumber(names, QStringLiteral("Brazil")), kNoTeam);
    }
};

VANTOR_TEST(TestStatisticsCount)
#include "test_statistics_count.moc"
