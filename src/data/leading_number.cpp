// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "leading_number.h"

#include <QByteArray>
#include <charconv>
#include <cmath>

double leadingNumber(const QString &text)
{
    // from_chars reads chars, so the text becomes Latin-1 octets; a character outside Latin-1
    // stops the number there.
    QByteArray bytes = text.trimmed().toLatin1();
    // from_chars accepts a leading minus but not a plus, so "+2.5" is read as 2.5 only once the
    // plus is dropped.
    if (bytes.startsWith('+'))
        bytes.remove(0, 1);
    double value = 0;
    const char *begin = bytes.constData();
    // With fixed format, "1e5" reads as 1 and the exponent is left unread.
    const auto result =
        std::from_chars(begin, begin + bytes.size(), value, std::chars_format::fixed);
    // 0 as well when the number is out of a double's range.
    return result.ec == std::errc() && std::isfinite(value) ? value : 0.0;
}

double countableNumber(const QString &text)
{
    const double value = leadingNumber(text);
    // "20000000" is beyond kLargestCountable and so reads as 0.
    return std::abs(value) <= kLargestCountable ? value : 0.0;
}

QString typedHoursText(const QString &text)
{
    QString hours = text;
    // "2,5" becomes "2.5", which typedHours reads as 2.5.
    return hours.replace(QLatin1Char(','), QLatin1Char('.'));
}

double typedHours(const QString &text)
{
    return leadingNumber(typedHoursText(text));
}
