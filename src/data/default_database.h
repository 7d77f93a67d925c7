#pragma once

#include <QStringList>

class App;

// The 165 lines of a new results file in the application object's language: the whole group
// schedule, no scores, no places chosen. Lines 1 and 3 and the places take app's current values.
// Empty when the language is neither "EN" nor "IT".
QStringList defaultDatabaseLines(const App &app);

// The first line, of those whose place the layout fixes, that does not hold what it must: line
// 1 when the header's third field is not the kind tag, else the first heading line that is not
// the default file's text. 0 when every one is in its place. Lines past the end of lines are
// not looked at.
int misplacedFixedLine(const QStringList &lines, const App &app);

// Puts in lines (the results file's, from line 1) the heading and each label where
// misplacedFixedLine finds another line: line 1 as a new file's heading, a label as the default
// file has it. Every other line stays as it is.
void placeFixedLines(QStringList &lines, const App &app);
