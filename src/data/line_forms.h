// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

// What a line of each kind looks like when the program or the maker wrote it: the online
// reader accepts a file only when its lines look so, and the results file's reader aligns a
// file's lines with the layout by them.

// Empty for a match to come, or digits of a number the statistics can count with: a larger one
// would be shown as served but counted and saved as 0.
bool isScoreText(const QString &text);

// "Saturday 7 June 2008 - Time 18,00 - Basel": the words the schedule and the labels read.
bool kickOffLineReads(const QString &line, const std::function<int(const QString &)> &monthOf);
