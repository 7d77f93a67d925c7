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
