#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The results file's lines laid out as the program keeps them, read by its labels: each section
// is taken from below its own label, so lines added or lost at the top or between sections move
// no value into another's place. A plain function, so that tests drive it with tables.

struct ResultsFileRules
{
    // A new file's 165 lines in the build's language: the labels, and the schedule that stands
    // in for what cannot be read.
    QStringList defaults;
    QString docType;                             // the kind tag, field 3 of the heading
    QString undetermined;                        // a group place not chosen
    std::function<int(const QString &)> monthOf; // 1 to 12, or anything else for no month
};

// A section (results::Section numbering) whose lines did not stand as the layout has them.
struct SectionFinding
{
    enum Kind {
        LabelMissing,         // its label is not there; its lines were found without it
        LabelMissingUnplaced, // its label is not there, and its lines could not be told apart
        LabelMisread,         // another line stands where its label belongs, at fileLine
        LineCount,            // below its label at fileLine stand `lines` lines, not its size
        ReadInPart,           // below its label at fileLine, only part of it could be read
    };
    Kind kind;
    int section;
    int fileLine = 0; // counted from 1 in the file as it was read
    qsizetype lines = 0;
    bool operator==(const SectionFinding &) const = default;
};

struct ResultsReading
{
    QStringList lines;           // the 165 lines, each where the layout puts it
    qsizetype lineCount = 0;     // the lines the file holds; blank ones after line 165 do not count
    bool headingMissing = false; // no heading, and nothing in its place
    bool lineOneNotHeading = false; // no heading, another line in its place
    qsizetype linesAtTop = 0;       // lines above "Active group:" besides the heading
    QList<SectionFinding> sections; // in file order
    bool noLabels = false;          // not one label in it: its lines are taken where they stand
    bool shifted = false;           // sections stood off their places, read from their labels
    int missingFrom = 0;            // a file cut short: the first line it lacks; 0 for none
    bool fromSchedule = false;      // lines that could not be placed are the schedule's

    // Anything to tell beyond the line count.
    bool misplaced() const
    {
        return headingMissing || lineOneNotHeading || linesAtTop > 0 || !sections.isEmpty() ||
               noLabels || shifted || fromSchedule;
    }
};

// lines: the file split at its line ends (a line end after the last line starts no further
// line). A file whose heading and labels stand in their places, or that holds no label at all,
// is read line for line, and the lines a short one lacks are the schedule's. Any other is read
// by its labels; of a section with lines added or lost inside, only the lines whose place is
// certain are taken, and the others are the schedule's (team names, kick-offs and venues, no
// scores, no places). A line that stands where the heading or a label belongs is kept as it
// is: placeFixedLines puts the right one there.
ResultsReading readResultsLines(const QStringList &lines, const ResultsFileRules &rules);

// The lines, of those whose place the layout fixes, that do not hold what they must, in
// order: line 1 when the heading's third field is not the kind tag, and each label that is not
// the one of defaults. Lines past the end of lines are not looked at.
QList<int> misplacedFixedLines(const QStringList &lines, const QStringList &defaults,
                               const QString &docType);

// Puts in lines, in the place of each fixed line that misplacedFixedLines finds, that line of
// defaults: line 1 as a new file's heading, a label as the layout has it.
void placeFixedLines(QStringList &lines, const QStringList &defaults, const QString &docType);
