// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The results file's lines laid out as the program keeps them. Every line of the layout has a
// form (the heading, a label's own text, the settings line, a kick-off, a team, a score, a
// place), so a file is read as the one alignment of its lines with the layout's that needs the
// fewest lines left out, lost or out of form. A plain function, so that tests drive it with
// tables.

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

// A file's line that stands where the layout has a line of another form.
struct LineOutOfForm
{
    int fileLine;   // counted from 1 in the file as it was read
    int layoutLine; // the place it stands in, 1 to 165
    bool operator==(const LineOutOfForm &) const = default;
};

// A label of the layout that no line of the file stands for.
struct LabelLost
{
    int layoutLine;
    int standsAt = 0; // a line of the file that holds its text but was left out; 0 for none
    bool operator==(const LabelLost &) const = default;
};

struct ResultsReading
{
    // The 165 lines, each where the layout puts it; the heading and the labels always stand
    // in their places, the file's own where it has them.
    QStringList lines;
    qsizetype lineCount = 0;      // the lines the file holds
    qsizetype blankAfterLast = 0; // of those, the blank ones past the layout's last line
    QList<int> leftOut;           // the file's lines that have no place in the layout, in order
    QList<int> repeats;           // of those, the ones that repeat the line or block above
    QList<LineOutOfForm> outOfForm;
    QList<LabelLost> labelsLost;
    int dataLinesLost = 0; // the layout's data lines that no line of the file stands for
    int missingFrom = 0;   // a file cut short and nothing else: the first line it lacks
    // The data lines (not the heading, not a label) that hold the schedule's text: the file
    // has none for them, or not one that every least reading gives them.
    QList<int> fromSchedule;

    // Anything to tell: a line left out, lost or out of its form, or the file cut short.
    bool misplaced() const
    {
        return !leftOut.isEmpty() || !outOfForm.isEmpty() || !labelsLost.isEmpty() ||
               dataLinesLost > 0 || missingFrom > 0 || !fromSchedule.isEmpty();
    }
};

// lines: the file split at its line ends (a line end after the last line starts no further
// line). A file whose lines all have the forms of their places is taken line for line. Any
// other is aligned with the layout: a layout line takes a file's line only where every
// alignment with the fewest edits gives it the same text, else the schedule's (team names,
// kick-offs and venues, no scores, no places). A label or the heading is dearer to pass over
// than any section's lines, and a kick-off or a team that the schedule has at one place, or a
// team at a place of another group, stands nowhere else: no value is read into another match's,
// group's or stage's place. Where two alignments tie, the likelier edit wins: a blank line, a
// repeat of its neighbour or a block repeating the block above is the line added, a blank is no
// score, a kick-off, team or place that the schedule has in that place is the one that belongs
// there. A line lacking at the end is lacking as any other is, so a file cut short inside a
// stage leaves that stage in doubt; the message then says the file lacks its last lines. A file
// far longer than the layout is aligned only in the stretch of it that holds the most of the
// layout's fixed lines.
ResultsReading readResultsLines(const QStringList &lines, const ResultsFileRules &rules);

// The lines among first to last (from 1) whose text is not of the form its place needs, by the
// check the reading aligns with; a line past the end of lines is empty.
QList<int> linesNotOfTheirForm(const QStringList &lines, const ResultsFileRules &rules, int first,
                               int last);
