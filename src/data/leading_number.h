// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The value of the number a text begins with (blanks before it allowed); 0 when none. Read
// without the locale: a point is the only separator, and no exponent is taken.
double leadingNumber(const QString &text);

// The value of the number a text begins with, when the program can count with it (a score,
// a group); beyond kLargestCountable either way it reads as a text that is no number, 0.
// Thirty-one such numbers add up within an int.
constexpr double kLargestCountable = 10'000'000;
double countableNumber(const QString &text);

// A time-zone difference in hours as the user types it: a comma stands for the decimal point,
// as the Italian keyboard and habit write it; otherwise as leadingNumber.
QString typedHoursText(const QString &text);
double typedHours(const QString &text);
