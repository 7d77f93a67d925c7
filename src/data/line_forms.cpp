// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "line_forms.h"

#include "leading_number.h"
#include "platform/text.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

int numberIn(QStringView text, int low, int high)
{
    if (!allDigits(text) || text.size() > 4)
        return -1;
    const int value = text.toInt();
    return value >= low && value <= high ? value : -1;
}

} // namespace

bool isScoreText(const QString &text)
{
    if (text.isEmpty())
        return true;
    if (!allDigits(text))
        return false;
    QStringView digits(text);
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits = digits.mid(1);
    if (digits.size() > 8)
        return false;
    // Eight digits at most, all of them 0 to 9: summed by hand, as a conversion of the locale's
    // would cost many times more for every score of a file.
    int value = 0;
    for (const QChar digit : digits)
        value = value * 10 + (digit.unicode() - u'0');
    return value <= kLargestCountable;
}

bool kickOffLineReads(const QString &line, const std::function<int(const QString &)> &monthOf)
{
    // The first eight words, at each blank or comma, are all it takes; the rest of the line,
    // however long, is not looked at.
    constexpr int kWords = 8;
    std::array<QStringView, kWords> words;
    int count = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size() && count < kWords; ++i) {
        if (i < line.size() && line.at(i) != QLatin1Char(' ') && line.at(i) != QLatin1Char(','))
            continue;
        words[count++] = QStringView(line).mid(start, i - start);
        start = i + 1;
    }
    if (count < kWords)
        return false;
    const int month = monthOf ? monthOf(words[2].toString()) : -1;
    return numberIn(words[1], 1, 31) > 0 && month >= 1 && month <= 12 && words[3].size() == 4 &&
           numberIn(words[3], 1000, 9999) > 0 && numberIn(words[6], 0, 23) >= 0 &&
           words[7].size() == 2 && numberIn(words[7], 0, 59) >= 0;
}
