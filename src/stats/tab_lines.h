// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Tab-separated lines for the clipboard copy and the text export.

// The text with every TAB, CR and LF made a blank, so a cell can neither split its row nor
// its line.
QString oneLineCell(const QString &text);

// The cells, each made one line, joined by TABs; no line end.
QString tabLine(const QStringList &cells);
