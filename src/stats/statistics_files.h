// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "statistics_sheet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the two statistics exports write, from the one statistics sheet.

// "(1° Stage)", "(2° Turno)", "(Global)"...: the kind in the build's language; empty for
// another kind or language.
QString statisticsKindSuffix(int kind, const QString &language);

// The name the save dialog proposes: the program's name, a blank, the kind suffix and the
// extension (".txt", ".html").
QString statisticsFileName(const QString &appName, int kind, const QString &language,
                           const QString &extension);

// The header line, when there are headings, and one line per row: cells joined by TABs, each
// cell one line. No line ends.
QStringList statisticsLines(const StatisticsSheet &sheet);

// The text file: statisticsLines, each ended by a line feed, in UTF-8.
QByteArray statisticsTextFile(const StatisticsSheet &sheet);

// The text with & < > " ' as entities and every character beyond ASCII as a numeric character
// reference, so it can add no markup and stays true to any ASCII-based character set.
QString htmlEscaped(const QString &text);

// The HTML page: an inline style sheet, a caption naming the kind, a header row, one row per
// team in alternating colours and a credits line. Only ASCII bytes, each line ended by a line
// feed.
QByteArray statisticsHtmlPage(const StatisticsSheet &sheet, const QString &language,
                              const QString &appName, const QString &appVersion);
