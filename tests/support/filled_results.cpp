// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filled_results.h"

#include "app/app.h"
#include "data/default_database.h"
#include "data/results_layout.h"

#include <algorithm>

QStringList filledResultsLines(const App &app)
{
    using namespace results;
    QStringList lines = defaultDatabaseLines(app);
    lines[kSettingsLine - 1] = QStringLiteral("3<->-5.5<->proxy.lan:8080<->anna<->");
    for (int g = 1; g <= kGroups; ++g) {
        for (int k = 0; k < kMatchesPerGroup; ++k) {
            // Each group's fourth match a draw, so that a repeated line meets its like.
            lines[matchLine(g, k, HomeGoals) - 1] = QString::number((g + 2 * k) % 5);
            lines[matchLine(g, k, AwayGoals) - 1] =
                QString::number(k == 3 ? (g + 2 * k) % 5 : (3 * g + k) % 4 + 5);
        }
        // The places in another order than the teams', each team once.
        const auto teams = groupTeamLines(g);
        for (int p = 0; p < 4; ++p)
            lines[placeLine(g, p) - 1] = lines.at(teams[(p + g) % 4] - 1);
    }
    for (const KnockOutStage &stage : kKnockOutStages) {
        for (int i = 0; i < stage.members(); ++i)
            lines[stage.firstScoreLine + i - 1] = QString::number((stage.firstScoreLine + i) % 7);
        // A knock-out draw too, settled on penalties.
        lines[stage.firstScoreLine] = lines.at(stage.firstScoreLine - 1);
    }
    return lines;
}

QStringList editedLines(QStringList lines, LineEdits edits)
{
    // From the last line up, so that each edit finds its line where it was.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const LineEdit &a, const LineEdit &b) { return a.line > b.line; });
    for (const LineEdit &edit : edits) {
        switch (edit.kind) {
        case LineEdit::Added:
            lines.insert(edit.line - 1, edit.text);
            break;
        case LineEdit::Lost:
            lines.removeAt(edit.line - 1);
            break;
        case LineEdit::Changed:
            lines[edit.line - 1] = edit.text;
            break;
        }
    }
    return lines;
}

QByteArray fileOfLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    return bytes;
}
