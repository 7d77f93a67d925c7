// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "line_forms.h"

#include "leading_number.h"
#include "platform/text.h"

#include <QStringList>

#include <algorithm>

namespace {

int numberIn(const QString &text, int low, int high)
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
    return digits.size() <= 8 && digits.toInt() <= kLargestCountable;
}

bool kickOffLineReads(const QString &line, const std::function<int(const QString &)> &monthOf)
{
    QString text = line;
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    const QStringList words = text.split(QLatin1Char(' '));
    if (words.size() < 8)
        return false;
    const int month = monthOf ? monthOf(words[2]) : -1;
    return numberIn(words[1], 1, 31) > 0 && month >= 1 && month <= 12 && words[3].size() == 4 &&
           numberIn(words[3], 1000, 9999) > 0 && numberIn(words[6], 0, 23) >= 0 &&
           words[7].size() == 2 && numberIn(words[7], 0, 59) >= 0;
}
