// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/statistics_files.h"
#include "stats/statistics_sheet.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

// Teams "T0" to "T15"; team r's cells are "p<r>", "m<r>", ... except that the teams listed in
// unplayed show nothing in any column.
StatisticsCells cellsFor(const QList<int> &unplayed)
{
    // One prefix per column, in column order; a cell's text is its prefix and team number, so
    // column 1 of team 3 reads "m3" and a test can tell where any cell came from.
    static const char *const kColumn[] = {"p", "m", "w", "d", "l", "f", "a"};
    StatisticsCells cells;
    // Indexed column first, then team, so cells[c][r] is team r's entry in column c.
    for (int c = 0; c < kStatisticsColumns; ++c)
        for (int r = 0; r < kStatisticsTeams; ++r)
            cells[c][r] = unplayed.contains(r)
                              ? QString()
                              : QString::fromLatin1(kColumn[c]) + QString::number(r);
    return cells;
}

// Team r is named "T" and r, the same number its cells end in, so a row's name and cells can be
// matched: T5 goes with m5.
TeamNames names()
{
    TeamNames teams;
    for (int r = 0; r < kStatisticsTeams; ++r)
        teams[r] = QStringLiteral("T%1").arg(r);
    return teams;
}

} // namespace

// The one sheet behind the copy and both exports, and the escaping of the HTML page.
class TestStatisticsSheet : public QObject
{
    Q_OBJECT

private slots:
    // Teams 0, 7 and 15 show nothing: the knock-out kind drops them, leaving 16 - 3 = 13 rows from
    // T1 to T14, while the other kinds keep all 16 with blank cells. Only kind 0 has eight
    // headings, and only its rows keep the "p" column, so team 1's knock-out row has no p1.
    void rowsByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("headings");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<QString>("lastTeam");
        QTest::newRow("group stage: points kept, every team")
            << 0 << 8 << 16 << QStringList{"T0", "", "", "", "", "", "", ""} << "T15";
        QTest::newRow("knock-out: only the teams with matches")
            << 1 << 7 << 13 << QStringList{"T1", "m1", "w1", "d1", "l1", "f1", "a1"} << "T14";
        QTest::newRow("all matches: every team")
            << 2 << 7 << 16 << QStringList{"T0", "", "", "", "", "", ""} << "T15";
        QTest::newRow("no kind selected: as all matches")
            << -1 << 7 << 16 << QStringList{"T0", "", "", "", "", "", ""} << "T15";
    }
    void rowsByKind()
    {
        QFETCH(int, kind);
        QFETCH(int, headings);
        QFETCH(int, rows);
        QFETCH(QStringList, firstRow);
        QFETCH(QString, lastTeam);
        const StatisticsSheet sheet =
            statisticsSheet(kind, QStringLiteral("EN"), names(), cellsFor({0, 7, 15}));
        QCOMPARE(sheet.kind, kind);
        QCOMPARE(sheet.headings.size(), headings);
        QCOMPARE(int(sheet.rows.size()), rows);
        QCOMPARE(sheet.rows.front(), firstRow);
        QCOMPARE(sheet.rows.back().first(), lastTeam);
        // Each row is exactly as wide as the headings, the team name included.
        for (const QStringList &row : sheet.rows)
            QCOMPARE(row.size(), headings);
    }

    // Markup characters become entities, the apostrophe as &#39;; every character beyond ASCII
    // becomes a decimal reference to its code point, a surrogate pair as one reference (U+1F600 is
    // 128512), a lone surrogate as 65533.
    void htmlEscaped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain ASCII unchanged") << "Czech Republic 2-1"
                                               << "Czech Republic 2-1";
        QTest::newRow("markup") << "<b>&\"'</b>"
                                << "&lt;b&gt;&amp;&quot;&#39;&lt;/b&gt;";
        QTest::newRow("Latin-1 letter") << "Curaçao"
                                        << "Cura&#231;ao";
        QTest::newRow("degree sign") << "1°"
                                     << "1&#176;";
        QTest::newRow("beyond Latin-1") << "Łódź"
                                        << "&#321;&#243;d&#378;";
        QTest::newRow("beyond the first plane: one reference") << "\U0001F600"
                                                               << "&#128512;";
        QTest::newRow("a lone surrogate: the replacement character")
            << QString(QChar(0xD800)) << "&#65533;";
        QTest::newRow("empty") << ""
                               << "";
    }
    void htmlEscaped()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(::htmlEscaped(text), escaped);
    }
};

VANTOR_TEST(TestStatisticsSheet)
#include "test_statistics_sheet.moc"
