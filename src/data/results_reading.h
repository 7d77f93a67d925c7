// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "results_layout.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The results file's lines read into the layout the program keeps. Each value is read only
// from the lines under its own heading (a group match's kick-off and teams, a group's label in
// the standings, a knock-out stage's label, the settings' label), so that no value is ever
// read into another match's, group's or stage's place. A plain function, so that tests drive it
// with tables.

struct ResultsFileRules
{
    // A new file's 165 lines in the build's language: the labels, and the schedule that stands
    // in for what cannot be read.
    QStringList defaults;
    QString docType;                             // the kind tag, field 3 of the heading
    QString undetermined;                        // a group place not chosen
    std::function<int(const QString &)> monthOf; // 1 to 12, or anything else for no month
    std::function<bool(const QString &)> isTeam; // a national team's name, as the flags know
};

namespace results {

// What owns values, in the layout's order: the 24 group matches (6 * (g - 1) + k), the four
// groups' places, the three knock-out stages.
constexpr int kMatchUnits = 24;
constexpr int kFirstPlacesUnit = kMatchUnits;
constexpr int kFirstStageUnit = kFirstPlacesUnit + 4;
constexpr int kValueUnits = kFirstStageUnit + 3;

} // namespace results

// What a line of the file is, as far as the reading can tell.
enum class LineKind { Blank, Note, Heading, Label, Settings, KickOff, Team, Score, Place };

// A line of the file that no value was read from.
struct LineLeftOut
{
    enum Why {
        Repeat,    // the same as the line above it, or in a run the same as the run above
        Blank,     // a blank line beside the values
        Note,      // of no form a results file has
        OtherForm, // of another form than the values it stands among
        StrayLabel // a label (or a kick-off without its teams) where the layout has none
    };
    int fileLine; // counted from 1 in the file as it was read
    Why why;
    LineKind kind = LineKind::Note;  // what the line is
    LineKind among = LineKind::Note; // OtherForm: the values it stands among
    bool operator==(const LineLeftOut &) const = default;
};

// A line that stands in a value's place but is not of that value's form.
struct LineOutOfForm
{
    int fileLine;
    int layoutLine; // the place it stands in, 1 to 165
    bool operator==(const LineOutOfForm &) const = default;
};

// Lines that stand out of the layout's order: moved there, or another copy of what the file
// holds in its place elsewhere.
struct BlockOutOfPlace
{
    int firstLine; // in the file, from 1
    int lastLine;
    int firstUnit; // what they hold (results::kValueUnits' numbering)
    int lastUnit;
    bool copy; // the same units stand in their place elsewhere in the file
    bool operator==(const BlockOutOfPlace &) const = default;
};

struct ResultsReading
{
    // The 165 lines, each where the layout puts it; the heading and the labels always stand
    // in their places, the file's own heading where it has one.
    QStringList lines;
    qsizetype lineCount = 0;      // the lines the file holds
    qsizetype blankAfterLast = 0; // of those, the blank ones past the layout's last line
    QList<LineLeftOut> leftOut;   // in the file's order
    QList<LineOutOfForm> outOfForm;
    QList<BlockOutOfPlace> blocks;
    QList<int> labelsLost;   // the layout lines of the heading and the labels the file lacks
    QList<int> kickOffsLost; // the kick-off lines of matches read under their teams alone
    int missingFrom = 0;     // a file that ends early: the first layout line it lacks
    // The value lines (settings, scores, places) that could not be read for certain and hold
    // the schedule's text although the file's could differ from it; those from missingFrom on
    // are told as missing instead.
    QList<int> fromSchedule;
    QList<int> inDoubt; // every value line the schedule's text stands in for

    // Anything to tell.
    bool misplaced() const
    {
        return !leftOut.isEmpty() || !outOfForm.isEmpty() || !blocks.isEmpty() ||
               !labelsLost.isEmpty() || !kickOffsLost.isEmpty() ||
               lineCount < results::kFileLines || missingFrom > 0 || !fromSchedule.isEmpty();
    }
};

// lines: the file split at its line ends (a line end after the last line starts no further
// line). A file whose lines all have the forms of their places is taken line for line. Any
// other is read by its headings: a value only from the lines under its own heading, up to the
// next heading, where that next heading is the one the layout puts next and the lines hold as
// many values as the layout has once the lines one likely edit added are left out (lines of
// another form, a blank beside the values, a run repeating the run above, the line before a
// heading the file lacks, and, in a file short of some lines, any run); and only where every
// such way, and every copy of the heading, gives the same value. Any other value is in doubt,
// and the schedule's stands in for it (no score, no place fixed, the settings of a first start).
// Kick-offs, teams and labels are always the schedule's. The cost is linear in the file's size.
ResultsReading readResultsLines(const QStringList &lines, const ResultsFileRules &rules);

// The lines among first to last (from 1) whose text is not of the form its place needs; a line
// past the end of lines is empty. The online reader asks this check as well.
QList<int> linesNotOfTheirForm(const QStringList &lines, const ResultsFileRules &rules, int first,
                               int last);
