// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

class App;

// A results file of the application's language in the middle of the championship: a score in
// every group match (each group's fourth a draw), every group's places chosen, every knock-out
// score (each stage's first a draw), and a settings line with group C active, a time-zone
// difference of -5.5 hours and a proxy with a user name.
QStringList filledResultsLines(const App &app);

// One change to a file's lines: a line added before line, line lost, or line changed.
struct LineEdit
{
    enum Kind { Added, Lost, Changed };
    Kind kind;
    int line; // counted from 1 in the file before any edit
    QString text = {};
};
using LineEdits = QList<LineEdit>;
Q_DECLARE_METATYPE(LineEdits)

inline LineEdit added(int line, const QString &text = QStringLiteral("my note"))
{
    return {LineEdit::Added, line, text};
}
inline LineEdit lost(int line)
{
    return {LineEdit::Lost, line};
}
inline LineEdit changed(int line, const QString &text)
{
    return {LineEdit::Changed, line, text};
}

// The lines with the edits made, each at the line it names in the lines as given.
QStringList editedLines(QStringList lines, LineEdits edits);

// The lines as a file: each ended by a line end.
QByteArray fileOfLines(const QStringList &lines);
