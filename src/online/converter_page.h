// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The converter page's answer: the moment in the asked zone, "converts to", and the same
// moment in the venue zone, e.g.
//   <TITLE>Time Zone Converter ... <div class="converterTop"><b>12:00:00 Saturday June 7, 2008
//   in America/New_York</b> converts to<br><b>18:00:00 Saturday June 7, 2008 in Europe/Zurich
// Reading it gives the asked zone's clock minus the venue clock, or why the page was refused.

enum class ConverterRefusal {
    None,
    NoTitle,          // not the converter's page
    NoMarker,         // no result block
    NoVenueZone,      // the venue zone that ends the block is missing
    ZoneBeforeMarker, // the venue zone first appears before the block starts
    NoConvertsTo,     // no "converts to" between the two date-times
    MissingField,     // fewer than seven fields on a side, or a number field that is no number
    UnknownMonth,     // a month name the month lookup does not know
    NoSuchDateTime,   // a date or a time that does not exist (31 June, 25:00) or cannot be
                      // placed (the year 999999999)
    TooFarApart,      // the two clocks differ by more than 26 hours
};

struct ConverterReading
{
    std::optional<qint64> seconds; // set only when the page was read
    ConverterRefusal refusal = ConverterRefusal::None;
};

// No zone lies further than this from another, so a larger difference is a misread page.
inline constexpr qint64 kMostZoneSeconds = 26 * 3600;

// The page's text; venueZone ends the result block; month turns a month name into 1 to 12,
// anything else giving -1.
ConverterReading readConverterPage(const QString &content, const QString &venueZone,
                                   const std::function<int(const QString &)> &month);
// The page as received: it declares no character set, and only its ASCII is read.
ConverterReading readConverterPage(const QByteArray &body, const QString &venueZone,
                                   const std::function<int(const QString &)> &month);
