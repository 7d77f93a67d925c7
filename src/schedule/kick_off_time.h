// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <functional>

// Kick-off times are written in venue time; these read them, shift them by the user's
// time-zone difference and write them back as the labels and the schedule show them.

// " - " and the city: what follows two characters after the first comma (the one between
// hour and minute); a text without a comma gives its text from the third character on.
QString citySuffix(const QString &source);

// A venue date and time made of possibly out-of-range fields, which carry over as a calendar
// does (month 13 is January of the next year, day 0 the last day of the month before).
QDateTime venueInstant(int day, int month, int year, int hour, int minute);

// "Saturday 7 June 2008 - Time 18,00 - Basel"; month names through the given lookup.
QDateTime parseKickOffLine(const QString &line, const std::function<int(const QString &)> &month);

// "19/6/2008 - Ore 20,45 - Basilea".
QDateTime parseKnockOutDateLabel(const QString &label);

// The venue instant moved by the difference in seconds, fractions included; unmoved when the
// move would leave the years 1 to 9999.
QDateTime shiftedInstant(const QDateTime &venue, double seconds);

// A locale's short time: hours and minutes only, written the locale's way.
QString shortTimeText(const QTime &time, const QLocale &locale);

// The texts shown: the platform's short date and short time of the shifted instant.
QString groupKickOffText(const QDateTime &shifted, const QString &city);
QString knockOutDateText(const QDateTime &shifted, const QString &city);

// The schedule's cells: its display date-time (year shortened), and a sort key whose text
// order is time order.
QString scheduleDateTimeText(const QDateTime &shifted);
QString scheduleSortKey(const QDateTime &shifted);
