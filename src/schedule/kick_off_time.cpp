// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kick_off_time.h"

#include "data/leading_number.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

// The fields of a text split at each blank, as views into it: most are never read.
using Fields = QList<QStringView>;

// Field n, counted from 1; "" past the end.
QString field(const Fields &fields, int n)
{
    return n >= 1 && n <= fields.size() ? fields.at(n - 1).toString() : QString();
}

// The number field n begins with, as a whole number; 0 when it begins with none.
int number(const Fields &fields, int n)
{
    const double value = leadingNumber(field(fields, n));
    return std::abs(value) < 1e6 ? static_cast<int>(value) : 0;
}

QString shortDate(const QDateTime &instant)
{
    return QLocale::system().toString(instant.date(), QLocale::ShortFormat);
}

QString shortTime(const QDateTime &instant)
{
    return shortTimeText(instant.time(), QLocale::system());
}

QString withShortYear(QString text)
{
    const qsizetype at = text.indexOf(QLatin1String("2008"));
    if (at >= 0)
        text.replace(at, 4, QStringLiteral("08"));
    return text;
}

// The format without its seconds: each run of one or two "s", with the separator before it
// (any character but a letter, a digit, "_", a blank or a quote).
QString withoutSeconds(const QString &format)
{
    const auto separator = [](QChar c) {
        return c.unicode() >= 128 ||
               !(c.isLetterOrNumber() || c == u'_' || c.isSpace() || c == u'\'');
    };
    QString kept;
    kept.reserve(format.size());
    for (qsizetype i = 0; i < format.size();) {
        qsizetype s = i;
        if (separator(format.at(i)) && i + 1 < format.size() && format.at(i + 1) == u's')
            s = i + 1;
        if (format.at(s) != u's') {
            kept += format.at(i++);
            continue;
        }
        i = s + 1;
        if (i < format.size() && format.at(i) == u's')
            ++i;
    }
    return kept;
}

} // namespace

QString shortTimeText(const QTime &time, const QLocale &locale)
{
    // The C locale's short format carries seconds ("HH:mm:ss"), which a kick-off never has
    // and the labels and the schedule's date column have no room for: drop them, with the
    // separator before them; by hand, as a regular expression would be compiled at every
    // start for this alone. The format is the same at every call but after a change of the user's
    // settings: its seconds are dropped once for each format met.
    thread_local QString format;
    thread_local QString withoutSecondsFormat;
    const QString current = locale.timeFormat(QLocale::ShortFormat);
    if (current != format) {
        format = current;
        withoutSecondsFormat = withoutSeconds(current);
    }
    return locale.toString(time, withoutSecondsFormat);
}

QString citySuffix(const QString &source)
{
    const qsizetype comma = source.indexOf(QLatin1Char(','));
    return source.mid(comma < 0 ? 2 : comma + 3);
}

QDateTime venueInstant(int day, int month, int year, int hour, int minute)
{
    // Year 0 does not exist in the calendar; a damaged source gets the year 1 instead.
    const QDate first(year == 0 ? 1 : year, 1, 1);
    const QDate date = first.addMonths(month - 1).addDays(day - 1);
    QDateTime instant(date, QTime(0, 0), Qt::UTC);
    return instant.addSecs(qint64(hour) * 3600 + qint64(minute) * 60);
}

QDateTime parseKickOffLine(const QString &line, const std::function<int(const QString &)> &month)
{
    QString text = line;
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    const Fields fields = QStringView(text).split(QLatin1Char(' '));
    return venueInstant(number(fields, 2), month(field(fields, 3)), number(fields, 4),
                        number(fields, 7), number(fields, 8));
}

QDateTime parseKnockOutDateLabel(const QString &label)
{
    QString text = label;
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    text.replace(QLatin1Char('/'), QLatin1Char(' '));
    const Fields fields = QStringView(text).split(QLatin1Char(' '));
    return venueInstant(number(fields, 1), number(fields, 2), number(fields, 3), number(fields, 6),
                        number(fields, 7));
}

// A shift that would carry the instant out of the calendar's years 1 to 9999 is not applied:
// the venue time shows, never a wrapped one. The sum is taken in doubles, which cannot wrap.
QDateTime shiftedInstant(const QDateTime &venue, double seconds)
{
    static const double first =
        double(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
    static const double last =
        double(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC).toMSecsSinceEpoch());
    const double msecs = std::round(seconds * 1000.0);
    const double shifted = double(venue.toMSecsSinceEpoch()) + msecs;
    if (!std::isfinite(msecs) || shifted < first || shifted > last)
        return venue;
    return venue.addMSecs(qint64(msecs));
}

QString groupKickOffText(const QDateTime &shifted, const QString &city)
{
    return shortDate(shifted) + QStringLiteral(" - ") + shortTime(shifted) + city;
}

QString knockOutDateText(const QDateTime &shifted, const QString &city)
{
    return withShortYear(shortDate(shifted)) + QStringLiteral(" - ") + shortTime(shifted) + city;
}

QString scheduleDateTimeText(const QDateTime &shifted)
{
    return withShortYear(shortDate(shifted) + QStringLiteral(" - ") + shortTime(shifted));
}

QString scheduleSortKey(const QDateTime &shifted)
{
    return shifted.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
