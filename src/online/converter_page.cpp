// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "converter_page.h"

#include "platform/text.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>

namespace {

const QString kTitle = QStringLiteral("<TITLE>Time Zone Converter");
const QString kMarker = QStringLiteral("<div class=\"converterTop\"><b>");
const QString kConvertsTo = QStringLiteral("converts:to");

// A field of digits only; nullopt for anything else, the empty field included.
std::optional<int> digits(const QString &field)
{
    if (field.isEmpty() || field.size() > 9)
        return std::nullopt;
    for (QChar c : field) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return field.toInt();
}

struct Instant
{
    std::optional<QDateTime> when;
    ConverterRefusal refusal = ConverterRefusal::None;
};

// "hh:mm:ss:word:month:day:year[:more...]": the fields after the seventh are not read.
Instant readInstant(const QString &part, const std::function<int(const QString &)> &month)
{
    const QStringList fields = part.split(QLatin1Char(':'));
    if (fields.size() < 7)
        return {std::nullopt, ConverterRefusal::MissingField};
    const auto hour = digits(fields.at(0));
    const auto minute = digits(fields.at(1));
    const auto second = digits(fields.at(2));
    const auto day = digits(fields.at(5));
    const auto year = digits(fields.at(6));
    if (!hour || !minute || !second || !day || !year)
        return {std::nullopt, ConverterRefusal::MissingField};
    const int monthNumber = month(fields.at(4));
    if (monthNumber < 1 || monthNumber > 12)
        return {std::nullopt, ConverterRefusal::UnknownMonth};
    const QDate date(*year, monthNumber, *day);
    const QTime time(*hour, *minute, *second);
    if (!date.isValid() || !time.isValid())
        return {std::nullopt, ConverterRefusal::NoSuchDateTime};
    // A date too far off for a date-time to hold has no place on the time line: compared with
    // anything, it would read as no difference at all.
    const QDateTime when(date, time, QTimeZone::utc());
    if (!when.isValid())
        return {std::nullopt, ConverterRefusal::NoSuchDateTime};
    return {when, ConverterRefusal::None};
}

ConverterReading refused(ConverterRefusal why)
{
    return {std::nullopt, why};
}

} // namespace

ConverterReading readConverterPage(const QString &content, const QString &venueZone,
                                   const std::function<int(const QString &)> &month)
{
    if (findText(content, kTitle) < 0)
        return refused(ConverterRefusal::NoTitle);

    // Line breaks and tabs join what stands on either side of them.
    QString flat = content;
    flat.remove(QLatin1Char('\n'));
    flat.remove(QLatin1Char('\r'));
    flat.remove(QLatin1Char('\t'));

    const qsizetype start = findText(flat, kMarker);
    if (start < 0)
        return refused(ConverterRefusal::NoMarker);
    const qsizetype zone = venueZone.isEmpty() ? -1 : findText(flat, venueZone);
    if (zone < 0)
        return refused(ConverterRefusal::NoVenueZone);
    if (zone < start + kMarker.size())
        return refused(ConverterRefusal::ZoneBeforeMarker);

    // From the marker through the venue zone's name; tags and commas count for nothing and
    // every blank separates two fields.
    QString block = flat.mid(start, zone + venueZone.size() - start);
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    block.remove(tag);
    block.remove(QLatin1Char(','));
    block.replace(QLatin1Char(' '), QLatin1Char(':'));

    const qsizetype split = findText(block, kConvertsTo);
    if (split < 1)
        return refused(ConverterRefusal::NoConvertsTo);
    // The one character before "converts" is the blank that ends the first date-time's text.
    const Instant asked = readInstant(block.left(split - 1), month);
    if (!asked.when)
        return refused(asked.refusal);
    const Instant venue = readInstant(block.mid(split + kConvertsTo.size()), month);
    if (!venue.when)
        return refused(venue.refusal);

    const qint64 seconds = venue.when->secsTo(*asked.when);
    if (seconds < -kMostZoneSeconds || seconds > kMostZoneSeconds)
        return refused(ConverterRefusal::TooFarApart);
    return {seconds, ConverterRefusal::None};
}

ConverterReading readConverterPage(const QByteArray &body, const QString &venueZone,
                                   const std::function<int(const QString &)> &month)
{
    return readConverterPage(QString::fromLatin1(body), venueZone, month);
}
