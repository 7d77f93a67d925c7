#include "data/default_database.h"
#include "data/results_layout.h"
#include "data/results_reading.h"
#include "support/filled_results.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

using namespace results;

// Lines first to last lost, as a file cut short loses them.
LineEdits lostLines(int first, int last)
{
    LineEdits edits;
    for (int line = first; line <= last; ++line)
        edits << lost(line);
    return edits;
}

// What the reading found, a word for each kind, for a readable comparison.
QStringList toldOf(const ResultsReading &reading)
{
    QStringList told;
    if (reading.headingMissing)
        told << QStringLiteral("heading missing");
    if (reading.lineOneNotHeading)
        told << QStringLiteral("line 1 not heading");
    if (reading.linesAtTop > 0)
        told << QStringLiteral("%1 at top").arg(reading.linesAtTop);
    for (const SectionFinding &f : reading.sections) {
        switch (f.kind) {
        case SectionFinding::LabelMissing:
            told << QStringLiteral("label missing %1").arg(f.section);
            break;
        case SectionFinding::LabelMissingUnplaced:
            told << QStringLiteral("label unplaced %1").arg(f.section);
            break;
        case SectionFinding::LabelMisread:
            told << QStringLiteral("label misread %1 at %2").arg(f.section).arg(f.fileLine);
            break;
        case SectionFinding::LineCount:
            told
                << QStringLiteral("count %1 at %2: %3").arg(f.section).arg(f.fileLine).arg(f.lines);
            break;
        case SectionFinding::ReadInPart:
            told << QStringLiteral("in part %1 at %2").arg(f.section).arg(f.fileLine);
            break;
        }
    }
    if (reading.noLabels)
        told << QStringLiteral("no labels");
    if (reading.shifted)
        told << QStringLiteral("shifted");
    if (reading.missingFrom > 0)
        told << QStringLiteral("missing from %1").arg(reading.missingFrom);
    if (reading.fromSchedule)
        told << QStringLiteral("from schedule");
    return told;
}

bool isLabelLine(int line)
{
    return std::find(kHeadingLines.cbegin(), kHeadingLines.cend(), line) != kHeadingLines.cend();
}

} // namespace

// The results file read by its labels: lines added or lost at the top or between sections move
// no value from its place, and of a section with lines added or lost inside only what is certain
// is taken, the rest being the schedule's.
class TestResultsReading : public QObject
{
    Q_OBJECT

private slots:
    void readsEachSectionBelowItsLabel_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<LineEdits>("edits");
        QTest::addColumn<QStringList>("told");
        // The lines that hold the schedule's text instead of the filled file's.
        QTest::addColumn<QList<int>>("fromSchedule");
        const QStringList shifted{QStringLiteral("shifted")};
        QTest::newRow("as written") << "EN" << LineEdits() << QStringList() << QList<int>();
        QTest::newRow("cut short, the labels in place")
            << "EN" << lostLines(151, 165) << QStringList{"missing from 151"}
            << QList<int>{151, 152, 153, 154, 155, 156, 157, 159, 160, 161, 162, 164, 165};
        QTest::newRow("a line added at the top")
            << "EN" << LineEdits{added(1)} << QStringList{"1 at top", "shifted"} << QList<int>();
        QTest::newRow("a line added at the top, Italian")
            << "IT" << LineEdits{added(1)} << QStringList{"1 at top", "shifted"} << QList<int>();
        QTest::newRow("two lines added at the top")
            << "EN" << LineEdits{added(1), added(1, QStringLiteral("another"))}
            << QStringList{"2 at top", "shifted"} << QList<int>();
        QTest::newRow("a line added below the heading")
            << "EN" << LineEdits{added(2)} << QStringList{"1 at top", "shifted"} << QList<int>();
        QTest::newRow("the heading lost")
            << "EN" << LineEdits{lost(1)} << QStringList{"heading missing", "shifted"}
            << QList<int>();
        QTest::newRow("the heading changed")
            << "EN" << LineEdits{changed(1, QStringLiteral("my note"))}
            << QStringList{"line 1 not heading"} << QList<int>();
        QTest::newRow("the heading lost, the first label changed")
            << "EN" << LineEdits{lost(1), changed(2, QStringLiteral("my note"))}
            << QStringList{"line 1 not heading", "label missing 1", "shifted"} << QList<int>();
        QTest::newRow("a line added between two sections")
            << "EN" << LineEdits{added(35)} << QStringList{"count 2 at 4: 31", "shifted"}
            << QList<int>();
        QTest::newRow("a blank line added between two sections")
            << "EN" << LineEdits{added(149, QString())}
            << QStringList{"count 10 at 144: 5", "shifted"} << QList<int>();
        QTest::newRow("a label lost") << "EN" << LineEdits{lost(97)}
                                      << QStringList{"label missing 5", "shifted"} << QList<int>();
        QTest::newRow("the standings' label lost")
            << "EN" << LineEdits{lost(128)} << QStringList{"label missing 6", "shifted"}
            << QList<int>();
        QTest::newRow("a label changed")
            << "EN" << LineEdits{changed(128, QStringLiteral("STANDINGS"))}
            << QStringList{"label misread 6 at 128"} << QList<int>();
        QTest::newRow("labels in other letters and blanks, a line added at the top")
            << "EN"
            << LineEdits{added(1), changed(35, QStringLiteral(" groupb:\t")),
                         changed(149, QStringLiteral("QUARTER FINALS RESULTS:"))}
            << QStringList{"1 at top", "shifted"} << QList<int>();
        QTest::newRow("lines added and a label lost here and there")
            << "EN" << LineEdits{added(1), lost(128), added(149)}
            << QStringList{"1 at top", "label missing 6", "count 10 at 144: 5", "shifted"}
            << QList<int>();
        // A note may be a team's name: the home team of the match is the schedule's.
        QTest::newRow("a note added inside group B's matches")
            << "EN" << LineEdits{added(47)}
            << QStringList{"count 3 at 35: 31", "shifted", "from schedule"} << QList<int>{47};
        // Between the two goals of group B's third match, a score: either goal may be it.
        QTest::newRow("a score added inside group B's matches")
            << "EN" << LineEdits{added(50, QStringLiteral("9"))}
            << QStringList{"count 3 at 35: 31", "shifted", "from schedule"} << QList<int>{49, 50};
        // Either of the teams of group C's second match may be the one lost.
        QTest::newRow("a team lost in group C's matches")
            << "EN" << LineEdits{lost(74)}
            << QStringList{"count 4 at 66: 29", "shifted", "from schedule"} << QList<int>{73, 74};
        QTest::newRow("a goal lost in group C's matches")
            << "EN" << LineEdits{lost(71)}
            << QStringList{"count 4 at 66: 29", "shifted", "from schedule"} << QList<int>{70, 71};
        QTest::newRow("a goal lost in group C's matches, Italian")
            << "IT" << LineEdits{lost(71)}
            << QStringList{"count 4 at 66: 29", "shifted", "from schedule"} << QList<int>{70, 71};
        // Every line of the quarter-finals is a score: any may be the lost one.
        QTest::newRow("a score lost among the quarter-finals")
            << "EN" << LineEdits{lost(152)}
            << QStringList{"count 11 at 149: 7", "shifted", "from schedule"}
            << QList<int>{150, 151, 152, 153, 154, 155, 156, 157};
        QTest::newRow("a note before the settings line")
            << "EN" << LineEdits{added(3)} << QStringList{"count 1 at 2: 2", "shifted"}
            << QList<int>();
        QTest::newRow("the settings line lost")
            << "EN" << LineEdits{lost(3)}
            << QStringList{"count 1 at 2: 0", "shifted", "from schedule"} << QList<int>{3};
        QTest::newRow("a note among group A's places")
            << "EN" << LineEdits{added(131)} << QStringList{"count 7 at 129: 5", "shifted"}
            << QList<int>();
        QTest::newRow("a line added at the top, cut short after the places")
            << "EN" << LineEdits{added(1)} + lostLines(149, 165)
            << QStringList{"1 at top", "shifted", "missing from 149"}
            << QList<int>{150, 151, 152, 153, 154, 155, 156, 157, 159, 160, 161, 162, 164, 165};
        // A label lost and a line added below it: the count alone would take a line of group
        // D's for its label.
        QList<int> groupDGoals;
        for (int k = 0; k < kMatchesPerGroup; ++k)
            groupDGoals << matchLine(4, k, HomeGoals) << matchLine(4, k, AwayGoals);
        QTest::newRow("a label lost, a line added below it")
            << "EN" << LineEdits{lost(97), added(100, QStringLiteral("9"))}
            << QStringList{"label unplaced 5", "from schedule"} << groupDGoals;
        // Group C's lines read from its label as far as they are what they would be.
        QList<int> fromGroupCsFirstGoal;
        for (int k = 0; k < kMatchesPerGroup; ++k)
            fromGroupCsFirstGoal << matchLine(3, k, HomeGoals) << matchLine(3, k, AwayGoals);
        QTest::newRow("a label lost, a line added below it, a line above changed")
            << "EN"
            << LineEdits{lost(97), added(100, QStringLiteral("9")),
                         changed(70, QStringLiteral("x"))}
            << QStringList{"in part 4 at 66", "label unplaced 5", "from schedule"}
            << fromGroupCsFirstGoal + groupDGoals;
        // Nothing to read by: the lines are taken where they stand, as the layout has them.
        LineEdits noLabels;
        for (const int line : kHeadingLines)
            noLabels << changed(line, QStringLiteral("my note"));
        QTest::newRow("no label at all")
            << "EN" << noLabels << QStringList{"no labels"} << QList<int>();
        QTest::newRow("no label at all, nor a heading")
            << "EN" << noLabels + LineEdits{changed(1, QStringLiteral("my note"))}
            << QStringList{"line 1 not heading", "no labels"} << QList<int>();
    }
    void readsEachSectionBelowItsLabel()
    {
        QFETCH(QString, language);
        QFETCH(LineEdits, edits);
        QFETCH(QStringList, told);
        QFETCH(QList<int>, fromSchedule);
        TempApp t(language);
        const QStringList filled = filledResultsLines(t.app);
        const QStringList schedule = defaultDatabaseLines(t.app);
        const ResultsReading reading =
            readResultsLines(editedLines(filled, edits) << QString(), t.app.resultsFileRules());
        QCOMPARE(toldOf(reading), told);
        QCOMPARE(reading.lines.size(), kFileLines);
        for (int line = 2; line <= kFileLines; ++line) {
            if (isLabelLine(line))
                continue;
            const QString expected =
                fromSchedule.contains(line) ? schedule.at(line - 1) : filled.at(line - 1);
            const QString &read = reading.lines.at(line - 1);
            QVERIFY2(
                read == expected,
                qPrintable(
                    QStringLiteral("line %1 is \"%2\", not \"%3\"").arg(line).arg(read, expected)));
        }
        // With the heading and the labels put in their places, what was read is a whole file.
        QStringList placed = reading.lines;
        placeFixedLines(placed, schedule, t.app.DocType);
        const ResultsReading again =
            readResultsLines(placed + QStringList{QString()}, t.app.resultsFileRules());
        QCOMPARE(toldOf(again), QStringList());
        QCOMPARE(again.lines, placed);
        for (int line = 1; line <= kFileLines; ++line) {
            if (line == 1 || isLabelLine(line))
                QVERIFY2(sameLabel(placed.at(line - 1), filled.at(line - 1)),
                         qPrintable(placed.at(line - 1)));
        }
    }
};

VANTOR_TEST(TestResultsReading)
#include "test_results_reading.moc"
