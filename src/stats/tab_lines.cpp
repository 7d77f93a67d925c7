// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tab_lines.h"

QString oneLineCell(const QString &text)
{
    QString cell = text;
    // Each character is replaced in place, so the cell keeps its length: "a\tb" becomes "a b".
    for (QChar &c : cell) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return cell;
}

QString tabLine(const QStringList &cells)
{
    QStringList line;
    line.reserve(cells.size());
    for (const QString &cell : cells)
        line << oneLineCell(cell);
    return line.join(u'\t');
}
