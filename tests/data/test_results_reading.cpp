// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/default_database.h"
#include "data/line_forms.h"
#include "data/results_layout.h"
#include "data/results_reading.h"
#include "support/filled_results.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QLoggingCategory>
#include <QRandomGenerator>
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

QList<int> linesFrom(int first, int last)
{
    QList<int> lines;
    for (int line = first; line <= last; ++line)
        lines << line;
    return lines;
}

// What the reading found, a few words for each, for a readable comparison.
QStringList toldOf(const ResultsReading &reading)
{
    QStringList told;
    for (const int line : reading.leftOut)
        told << QStringLiteral("left out %1").arg(line);
    for (const LineOutOfForm &line : reading.outOfForm)
        told << QStringLiteral("%1 out of form at %2").arg(line.fileLine).arg(line.layoutLine);
    for (const LabelLost &label : reading.labelsLost)
        told << (label.standsAt > 0 ? QStringLiteral("label %1 stands at %2")
                                          .arg(label.layoutLine)
                                          .arg(label.standsAt)
                                    : QStringLiteral("label %1 lost").arg(label.layoutLine));
    if (reading.dataLinesLost > 0)
        told << QStringLiteral("%1 lost").arg(reading.dataLinesLost);
    if (reading.missingFrom > 0)
        told << QStringLiteral("missing from %1").arg(reading.missingFrom);
    return told;
}

bool isFixedLine(int line)
{
    return line == 1 ||
           std::find(kHeadingLines.cbegin(), kHeadingLines.cend(), line) != kHeadingLines.cend();
}

// The lines of the match, the group's places or the knock-out stage that line belongs to: what
// one lost line may leave in doubt.
QList<int> doubtOf(int line)
{
    if (line == kSettingsLine)
        return {kSettingsLine};
    for (int g = 1; g <= kGroups; ++g) {
        for (int k = 0; k < kMatchesPerGroup; ++k) {
            if (line >= matchLine(g, k) && line <= matchLine(g, k, AwayGoals))
                return linesFrom(matchLine(g, k), matchLine(g, k, AwayGoals));
        }
        if (line >= placeLine(g, 0) && line <= placeLine(g, 3))
            return linesFrom(placeLine(g, 0), placeLine(g, 3));
    }
    for (const KnockOutStage &stage : kKnockOutStages) {
        if (line >= stage.firstScoreLine && line < stage.firstScoreLine + stage.members())
            return linesFrom(stage.firstScoreLine, stage.firstScoreLine + stage.members() - 1);
    }
    return {};
}

// Whether text is of the form the filled file has at line: the test's own view of each form,
// from the texts that a filled file can hold.
bool ofItsForm(const QStringList &filled, const QStringList &schedule, const QString &undetermined,
               int line, const QString &text)
{
    if (isFixedLine(line))
        return sameLabel(text, schedule.at(line - 1)) || (line == 1 && text == filled.at(0));
    if (line == kSettingsLine)
        return text == filled.at(line - 1) || text == schedule.at(line - 1);
    QStringList teams;
    QStringList kickOffs;
    for (int g = 1; g <= kGroups; ++g) {
        for (int k = 0; k < kMatchesPerGroup; ++k) {
            kickOffs << schedule.at(matchLine(g, k) - 1);
            teams << schedule.at(matchLine(g, k, Home) - 1)
                  << schedule.at(matchLine(g, k, Away) - 1);
        }
    }
    if (line >= placeLine(1, 0))
        return line <= placeLine(kGroups, 3) ? text == undetermined || teams.contains(text)
                                             : isScoreText(text);
    int g = kGroups;
    while (g > 1 && line < matchLine(g, 0))
        --g;
    switch ((line - matchLine(g, 0)) % 5) {
    case KickOff:
        return kickOffs.contains(text);
    case Home:
    case Away:
        return teams.contains(text);
    default:
        return isScoreText(text);
    }
}

// One edit a user makes by hand at a line of the file.
enum class HandEdit { Repeat, Lose, Blank, Note, Label };

LineEdits handEdit(HandEdit kind, int line, const QStringList &lines, const QString &label = {})
{
    switch (kind) {
    case HandEdit::Repeat:
        return {added(line, lines.at(line - 1))};
    case HandEdit::Lose:
        return {lost(line)};
    case HandEdit::Blank:
        return {added(line, QString())};
    case HandEdit::Note:
        return {added(line)};
    case HandEdit::Label:
        return {added(line, label)};
    }
    return {};
}

} // namespace

// The results file aligned with the layout: lines added, lost or out of their form move no
// value from its place, and a line whose place is not certain is the schedule's.
class TestResultsReading : public QObject
{
    Q_OBJECT

private slots:
    void readsEachLineInItsPlace_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<LineEdits>("edits");
        QTest::addColumn<QStringList>("told");
        // The lines that hold the schedule's text instead of the filled file's.
        QTest::addColumn<QList<int>>("fromSchedule");
        QTest::newRow("as written") << "EN" << LineEdits() << QStringList() << QList<int>();
        QTest::newRow("cut short, the labels in place")
            << "EN" << lostLines(151, 165) << QStringList{"missing from 151"}
            << QList<int>{151, 152, 153, 154, 155, 156, 157, 159, 160, 161, 162, 164, 165};
        QTest::newRow("a line added at the top")
            << "EN" << LineEdits{added(1)} << QStringList{"left out 1"} << QList<int>();
        QTest::newRow("a line added at the top, Italian")
            << "IT" << LineEdits{added(1)} << QStringList{"left out 1"} << QList<int>();
        QTest::newRow("two lines added at the top")
            << "EN" << LineEdits{added(1), added(1, QStringLiteral("another"))}
            << QStringList{"left out 1", "left out 2"} << QList<int>();
        QTest::newRow("a line added below the heading")
            << "EN" << LineEdits{added(2)} << QStringList{"left out 2"} << QList<int>();
        QTest::newRow("the heading lost")
            << "EN" << LineEdits{lost(1)} << QStringList{"label 1 lost"} << QList<int>();
        QTest::newRow("the heading changed")
            << "EN" << LineEdits{changed(1, QStringLiteral("my note"))}
            << QStringList{"1 out of form at 1"} << QList<int>();
        QTest::newRow("the heading lost, the first label changed")
            << "EN" << LineEdits{lost(1), changed(2, QStringLiteral("my note"))}
            << QStringList{"1 out of form at 1", "label 2 lost"} << QList<int>();
        QTest::newRow("a line added between two sections")
            << "EN" << LineEdits{added(35)} << QStringList{"left out 35"} << QList<int>();
        // A blank separator is the line added, not a score: the scores above it stay.
        QTest::newRow("a blank line above the semi-finals' label")
            << "EN" << LineEdits{added(158, QString())} << QStringList{"left out 158"}
            << QList<int>();
        QTest::newRow("a blank line above the final's label, Italian")
            << "IT" << LineEdits{added(163, QString())} << QStringList{"left out 163"}
            << QList<int>();
        QTest::newRow("a blank line above group B's label")
            << "EN" << LineEdits{added(35, QString())} << QStringList{"left out 35"}
            << QList<int>();
        QTest::newRow("a label lost")
            << "EN" << LineEdits{lost(97)} << QStringList{"label 97 lost"} << QList<int>();
        QTest::newRow("the standings' label lost")
            << "EN" << LineEdits{lost(128)} << QStringList{"label 128 lost"} << QList<int>();
        QTest::newRow("a label changed")
            << "EN" << LineEdits{changed(128, QStringLiteral("STANDINGS"))}
            << QStringList{"128 out of form at 128"} << QList<int>();
        // Where the changed label stands in the file, not where it belongs.
        QTest::newRow("a label changed, a line added at the top")
            << "EN" << LineEdits{added(1), changed(128, QStringLiteral("STANDINGS"))}
            << QStringList{"left out 1", "129 out of form at 128"} << QList<int>();
        QTest::newRow("labels in other letters and blanks, a line added at the top")
            << "EN"
            << LineEdits{added(1), changed(35, QStringLiteral(" groupb:\t")),
                         changed(149, QStringLiteral("QUARTER FINALS RESULTS:"))}
            << QStringList{"left out 1"} << QList<int>();
        QTest::newRow("lines added and a label lost here and there")
            << "EN" << LineEdits{added(1), lost(128), added(149)}
            << QStringList{"left out 1", "left out 149", "label 128 lost"} << QList<int>();
        // A label's line repeated, as an editor's "duplicate line" does: the repeat is the line
        // added, and every section stays where it is.
        QTest::newRow("a label repeated") << "EN" << LineEdits{added(35, QStringLiteral("GroupB:"))}
                                          << QStringList{"left out 36"} << QList<int>();
        QTest::newRow("a later label's text pasted among group A's matches")
            << "EN" << LineEdits{added(12, QStringLiteral("Semifinals Results:"))}
            << QStringList{"left out 12"} << QList<int>();
        QTest::newRow("a label moved below its first line")
            << "EN" << LineEdits{lost(35), added(37, QStringLiteral("GroupB:"))}
            << QStringList{"left out 36", "label 35 stands at 36"} << QList<int>();
        QTest::newRow("a place repeated")
            << "EN" << LineEdits{added(131, QStringLiteral("Portugal"))}
            << QStringList{"left out 132"} << QList<int>();
        // A note is no team's name: the home team of the match stays.
        QTest::newRow("a note added inside group B's matches")
            << "EN" << LineEdits{added(47)} << QStringList{"left out 47"} << QList<int>();
        // Between the two goals of group B's third match, a score: either goal may be it.
        QTest::newRow("a score added inside group B's matches")
            << "EN" << LineEdits{added(50, QStringLiteral("9"))} << QStringList{"left out 51"}
            << QList<int>{49, 50};
        QTest::newRow("a team lost in group C's matches")
            << "EN" << LineEdits{lost(74)} << QStringList{"1 lost"} << QList<int>{74};
        // Either goal of the match may be the one lost.
        QTest::newRow("a goal lost in group C's matches")
            << "EN" << LineEdits{lost(71)} << QStringList{"1 lost"} << QList<int>{70, 71};
        QTest::newRow("a goal lost in group C's matches, Italian")
            << "IT" << LineEdits{lost(71)} << QStringList{"1 lost"} << QList<int>{70, 71};
        // Every line of the quarter-finals is a score: any may be the lost one.
        QTest::newRow("a score lost among the quarter-finals")
            << "EN" << LineEdits{lost(152)} << QStringList{"1 lost"}
            << QList<int>{150, 151, 152, 153, 154, 155, 156, 157};
        // The final is read as the others are: a note between its scores is left out, a number
        // leaves both in doubt, one lost leaves both.
        QTest::newRow("a note between the final's scores")
            << "EN" << LineEdits{added(165)} << QStringList{"left out 165"} << QList<int>();
        QTest::newRow("a number between the final's scores")
            << "EN" << LineEdits{added(165, QStringLiteral("7"))} << QStringList{"left out 166"}
            << QList<int>{164, 165};
        QTest::newRow("the final's last score lost")
            << "EN" << LineEdits{lost(165)} << QStringList{"missing from 165"}
            << QList<int>{164, 165};
        QTest::newRow("a note before the settings line")
            << "EN" << LineEdits{added(3)} << QStringList{"left out 3"} << QList<int>();
        QTest::newRow("the settings line lost")
            << "EN" << LineEdits{lost(3)} << QStringList{"1 lost"} << QList<int>{3};
        QTest::newRow("a note among group A's places")
            << "EN" << LineEdits{added(131)} << QStringList{"left out 131"} << QList<int>();
        QTest::newRow("a line added at the top, cut short after the places")
            << "EN" << LineEdits{added(1)} + lostLines(149, 165)
            << QStringList{"left out 1", "missing from 149"}
            << QList<int>{150, 151, 152, 153, 154, 155, 156, 157, 159, 160, 161, 162, 164, 165};
        // Two neighbours of different forms swapped: either may be the one moved, and both read
        // as they were written; it is told.
        QTest::newRow("a kick-off and a team swapped")
            << "EN"
            << LineEdits{lost(41), added(43, QStringLiteral("Sunday 8 June 2008 - Time "
                                                            "20,45 - Klagenfurt"))}
            << QStringList{"left out 42", "1 lost"} << QList<int>();
        // A label lost and a line added below it: no value of group D moves.
        QTest::newRow("a label lost, a line added below it")
            << "EN" << LineEdits{lost(97), added(100, QStringLiteral("9"))}
            << QStringList{"left out 99", "label 97 lost"} << QList<int>();
        QTest::newRow("a score out of its form where it stands")
            << "EN" << LineEdits{changed(70, QStringLiteral("x"))}
            << QStringList{"70 out of form at 70"} << QList<int>{70};
        // Nothing to read by but the data lines' forms: they are taken where they stand.
        LineEdits noLabels;
        for (const int line : kHeadingLines)
            noLabels << changed(line, QStringLiteral("my note"));
        QStringList noLabelsTold;
        for (const int line : kHeadingLines)
            noLabelsTold << QStringLiteral("%1 out of form at %1").arg(line);
        QTest::newRow("no label at all") << "EN" << noLabels << noLabelsTold << QList<int>();
        QTest::newRow("no label at all, nor a heading")
            << "EN" << noLabels + LineEdits{changed(1, QStringLiteral("my note"))}
            << QStringList{"1 out of form at 1"} + noLabelsTold << QList<int>();
    }
    void readsEachLineInItsPlace()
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
        QCOMPARE(reading.misplaced() || reading.missingFrom > 0, !told.isEmpty());
        QCOMPARE(reading.fromSchedule, fromSchedule);
        QCOMPARE(reading.lines.size(), kFileLines);
        for (int line = 1; line <= kFileLines; ++line) {
            const QString expected =
                fromSchedule.contains(line) ? schedule.at(line - 1) : filled.at(line - 1);
            const QString &read = reading.lines.at(line - 1);
            QVERIFY2(
                isFixedLine(line) ? sameLabel(read, expected) : read == expected,
                qPrintable(
                    QStringLiteral("line %1 is \"%2\", not \"%3\"").arg(line).arg(read, expected)));
        }
        // What was read is a whole file.
        const ResultsReading again =
            readResultsLines(reading.lines + QStringList{QString()}, t.app.resultsFileRules());
        QCOMPARE(toldOf(again), QStringList());
        QCOMPARE(again.lines, reading.lines);
    }

    // The schedule's own lines are each of their place's form: a file that holds one where
    // it belongs is taken without a closer look.
    void scheduleLinesAreOfTheirForms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "EN";
        QTest::newRow("Italian") << "IT";
    }
    void scheduleLinesAreOfTheirForms()
    {
        QFETCH(QString, language);
        TempApp t(language);
        const QStringList schedule = defaultDatabaseLines(t.app);
        // A line at the top makes the reading look at every line's form.
        const ResultsReading reading = readResultsLines(
            editedLines(schedule, {added(1)}) << QString(), t.app.resultsFileRules());
        QCOMPARE(toldOf(reading), QStringList{"left out 1"});
        QCOMPARE(reading.lines, schedule);
    }

    // Every edit a user makes most, at every line of the filled file: the lines added are the
    // lines left out, a line lost leaves in doubt only what it may have been, and each is told.
    void everySingleEditAtEveryLine_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "EN";
        QTest::newRow("Italian") << "IT";
    }
    void everySingleEditAtEveryLine()
    {
        QFETCH(QString, language);
        TempApp t(language);
        const QStringList filled = filledResultsLines(t.app);
        const QStringList schedule = defaultDatabaseLines(t.app);
        const ResultsFileRules rules = t.app.resultsFileRules();
        QStringList labels;
        for (const int line : kHeadingLines) {
            if (!labels.contains(schedule.at(line - 1)))
                labels << schedule.at(line - 1);
        }
        int files = 0;
        for (int line = 1; line <= kFileLines + 1; ++line) {
            QList<QPair<QString, LineEdits>> edits;
            if (line <= kFileLines) {
                edits << qMakePair(QStringLiteral("repeat"),
                                   handEdit(HandEdit::Repeat, line, filled))
                      << qMakePair(QStringLiteral("lose"), handEdit(HandEdit::Lose, line, filled));
            }
            edits << qMakePair(QStringLiteral("blank"), handEdit(HandEdit::Blank, line, filled))
                  << qMakePair(QStringLiteral("note"), handEdit(HandEdit::Note, line, filled));
            for (const QString &label : labels)
                edits << qMakePair(QStringLiteral("label ") + label,
                                   handEdit(HandEdit::Label, line, filled, label));
            for (const auto &[name, edit] : edits) {
                const QString what = QStringLiteral("%1 at line %2").arg(name).arg(line);
                const QStringList file = editedLines(filled, edit);
                const ResultsReading reading = readResultsLines(file, rules);
                ++files;
                // Blank lines after the last are no damage.
                const bool trailingBlank = name == QLatin1String("blank") && line > kFileLines;
                QVERIFY2(reading.misplaced() || reading.missingFrom > 0 || trailingBlank,
                         qPrintable(what));
                const bool lose = edit.first().kind == LineEdit::Lost;
                const QList<int> doubt = lose ? doubtOf(line) : QList<int>();
                for (int l = 1; l <= kFileLines; ++l) {
                    const QString &read = reading.lines.at(l - 1);
                    const bool fromSchedule = reading.fromSchedule.contains(l);
                    QVERIFY2(!fromSchedule || doubt.contains(l),
                             qPrintable(
                                 QStringLiteral("%1: line %2 is the schedule's").arg(what).arg(l)));
                    const QString expected = fromSchedule ? schedule.at(l - 1) : filled.at(l - 1);
                    QVERIFY2(isFixedLine(l) ? sameLabel(read, expected) : read == expected,
                             qPrintable(QStringLiteral("%1: line %2 is \"%3\", not \"%4\"")
                                            .arg(what)
                                            .arg(l)
                                            .arg(read, expected)));
                }
            }
        }
        QCOMPARE(files, kFileLines * (4 + labels.size()) + 2 + labels.size());
    }

    // Two edits anywhere, of the kinds above or two neighbours swapped: whatever is read, no
    // line stands in a place of another form, and a file that is not whole is told.
    void anyTwoEdits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("English") << "EN" << 2008u;
        QTest::newRow("Italian") << "IT" << 629u;
    }
    void anyTwoEdits()
    {
        QFETCH(QString, language);
        QFETCH(quint32, seed);
        TempApp t(language);
        const QStringList filled = filledResultsLines(t.app);
        const QStringList schedule = defaultDatabaseLines(t.app);
        const ResultsFileRules rules = t.app.resultsFileRules();
        QRandomGenerator random(seed);
        for (int n = 0; n < 400; ++n) {
            QStringList file = filled;
            QStringList what;
            for (int e = 0; e < 2; ++e) {
                const int line = int(random.bounded(file.size())) + 1;
                switch (random.bounded(6)) {
                case 0:
                    file.insert(line - 1, file.at(line - 1));
                    what << QStringLiteral("repeat %1").arg(line);
                    break;
                case 1:
                    file.removeAt(line - 1);
                    what << QStringLiteral("lose %1").arg(line);
                    break;
                case 2:
                    file.insert(line - 1, QString());
                    what << QStringLiteral("blank at %1").arg(line);
                    break;
                case 3:
                    file.insert(line - 1, QStringLiteral("my note"));
                    what << QStringLiteral("note at %1").arg(line);
                    break;
                case 4: {
                    const QString label = schedule.at(kHeadingLines[random.bounded(13)] - 1);
                    file.insert(line - 1, label);
                    what << QStringLiteral("“%1” at %2").arg(label).arg(line);
                    break;
                }
                default:
                    if (line < file.size())
                        file.swapItemsAt(line - 1, line);
                    what << QStringLiteral("swap %1").arg(line);
                    break;
                }
            }
            const QString edits = what.join(QStringLiteral(", "));
            const ResultsReading reading = readResultsLines(file, rules);
            bool whole = file.size() == kFileLines;
            for (int l = 1; l <= kFileLines && whole; ++l)
                whole = ofItsForm(filled, schedule, t.app.DaStabilireTxt, l, file.at(l - 1));
            QVERIFY2(whole || reading.misplaced() || reading.missingFrom > 0, qPrintable(edits));
            for (int l = 1; l <= kFileLines; ++l) {
                const QString &read = reading.lines.at(l - 1);
                QVERIFY2(ofItsForm(filled, schedule, t.app.DaStabilireTxt, l, read),
                         qPrintable(
                             QStringLiteral("%1: line %2 is \"%3\"").arg(edits).arg(l).arg(read)));
                if (reading.fromSchedule.contains(l))
                    QCOMPARE(read, schedule.at(l - 1));
            }
            // A label is called lost only where the file holds its text fewer times than the
            // layout does.
            for (const LabelLost &label : reading.labelsLost) {
                if (label.layoutLine == 1 || label.standsAt > 0)
                    continue;
                const QString text = schedule.at(label.layoutLine - 1);
                const auto count = [&text](const QStringList &lines) {
                    return std::count_if(lines.cbegin(), lines.cend(),
                                         [&text](const QString &l) { return sameLabel(l, text); });
                };
                QVERIFY2(count(file) < count(filled), qPrintable(edits));
            }
        }
    }

    // A file far longer than the layout is aligned in the stretch that holds the results:
    // pasted lines above and below are left out, and nothing of the results is lost.
    void farLongerFileReadsItsResults_data()
    {
        QTest::addColumn<QString>("above");
        QTest::addColumn<QString>("below");
        QTest::newRow("notes") << "pasted %1"
                               << "pasted below %1";
        // More kick-offs than the results hold: the labels say where the results are.
        QTest::newRow("kick-offs above") << "Sunday 8 June 2008 - Time 20,45 - Klagenfurt %1"
                                         << "pasted below %1";
    }
    void farLongerFileReadsItsResults()
    {
        QFETCH(QString, above);
        QFETCH(QString, below);
        TempApp t(QStringLiteral("EN"));
        const QStringList filled = filledResultsLines(t.app);
        QStringList file;
        for (int i = 0; i < 3000; ++i)
            file << above.arg(i);
        file += filled;
        for (int i = 0; i < 3000; ++i)
            file << below.arg(i);
        const ResultsReading reading = readResultsLines(file, t.app.resultsFileRules());
        QCOMPARE(reading.lines, filled);
        QCOMPARE(reading.fromSchedule, QList<int>());
        QCOMPARE(reading.leftOut.size(), 6000);
        QCOMPARE(reading.leftOut.first(), 1);
        QCOMPARE(reading.leftOut.at(2999), 3000);
        QCOMPARE(reading.leftOut.at(3000), 3000 + kFileLines + 1);
    }

    // Why a file was read as it was reaches the log only when the reading's category is turned
    // on, and names lines by number, never a line's text (the settings line holds the proxy).
    void readingIsLoggedWhenAsked_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("logged");
        QTest::newRow("left off") << QString() << false;
        QTest::newRow("turned on") << "vantor.reading=true" << true;
    }
    void readingIsLoggedWhenAsked()
    {
        QFETCH(QString, rules);
        QFETCH(bool, logged);
        static QStringList messages;
        messages.clear();
        QLoggingCategory::setFilterRules(rules);
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &context, const QString &message) {
                if (QLatin1String(context.category) == QLatin1String("vantor.reading"))
                    messages << message;
            });
        TempApp t(QStringLiteral("EN"));
        const QStringList filled = filledResultsLines(t.app);
        readResultsLines(editedLines(filled, {added(1), lost(3)}), t.app.resultsFileRules());
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(!messages.isEmpty(), logged);
        if (!logged)
            return;
        QVERIFY2(messages.first().contains(QStringLiteral("left out QList(1)")),
                 qPrintable(messages.first()));
        QVERIFY2(messages.first().contains(QStringLiteral("from the schedule QList(3)")),
                 qPrintable(messages.first()));
        for (const QString &message : std::as_const(messages))
            QVERIFY2(!message.contains(QStringLiteral("proxy.lan")), qPrintable(message));
    }
};

VANTOR_TEST(TestResultsReading)
#include "test_results_reading.moc"
