// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/default_database.h"
#include "data/line_forms.h"
#include "data/results_layout.h"
#include "data/results_reading.h"
#include "support/filled_results.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTest>

namespace {

using namespace results;

// A read the user waits for at a start; sanitizers make it several times slower.
constexpr qint64 kLargestReadMs = 2000;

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

// Lines first to last of the filled file, added again before line: a block pasted there.
LineEdits addedLines(int line, std::pair<int, int> block)
{
    LineEdits edits;
    // Each is inserted before the same line, the last first.
    for (int l = block.second; l >= block.first; --l)
        edits << LineEdit{LineEdit::Added, line, QStringLiteral("filled-%1").arg(l)};
    return edits;
}

QStringList linesTold(const char *what, int first, int last)
{
    QStringList told;
    for (int line = first; line <= last; ++line)
        told << QString::fromLatin1(what).arg(line);
    return told;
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

// Whether every value read is the filled file's own for its place or the schedule's, never one
// of another place; a value taken from the schedule is said to be. Empty when so, else why not.
QString valueOutOfItsPlace(const ResultsReading &reading, const QStringList &filled,
                           const QStringList &schedule, const QList<int> &exempt = {})
{
    for (int l = 1; l <= kFileLines; ++l) {
        const QString &read = reading.lines.at(l - 1);
        const bool ownOrSchedule = isFixedLine(l) ? sameLabel(read, schedule.at(l - 1))
                                   : reading.fromSchedule.contains(l) ? read == schedule.at(l - 1)
                                                                      : read == filled.at(l - 1);
        if (!ownOrSchedule && !exempt.contains(l))
            return QStringLiteral("line %1 is \"%2\", not \"%3\"%4")
                .arg(l)
                .arg(read, filled.at(l - 1),
                     reading.fromSchedule.contains(l) ? QStringLiteral(" nor the schedule's")
                                                      : QString());
    }
    return {};
}

// Whether the file is the filled one but for scores or a group's places in another order: each
// line of its place's form and the schedule's own kick-offs and teams, which no reading can
// tell from a file written so.
bool cannotBeTold(const QStringList &file, const QStringList &filled, const QStringList &schedule)
{
    if (file.size() != kFileLines)
        return false;
    for (int l = 1; l <= kFileLines; ++l) {
        const QString &text = file.at(l - 1);
        if (text == filled.at(l - 1))
            continue;
        const LineForm form = lineForm(l);
        if (form == LineForm::Score && isScoreText(text))
            continue;
        if (form == LineForm::Place) {
            const int g = placeGroup(l);
            const auto teams = groupTeamLines(g);
            if (std::any_of(teams.cbegin(), teams.cend(),
                            [&](int team) { return schedule.at(team - 1) == text; }))
                continue;
        }
        return false;
    }
    return true;
}

// What a file's lines are: each line's text and the line of the filled file it came from (0
// for a line the user wrote).
struct TracedLines
{
    QStringList text;
    QList<int> from;

    explicit TracedLines(const QStringList &lines) : text(lines)
    {
        for (int l = 1; l <= lines.size(); ++l)
            from << l;
    }
    void insert(qsizetype at, const QString &line, int origin = 0)
    {
        text.insert(at, line);
        from.insert(at, origin);
    }
    void remove(qsizetype at, qsizetype count = 1)
    {
        text.remove(at, count);
        from.remove(at, count);
    }
    // The block of count lines at first, moved to stand before the line now at to.
    void move(qsizetype first, qsizetype count, qsizetype to)
    {
        const QStringList block = text.mid(first, count);
        const QList<int> origins = from.mid(first, count);
        remove(first, count);
        if (to > first)
            to -= count;
        for (qsizetype k = 0; k < count; ++k)
            insert(to + k, block.at(k), origins.at(k));
    }
};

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
        // Cut inside the quarter-finals: the one score left may be any of them.
        QTest::newRow("cut short, the labels in place")
            << "EN" << lostLines(151, 165) << QStringList{"missing from 151"}
            << QList<int>{150, 151, 152, 153, 154, 155, 156, 157, 159, 160, 161, 162, 164, 165};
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
        // No line is read across a label: the kick-off above it has no place, and group B's
        // first kick-off is the schedule's (the same text).
        QTest::newRow("a label moved below its first line")
            << "EN" << LineEdits{lost(35), added(37, QStringLiteral("GroupB:"))}
            << QStringList{"left out 35", "1 lost"} << QList<int>{36};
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
        // Blocks lost, moved or pasted twice: no value crosses into another match, group or
        // stage.
        QTest::newRow("group A's matches lost, its label kept")
            << "EN" << lostLines(5, 34) << QStringList{"30 lost"} << linesFrom(5, 34);
        QTest::newRow("five quarter-final scores lost")
            << "EN" << lostLines(150, 154) << QStringList{"5 lost"} << linesFrom(150, 157);
        // The scores beside a match moved away or in may be either match's: in doubt, never
        // shown in the other's place.
        QTest::newRow("a match moved below the next group's first match")
            << "EN" << lostLines(30, 34) + addedLines(41, {30, 34})
            << QStringList{"left out 36", "left out 37", "left out 38",
                           "left out 39", "left out 40", "5 lost"}
            << linesFrom(28, 34) + QList<int>{39, 40};
        QTest::newRow("a match's two scores pasted twice")
            << "EN" << addedLines(10, {8, 9}) << QStringList{"left out 10", "left out 11"}
            << QList<int>();
        QTest::newRow("group A's matches pasted twice")
            << "EN" << addedLines(35, {5, 34}) << linesTold("left out %1", 35, 64) << QList<int>();
        // The kick-off repeated where a team was lost: the team is the schedule's, not the
        // other team of the match.
        QTest::newRow("a kick-off repeated, the next team lost")
            << "EN" << LineEdits{addedLines(6, {5, 5}).first(), lost(7)}
            << QStringList{"left out 6", "1 lost"} << QList<int>{7};
        // Either of the final's scores may be the one lost.
        QTest::newRow("the final's home score lost")
            << "EN" << LineEdits{lost(164)} << QStringList{"missing from 165"}
            << QList<int>{164, 165};
        // Blanks around a name are forgiven, as around a label: the name is read without them.
        QTest::newRow("a team with a blank after it")
            << "EN" << LineEdits{changed(6, QStringLiteral("Switzerland "))} << QStringList()
            << QList<int>();
        QTest::newRow("a place with blanks around it")
            << "EN" << LineEdits{changed(130, QStringLiteral(" Czech Republic "))} << QStringList()
            << QList<int>();
        // A copy of line 1 where the settings line belongs: no time-zone difference or proxy
        // is read out of the heading.
        QTest::newRow("the heading on line 3")
            << "EN" << LineEdits{changed(3, QStringLiteral("filled-1"))}
            << QStringList{"3 out of form at 3"} << QList<int>{3};
        QTest::newRow("a score of another script's digit")
            << "EN" << LineEdits{changed(70, QStringLiteral("\uFF13"))}
            << QStringList{"70 out of form at 70"} << QList<int>{70};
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
        // "filled-N" stands for line N of the filled file.
        for (LineEdit &edit : edits) {
            if (edit.text.startsWith(QLatin1String("filled-")))
                edit.text = filled.at(edit.text.mid(7).toInt() - 1);
        }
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

    // A place holding the undetermined text or a team in other letters is of its form, and a
    // tie is decided as in its own letters.
    void placesInOtherLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");
        QTest::newRow("not fixed, in capitals") << "(NOT FIXED)"
                                                << "(NOT FIXED)";
        QTest::newRow("a team in capitals") << "SWITZERLAND"
                                            << "SWITZERLAND";
        QTest::newRow("a team with blanks around it") << "  Switzerland "
                                                      << "Switzerland";
    }
    void placesInOtherLetters()
    {
        QFETCH(QString, text);
        QFETCH(QString, read);
        TempApp t(QStringLiteral("EN"));
        QStringList filled = filledResultsLines(t.app);
        filled[placeLine(1, 0) - 1] = text;
        const ResultsReading whole = readResultsLines(filled, t.app.resultsFileRules());
        QCOMPARE(toldOf(whole), QStringList());
        QCOMPARE(whole.lines.at(placeLine(1, 0) - 1), read);
        // A line added above the places makes the reading align them: the place stays.
        const ResultsReading shifted = readResultsLines(
            editedLines(filled, {added(placeLine(1, 0))}), t.app.resultsFileRules());
        QCOMPARE(toldOf(shifted), QStringList{QStringLiteral("left out %1").arg(placeLine(1, 0))});
        QCOMPARE(shifted.lines.at(placeLine(1, 0) - 1), read);
        QCOMPARE(shifted.fromSchedule, QList<int>());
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
                // A score repeated may be either copy, or the score beside it may be: a draw.
                const bool lose = edit.first().kind == LineEdit::Lost;
                const bool scoreRepeated = name == QLatin1String("repeat") &&
                                           isScoreText(filled.at(line - 1)) && !isFixedLine(line) &&
                                           line != kSettingsLine;
                const QList<int> doubt = lose || scoreRepeated ? doubtOf(line) : QList<int>();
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

    // Blocks of lines lost, pasted twice or moved elsewhere, at every place of the file: no
    // value is read into another's place, a block pasted twice changes nothing, a lost one
    // leaves in doubt only the matches, group places or stages it held, and each is told.
    void blocksLostDoubledOrMoved_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "EN";
        QTest::newRow("Italian") << "IT";
    }
    void blocksLostDoubledOrMoved()
    {
        QFETCH(QString, language);
        TempApp t(language);
        const QStringList filled = filledResultsLines(t.app);
        const QStringList schedule = defaultDatabaseLines(t.app);
        const ResultsFileRules rules = t.app.resultsFileRules();
        QStringList failures;
        int files = 0;
        const auto check = [&](const QString &what, const TracedLines &file,
                               std::optional<QList<int>> doubt) {
            ++files;
            const ResultsReading reading = readResultsLines(file.text, rules);
            if (file.text == filled || cannotBeTold(file.text, filled, schedule))
                return;
            if (!reading.misplaced())
                failures << what + QStringLiteral(": not told");
            if (const QString wrong = valueOutOfItsPlace(reading, filled, schedule);
                !wrong.isEmpty())
                failures << what + QStringLiteral(": ") + wrong;
            for (const int l : reading.fromSchedule) {
                if (doubt && !doubt->contains(l)) {
                    failures << what + QStringLiteral(": line %1 is the schedule's").arg(l);
                    break;
                }
            }
        };
        for (const int size : {2, 3, 5, 10, 30}) {
            for (int first = 1; first + size - 1 <= kFileLines; ++first) {
                const int last = first + size - 1;
                const QString block = QStringLiteral("lines %1 to %2").arg(first).arg(last);
                QList<int> held;
                // A label lost with the lines beside it joins the sections above and below; the
                // values beside a lost block cannot be told from the lost ones (a match lost
                // whole reads as the scores above it lost with the teams of the next).
                for (int l = first - 1; l <= last + 1; ++l)
                    held += isFixedLine(l) && l > 1 ? doubtOf(l - 1) + doubtOf(l + 1) : doubtOf(l);
                TracedLines lost(filled);
                lost.remove(first - 1, size);
                check(block + QStringLiteral(" lost"), lost, held);
                TracedLines doubled(filled);
                for (int k = 0; k < size; ++k)
                    doubled.insert(last + k, filled.at(first - 1 + k), first + k);
                // A block whose first line is the line after it (or whose last is the line
                // before it) reads as well as the block a line lower (or higher) pasted twice:
                // that line may be either.
                const bool rotates =
                    (last < kFileLines && filled.at(first - 1) == filled.at(last)) ||
                    (first > 1 && filled.at(first - 2) == filled.at(last - 1));
                check(block + QStringLiteral(" pasted twice"), doubled,
                      rotates ? doubtOf(first - 1) + doubtOf(last) + doubtOf(last + 1)
                              : QList<int>());
                // Every other block to every eleventh line, and just past the block.
                QList<int> places{last + 2};
                for (int to = 1; to <= kFileLines + 1 && first % 2 == 1; to += 11)
                    places << to;
                for (const int to : std::as_const(places)) {
                    if ((to >= first && to <= last + 1) || to > kFileLines + 1)
                        continue;
                    TracedLines moved(filled);
                    moved.move(first - 1, size, to - 1);
                    check(block + QStringLiteral(" moved above line %1").arg(to), moved,
                          std::nullopt);
                }
            }
        }
        if (qEnvironmentVariableIsSet("DBG_DUMP")) {
            QFile dump(qEnvironmentVariable("DBG_DUMP"));
            dump.open(QIODevice::WriteOnly);
            dump.write(failures.join(QLatin1Char('\n')).toUtf8());
        }
        QVERIFY2(failures.isEmpty(),
                 qPrintable(QStringLiteral("%1 of %2 files: ").arg(failures.size()).arg(files) +
                            failures.mid(0, 12).join(QStringLiteral("; "))));
        QVERIFY(files > 7000);
    }

    // Two edits anywhere, of the kinds above, a block moved or two neighbours swapped: whatever
    // is read, no line stands in a place of another form, no value in another's place, and a
    // file that is not whole is told.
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
            TracedLines traced(filled);
            QStringList what;
            // Layout lines whose values two swapped lines of one form traded: no reading can
            // tell that.
            QList<int> traded;
            for (int e = 0; e < 2; ++e) {
                const int line = int(random.bounded(traced.text.size())) + 1;
                switch (random.bounded(7)) {
                case 0:
                    traced.insert(line - 1, traced.text.at(line - 1), traced.from.at(line - 1));
                    what << QStringLiteral("repeat %1").arg(line);
                    break;
                case 1:
                    traced.remove(line - 1);
                    what << QStringLiteral("lose %1").arg(line);
                    break;
                case 2:
                    traced.insert(line - 1, QString());
                    what << QStringLiteral("blank at %1").arg(line);
                    break;
                case 3:
                    traced.insert(line - 1, QStringLiteral("my note"));
                    what << QStringLiteral("note at %1").arg(line);
                    break;
                case 4: {
                    const QString label = schedule.at(kHeadingLines[random.bounded(13)] - 1);
                    traced.insert(line - 1, label);
                    what << QStringLiteral("“%1” at %2").arg(label).arg(line);
                    break;
                }
                case 5: {
                    // A block of 2 to 10 lines moved elsewhere.
                    const int size =
                        std::min(int(random.bounded(2, 11)), int(traced.text.size()) - line + 1);
                    const int to = int(random.bounded(traced.text.size() + 1));
                    if (to < line - 1 || to > line - 1 + size)
                        traced.move(line - 1, size, to);
                    what << QStringLiteral("%1 lines from %2 moved above %3")
                                .arg(size)
                                .arg(line)
                                .arg(to + 1);
                    break;
                }
                default:
                    if (line < traced.text.size()) {
                        const int a = traced.from.at(line - 1);
                        const int b = traced.from.at(line);
                        const auto kind = [](int l) {
                            return l == 0 ? -1
                                   : lineForm(l) == LineForm::Place
                                       ? 100 + placeGroup(l)
                                       : (lineForm(l) == LineForm::Score ? 0 : -1 - l);
                        };
                        if (kind(a) == kind(b) && kind(a) >= 0)
                            traded << a << b;
                        traced.text.swapItemsAt(line - 1, line);
                        traced.from.swapItemsAt(line - 1, line);
                    }
                    what << QStringLiteral("swap %1").arg(line);
                    break;
                }
            }
            const QStringList &file = traced.text;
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
            // No value of another place, but where scores or places traded places.
            if (!cannotBeTold(file, filled, schedule)) {
                const QString wrong = valueOutOfItsPlace(reading, filled, schedule, traded);
                QVERIFY2(wrong.isEmpty(), qPrintable(edits + QStringLiteral(": ") + wrong));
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
        QTest::addColumn<bool>("labels");
        QTest::newRow("notes") << "pasted %1"
                               << "pasted below %1" << true;
        // No label to go by: the kick-offs say where the results are.
        QTest::newRow("notes, no label") << "pasted %1"
                                         << "pasted below %1" << false;
        // More kick-offs than the results hold: the labels say where the results are.
        QTest::newRow("kick-offs above") << "Sunday 8 June 2008 - Time 20,45 - Klagenfurt %1"
                                         << "pasted below %1" << true;
    }
    void farLongerFileReadsItsResults()
    {
        QFETCH(QString, above);
        QFETCH(QString, below);
        QFETCH(bool, labels);
        TempApp t(QStringLiteral("EN"));
        const QStringList filled = filledResultsLines(t.app);
        QStringList file;
        for (int i = 0; i < 3000; ++i)
            file << above.arg(i);
        QStringList results = filled;
        for (const int line : kHeadingLines) {
            if (!labels)
                results[line - 1] = QStringLiteral("my note");
        }
        file += results;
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

    // The largest file read (1 MiB) is read in bounded time however its lines are cut: the
    // alignment looks at 2,000 of them, and a line at its first eight words.
    void largestFilesAreReadInBoundedTime_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("count");
        QTest::newRow("short notes") << "a" << (1 << 19);
        QTest::newRow("blank lines") << "" << (1 << 20) - 1;
        QTest::newRow("one line of commas") << QString((1 << 20) - 1, QLatin1Char(',')) << 1;
        QTest::newRow("scores") << "1" << (1 << 19);
        QTest::newRow("kick-offs") << "Sunday 8 June 2008 - Time 20,45 - Klagenfurt" << 23000;
    }
    void largestFilesAreReadInBoundedTime()
    {
        QFETCH(QString, line);
        QFETCH(int, count);
        TempApp t(QStringLiteral("EN"));
        const ResultsFileRules rules = t.app.resultsFileRules();
        QStringList file = filledResultsLines(t.app);
        for (int i = 0; i < count; ++i)
            file << line;
        QElapsedTimer timer;
        timer.start();
        const ResultsReading reading = readResultsLines(file, rules);
        const qint64 took = timer.elapsed();
        qInfo("%s: %lld ms", QTest::currentDataTag(), took);
        QCOMPARE(reading.lines.size(), kFileLines);
        QVERIFY2(took < kLargestReadMs, qPrintable(QStringLiteral("%1 ms").arg(took)));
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
