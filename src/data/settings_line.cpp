// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings_line.h"
#include "leading_number.h"

#include <QStringDecoder>
#include <QStringList>
#include <charconv>
#include <cmath>

namespace {
const QString kSeparator = QStringLiteral("<->");
}

QString lineField(const QString &line, int n)
{
    const QStringList fields = line.split(kSeparator);
    return n >= 1 && n <= fields.size() ? fields.at(n - 1) : QString();
}

QString decimalText(double value)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    // The longest shortest text of a double without exponent is some 330 characters
    // (a tiny subnormal, written out in full).
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

namespace {

// The old fifth field held the password as Base64 of its octets; those were UTF-8 when
// valid, else single-byte text.
QString decodeLegacyPassword(const QString &field)
{
    const auto decoded = QByteArray::fromBase64Encoding(field.toLatin1());
    if (!decoded)
        return QString();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(*decoded);
    return utf8.hasError() ? QString::fromLatin1(*decoded) : text;
}

} // namespace

SettingsLine parseSettingsLine(const QString &line)
{
    SettingsLine settings;
    settings.group = static_cast<int>(countableNumber(line));
    // Only groups A to D can be shown; anything else starts on group A.
    if (settings.group < 1 || settings.group > 4)
        settings.group = 1;
    settings.timeZoneSeconds = leadingNumber(lineField(line, 2)) * 3600;
    settings.proxyServer = lineField(line, 3);
    settings.proxyUserName = lineField(line, 4);
    const QString fifth = lineField(line, 5);
    if (!fifth.isEmpty())
        settings.legacyPassword = decodeLegacyPassword(fifth);
    return settings;
}

QString buildSettingsLine(int group, double timeZoneSeconds, const QString &proxyServer,
                          const QString &proxyUserName)
{
    return decimalText(group) + kSeparator + decimalText(timeZoneSeconds / 3600) + kSeparator +
           proxyServer + kSeparator + proxyUserName + kSeparator;
}
