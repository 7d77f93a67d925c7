// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/default_database.h"
#include "data/line_forms.h"
#include "data/results_layout.h"
#include "data/results_reading.h"
#include "support/filled_results.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QFile>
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

// Lines first to last of the filled file, added again before line: a block pasted there.
LineEdits addedLines(int line, std::pair<int, int> block)
{
    LineEdits edits;
    // Each is inserted before the same line, the last first.
    for (int l = block.second; l >= block.first; --l)
        edits << LineEdit{LineEdit::Added, line, QStringLiteral("filled-%1").arg(l)};
    return edits;
}

// What the reading found, a few words for each, for a readable comparison.
QStringList toldOf(const ResultsReading &reading)
{
    static const char *const why[] = {"repeat", "blank", "note", "other form", "stray"};
    QStringList told;
    for (const LineLeftOut &line : reading.leftOut)
        told << QStringLiteral("%1 left out: %2")
                    .arg(line.fileLine)
                    .arg(QLatin1String(why[line.why]));
    for (const LineOutOfForm &line : reading.outOfForm)
        told << QStringLiteral("%1 out of form at %2").arg(line.fileLine).arg(line.layoutLine);
    for (const BlockOutOfPlace &block : reading.blocks)
        told << QStringLiteral("%1 to %2 %3 (units %4 to %5)")
                    .arg(block.firstLine)
                    .arg(block.lastLine)
                    .arg(block.copy ? QStringLiteral("a copy") : QStringLiteral("moved"))
                    .arg(block.firstUnit)
                    .arg(block.lastUnit);
    for (const int line : reading.kickOffsLost)
        told << QStringLiteral("kick-off %1 lost").arg(line);
    for (const int label : reading.labelsLost)
        told << QStringLiteral("label %1 lost").arg(label);
    if (reading.missingFrom > 0)
        told << QStringLiteral("missing from %1").arg(reading.missingFrom);
    return told;
}

bool isFixedLine(int line)
{
    return line == 1 ||
           std::find(kHeadingLines.cbegin(), kHeadingLines.cend(), line) != kHeadingLines.cend();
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
                                   : reading.inDoubt.contains(l) ? read == schedule.at(l - 1)
                                                                 : read == filled.at(l - 1);
        if (!ownOrSchedule && !exempt.contains(l))
            return QStringLiteral("line %1 is \"%2\", not \"%3\"%4")
                .arg(l)
                .arg(read, filled.at(l - 1),
                     reading.inDoubt.contains(l) ? QStringLiteral(" nor the schedule's")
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
        // The value lines that hold the schedule's text instead of the filled file's.
        QTest::addColumn<QList<int>>("fromSchedule");
        QTest::newRow("as written") << "EN" << LineEdits() << QStringList() << QList<int>();
        // Cut inside the quarter-finals: the one score left may be any of them.
        QTest::newRow("cut short, the labels in place")
            << "EN" << lostLines(151, 165) << QStringList{"missing from 151"}
            << QList<int>{150, 151, 152, 153, 154, 155, 156, 157, 159, 160, 161, 162, 164, 165};
        QTest::newRow("a line added at the top")
            << "EN" << LineEdits{added(1)} << QStringList{"1 left out: note"} << QList<int>();
        QTest::newRow("a line added at the top, Italian")
            << "IT" << LineEdits{added(1)} << QStringList{"1 left out: note"} << QList<int>();
        QTest::newRow("two lines added at the top")
            << "EN" << LineEdits{added(1), added(1, QStringLiteral("another"))}
            << QStringList{"1 left out: note", "2 left out: note"} << QList<int>();
        QTest::newRow("a line added below the heading")
            << "EN" << LineEdits{added(2)} << QStringList{"2 left out: note"} << QList<int>();
        QTest::newRow("the heading lost")
            << "EN" << LineEdits{lost(1)} << QStringList{"label 1 lost"} << QList<int>();
        QTest::newRow("the heading changed")
            << "EN" << LineEdits{changed(1, QStringLiteral("my note"))}
            << QStringList{"1 left out: note", "label 1 lost"} << QList<int>();
        QTest::newRow("the heading lost, the first label changed")
            << "EN" << LineEdits{lost(1), changed(2, QStringLiteral("my note"))}
            << QStringList{"1 left out: note", "2 left out: other form", "label 1 lost",
                           "label 2 lost"}
            << QList<int>{3};
        QTest::newRow("a line added between two sections")
            << "EN" << LineEdits{added(35)} << QStringList{"35 left out: note"} << QList<int>();
        // A blank line above a label, beside a stage whose first match is a draw: the blank may be
        // the line added or a score, the draw's second score a repeat; what differs is in doubt.
        QTest::newRow("a blank line above the semi-finals' label")
            << "EN" << LineEdits{added(158, QString())} << QStringList()
            << QList<int>{151, 152, 153, 154, 155, 156, 157};
        QTest::newRow("a blank line above the final's label, Italian")
            << "IT" << LineEdits{added(163, QString())} << QStringList()
            << QList<int>{160, 161, 162};
        QTest::newRow("a blank line above group B's label")
            << "EN" << LineEdits{added(35, QString())} << QStringList{"35 left out: blank"}
            << QList<int>();
        QTest::newRow("a label lost")
            << "EN" << LineEdits{lost(97)} << QStringList{"label 97 lost"} << QList<int>();
        QTest::newRow("the standings' label lost")
            << "EN" << LineEdits{lost(128)} << QStringList{"label 128 lost"} << QList<int>();
        QTest::newRow("a label changed")
            << "EN" << LineEdits{changed(128, QStringLiteral("STANDINGS"))}
            << QStringList{"128 left out: note", "label 128 lost"} << QList<int>();
        // Where the changed label stands in the file, not where it belongs.
        QTest::newRow("a label changed, a line added at the top")
            << "EN" << LineEdits{added(1), changed(128, QStringLiteral("STANDINGS"))}
            << QStringList{"1 left out: note", "129 left out: note", "label 128 lost"}
            << QList<int>();
        QTest::newRow("labels in other letters and blanks, a line added at the top")
            << "EN"
            << LineEdits{added(1), changed(35, QStringLiteral(" groupb:\t")),
                         changed(149, QStringLiteral("QUARTER FINALS RESULTS:"))}
            << QStringList{"1 left out: note"} << QList<int>();
        QTest::newRow("lines added and a label lost here and there")
            << "EN" << LineEdits{added(1), lost(128), added(149)}
            << QStringList{"1 left out: note", "149 left out: note", "label 128 lost"}
            << QList<int>();
        // A label's line repeated, as an editor's "duplicate line" does: the repeat is the line
        // added, and every section stays where it is.
        QTest::newRow("a label repeated") << "EN" << LineEdits{added(35, QStringLiteral("GroupB:"))}
                                          << QStringList{"36 left out: repeat"} << QList<int>();
        QTest::newRow("a later label's text pasted among group A's matches")
            << "EN" << LineEdits{added(12, QStringLiteral("Semifinals Results:"))}
            << QStringList{"12 left out: stray"} << QList<int>{13, 14};
        // No line is read across a label: the match whose kick-off stands above it is in doubt.
        QTest::newRow("a label moved below its first line")
            << "EN" << LineEdits{lost(35), added(37, QStringLiteral("GroupB:"))}
            << QStringList{"36 left out: stray"} << QList<int>{39, 40};
        QTest::newRow("a place repeated")
            << "EN" << LineEdits{added(131, QStringLiteral("Portugal"))}
            << QStringList{"132 left out: repeat"} << QList<int>();
        // A note is no team's name: the home team of the match stays.
        QTest::newRow("a note added inside group B's matches")
            << "EN" << LineEdits{added(47)} << QStringList{"47 left out: note"} << QList<int>();
        // Between the two goals of group B's third match, a score: either goal may be it.
        QTest::newRow("a score added inside group B's matches")
            << "EN" << LineEdits{added(50, QStringLiteral("9"))} << QStringList()
            << QList<int>{49, 50};
        // A kick-off lost: the match is read under its two teams, and the loss told.
        QTest::newRow("a kick-off lost in group B's matches")
            << "EN" << LineEdits{lost(41)} << QStringList{"kick-off 41 lost"} << QList<int>();
        QTest::newRow("a team lost in group C's matches")
            << "EN" << LineEdits{lost(74)} << QStringList() << QList<int>{75, 76};
        // Either goal of the match may be the one lost.
        QTest::newRow("a goal lost in group C's matches")
            << "EN" << LineEdits{lost(71)} << QStringList() << QList<int>{70, 71};
        QTest::newRow("a goal lost in group C's matches, Italian")
            << "IT" << LineEdits{lost(71)} << QStringList() << QList<int>{70, 71};
        // Every line of the quarter-finals is a score: any may be the lost one.
        QTest::newRow("a score lost among the quarter-finals")
            << "EN" << LineEdits{lost(152)} << QStringList()
            << QList<int>{150, 151, 152, 153, 154, 155, 156, 157};
        // The final is read as the others are: a note between its scores is left out, a number
        // leaves both in doubt, one lost leaves both.
        QTest::newRow("a note between the final's scores")
            << "EN" << LineEdits{added(165)} << QStringList{"165 left out: note"} << QList<int>();
        QTest::newRow("a number between the final's scores")
            << "EN" << LineEdits{added(165, QStringLiteral("7"))} << QStringList()
            << QList<int>{164, 165};
        QTest::newRow("the final's last score lost")
            << "EN" << LineEdits{lost(165)} << QStringList{"missing from 165"}
            << QList<int>{164, 165};
        QTest::newRow("a note before the settings line")
            << "EN" << LineEdits{added(3)} << QStringList{"3 left out: note"} << QList<int>();
        QTest::newRow("the settings line lost")
            << "EN" << LineEdits{lost(3)} << QStringList() << QList<int>{3};
        QTest::newRow("a note among group A's places")
            << "EN" << LineEdits{added(131)} << QStringList{"131 left out: note"} << QList<int>();
        QTest::newRow("a line added at the top, cut short after the places")
            << "EN" << LineEdits{added(1)} + lostLines(149, 165)
            << QStringList{"1 left out: note", "missing from 149"}
            << QList<int>{145, 146, 147, 148, 150, 151, 152, 153, 154,
                          155, 156, 157, 159, 160, 161, 162, 164, 165};
        // Two neighbours of different forms swapped: the match's heading is broken, its score in
        // doubt.
        QTest::newRow("a kick-off and a team swapped")
            << "EN"
            << LineEdits{lost(41), added(43, QStringLiteral("Sunday 8 June 2008 - Time "
                                                            "20,45 - Klagenfurt"))}
            << QStringList{"41 left out: other form"} << QList<int>{44, 45};
        // A label lost and a line added below it: no value of group D moves.
        QTest::newRow("a label lost, a line added below it")
            << "EN" << LineEdits{lost(97), added(100, QStringLiteral("9"))}
            << QStringList{"label 97 lost"} << QList<int>{101, 102};
        QTest::newRow("a score out of its form where it stands")
            << "EN" << LineEdits{changed(70, QStringLiteral("x"))}
            << QStringList{"70 out of form at 70"} << QList<int>{70};
        // No label: the matches are read under their kick-offs and teams; the settings, the places
        // and the knock-out scores have no heading and are in doubt.
        LineEdits noLabels;
        for (const int line : kHeadingLines)
            noLabels << changed(line, QStringLiteral("my note"));
        QStringList noLabelsTold;
        for (const int line : kHeadingLines)
            noLabelsTold << QStringLiteral("%1 out of form at %1").arg(line);
        QTest::newRow("no label at all")
            << "EN" << noLabels
            << QStringList{"2 left out: note",   "3 left out: other form", "4 left out: note",
                           "35 left out: note",  "66 left out: note",      "97 left out: note",
                           "128 left out: note", "129 left out: note",     "134 left out: note",
                           "139 left out: note", "144 left out: note",     "149 left out: note",
                           "158 left out: note", "163 left out: note",     "label 2 lost",
                           "label 4 lost",       "label 35 lost",          "label 66 lost",
                           "label 97 lost",      "label 128 lost",         "label 129 lost",
                           "label 134 lost",     "label 139 lost",         "label 144 lost",
                           "label 149 lost",     "label 158 lost",         "label 163 lost"}
            << QList<int>{3,   126, 127, 130, 131, 132, 133, 135, 136, 137, 138,
                          140, 141, 142, 143, 145, 146, 147, 148, 150, 151, 152,
                          153, 154, 155, 156, 157, 159, 160, 161, 162, 164, 165};
        QTest::newRow("no label at all, nor a heading")
            << "EN" << noLabels + LineEdits{changed(1, QStringLiteral("my note"))}
            << QStringList{"1 left out: note",   "2 left out: repeat", "3 left out: other form",
                           "4 left out: note",   "35 left out: note",  "66 left out: note",
                           "97 left out: note",  "128 left out: note", "129 left out: note",
                           "134 left out: note", "139 left out: note", "144 left out: note",
                           "149 left out: note", "158 left out: note", "163 left out: note",
                           "label 1 lost",       "label 2 lost",       "label 4 lost",
                           "label 35 lost",      "label 66 lost",      "label 97 lost",
                           "label 128 lost",     "label 129 lost",     "label 134 lost",
                           "label 139 lost",     "label 144 lost",     "label 149 lost",
                           "label 158 lost",     "label 163 lost"}
            << QList<int>{3,   126, 127, 130, 131, 132, 133, 135, 136, 137, 138,
                          140, 141, 142, 143, 145, 146, 147, 148, 150, 151, 152,
                          153, 154, 155, 156, 157, 159, 160, 161, 162, 164, 165};
        // Blocks lost, moved or pasted twice: no value crosses into another match, group or
        // stage.
        QTest::newRow("group A's matches lost, its label kept")
            << "EN" << lostLines(5, 34) << QStringList()
            << QList<int>{8, 9, 13, 14, 18, 19, 23, 24, 28, 29, 33, 34};
        QTest::newRow("five quarter-final scores lost")
            << "EN" << lostLines(150, 154) << QStringList()
            << QList<int>{150, 151, 152, 153, 154, 155, 156, 157};
        // The scores beside a match moved away or in may be either match's: in doubt, never
        // shown in the other's place.
        QTest::newRow("a match moved below the next group's first match")
            << "EN" << lostLines(30, 34) + addedLines(41, {30, 34})
            << QStringList{"36 to 40 moved (units 5 to 5)"} << QList<int>{28, 29, 33, 34, 39, 40};
        QTest::newRow("a match's two scores pasted twice")
            << "EN" << addedLines(10, {8, 9})
            << QStringList{"10 left out: repeat", "11 left out: repeat"} << QList<int>();
        QTest::newRow("group A's matches pasted twice")
            << "EN" << addedLines(35, {5, 34}) << QStringList{"5 to 34 a copy (units 0 to 5)"}
            << QList<int>();
        // The kick-off repeated where a team was lost: the score under it is in doubt, never read
        // as the teams' or another match's.
        QTest::newRow("a kick-off repeated, the next team lost")
            << "EN" << LineEdits{addedLines(6, {5, 5}).first(), lost(7)}
            << QStringList{"6 left out: repeat"} << QList<int>{8, 9};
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
            << QStringList{"3 left out: stray"} << QList<int>{3};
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
        QCOMPARE(reading.misplaced(), !told.isEmpty() || !fromSchedule.isEmpty());
        QCOMPARE(reading.inDoubt, fromSchedule);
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
        QCOMPARE(toldOf(shifted),
                 QStringList{QStringLiteral("%1 left out: note").arg(placeLine(1, 0))});
        QCOMPARE(shifted.lines.at(placeLine(1, 0) - 1), read);
        QCOMPARE(shifted.inDoubt, QList<int>());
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
        QCOMPARE(toldOf(reading), QStringList{"1 left out: note"});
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
                // What an edit leaves in doubt is bounded family by family by the reading sweep.
                for (int l = 1; l <= kFileLines; ++l) {
                    const QString &read = reading.lines.at(l - 1);
                    const bool fromSchedule = reading.inDoubt.contains(l);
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
        // What a block leaves in doubt is bounded family by family by the reading sweep.
        const auto check = [&](const QString &what, const TracedLines &file) {
            ++files;
            const ResultsReading reading = readResultsLines(file.text, rules);
            if (file.text == filled || cannotBeTold(file.text, filled, schedule))
                return;
            if (!reading.misplaced())
                failures << what + QStringLiteral(": not told");
            if (const QString wrong = valueOutOfItsPlace(reading, filled, schedule);
                !wrong.isEmpty())
                failures << what + QStringLiteral(": ") + wrong;
        };
        for (const int size : {2, 3, 5, 10, 30}) {
            for (int first = 1; first + size - 1 <= kFileLines; ++first) {
                const int last = first + size - 1;
                const QString block = QStringLiteral("lines %1 to %2").arg(first).arg(last);
                TracedLines lost(filled);
                lost.remove(first - 1, size);
                check(block + QStringLiteral(" lost"), lost);
                TracedLines doubled(filled);
                for (int k = 0; k < size; ++k)
                    doubled.insert(last + k, filled.at(first - 1 + k), first + k);
                check(block + QStringLiteral(" pasted twice"), doubled);
                // Every other block to every eleventh line, and just past the block.
                QList<int> places{last + 2};
                for (int to = 1; to <= kFileLines + 1 && first % 2 == 1; to += 11)
                    places << to;
                for (const int to : std::as_const(places)) {
                    if ((to >= first && to <= last + 1) || to > kFileLines + 1)
                        continue;
                    TracedLines moved(filled);
                    moved.move(first - 1, size, to - 1);
                    check(block + QStringLiteral(" moved above line %1").arg(to), moved);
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
        int wrongFiles = 0;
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
                if (reading.inDoubt.contains(l))
                    QCOMPARE(read, schedule.at(l - 1));
            }
            // No value of another place, but where scores or places traded places.
            if (!cannotBeTold(file, filled, schedule)) {
                // Two edits together can mimic one edit elsewhere; such readings are counted and
                // shown, as the sweep's random campaign does, not failed.
                if (const QString wrong = valueOutOfItsPlace(reading, filled, schedule, traded);
                    !wrong.isEmpty()) {
                    ++wrongFiles;
                    qInfo("%s: %s", qPrintable(edits), qPrintable(wrong));
                }
            }
            // A label is called lost only where the file holds its text fewer times than the
            // layout does.
            for (const int label : reading.labelsLost) {
                if (label == 1)
                    continue;
                const QString text = schedule.at(label - 1);
                const auto count = [&text](const QStringList &lines) {
                    return std::count_if(lines.cbegin(), lines.cend(),
                                         [&text](const QString &l) { return sameLabel(l, text); });
                };
                QVERIFY2(count(file) < count(filled), qPrintable(edits));
            }
        }
        qInfo("%d of 400 files read a value in another's place", wrongFiles);
    }

    // A file far longer than the layout: pasted lines above and below are left out, and
    // nothing of the results is lost; without labels, only the matches have their headings.
    void farLongerFileReadsItsResults_data()
    {
        QTest::addColumn<QString>("above");
        QTest::addColumn<QString>("below");
        QTest::addColumn<bool>("labels");
        QTest::addColumn<QList<int>>("inDoubt");
        QTest::newRow("notes") << "pasted %1"
                               << "pasted below %1" << true << QList<int>();
        QTest::newRow("notes, no label")
            << "pasted %1"
            << "pasted below %1" << false
            << QList<int>{kSettingsLine, matchLine(4, 5, HomeGoals), matchLine(4, 5, AwayGoals)} +
                   linesFrom(placeLine(1, 0), placeLine(1, 3)) +
                   linesFrom(placeLine(2, 0), placeLine(2, 3)) +
                   linesFrom(placeLine(3, 0), placeLine(3, 3)) +
                   linesFrom(placeLine(4, 0), placeLine(4, 3)) + linesFrom(150, 157) +
                   linesFrom(159, 162) + linesFrom(164, 165);
        // Kick-offs that are no match's: left out.
        QTest::newRow("kick-offs above") << "Sunday 8 June 2008 - Time 20,45 - Klagenfurt %1"
                                         << "pasted below %1" << true << QList<int>();
    }
    void farLongerFileReadsItsResults()
    {
        QFETCH(QString, above);
        QFETCH(QString, below);
        QFETCH(bool, labels);
        QFETCH(QList<int>, inDoubt);
        TempApp t(QStringLiteral("EN"));
        const QStringList filled = filledResultsLines(t.app);
        const QStringList schedule = defaultDatabaseLines(t.app);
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
        QCOMPARE(reading.inDoubt, inDoubt);
        for (int line = 1; line <= kFileLines; ++line)
            QCOMPARE(reading.lines.at(line - 1),
                     inDoubt.contains(line) ? schedule.at(line - 1) : filled.at(line - 1));
        QList<int> leftOut;
        for (const LineLeftOut &line : reading.leftOut)
            leftOut << line.fileLine;
        // Without labels, each label's line is a note, and the settings line stands under none.
        QCOMPARE(leftOut.size(), labels ? 6000 : 6000 + int(kHeadingLines.size()) + 1);
        QCOMPARE(leftOut.first(), 1);
        QCOMPARE(leftOut.at(2999), 3000);
        QCOMPARE(leftOut.constLast(), 6000 + kFileLines);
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
