// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fuzz_support.h"

#include "schedule/kick_off_time.h"

#include <QDateTime>

// What every kick-off reader promises of the instant it read.
namespace kickoffchecks {

// An instant whose year a field of a kick-off text can hold (a number of fewer than seven
// digits) can be written back as a text.
inline bool rewritable(const QDateTime &venue)
{
    return venue.date().year() > -1000000 && venue.date().year() < 1000000;
}

// A venue instant is a UTC instant of whole minutes. Every difference the time-zone fields
// accept (within 26 hours) moves it by exactly that much while the result stays in the years 1
// to 9999, and leaves it unmoved otherwise; either way into texts that can be shown.
inline void checkShown(const QDateTime &venue, const QString &city, const QString &source)
{
    FUZZ_CHECK(venue.timeSpec() == Qt::UTC, source);
    FUZZ_CHECK(venue.time().second() == 0 && venue.time().msec() == 0, source);
    FUZZ_CHECK(source.endsWith(city), city);
    for (const double hours : {-26.0, -5.5, 0.0, 5.75, 26.0}) {
        const QDateTime shifted = shiftedInstant(venue, hours * 3600);
        const QDateTime exact = venue.addMSecs(qint64(hours * 3600000));
        const bool inCalendar = exact.date().year() >= 1 && exact.date().year() <= 9999;
        FUZZ_CHECK(shifted == (inCalendar ? exact : venue),
                   QStringLiteral("%1 moved by %2 h gives %3")
                       .arg(venue.toString(Qt::ISODate))
                       .arg(hours)
                       .arg(shifted.toString(Qt::ISODate)));
        FUZZ_CHECK(!groupKickOffText(shifted, city).isEmpty(), source);
        FUZZ_CHECK(!knockOutDateText(shifted, city).isEmpty(), source);
        FUZZ_CHECK(!scheduleDateTimeText(shifted).isEmpty(), source);
        FUZZ_CHECK(!scheduleSortKey(shifted).isEmpty(), source);
    }
}

} // namespace kickoffchecks
