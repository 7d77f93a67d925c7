// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings line (line 3 of the results file) alone: read, written back as a save writes
// it, and read again as the next start would.
#include "fuzz_support.h"

#include "data/settings_line.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString line = QString::fromUtf8(fuzzsupport::bytes(data, size));
    if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
        return 0; // never one line of a file

    const SettingsLine read = parseSettingsLine(line);
    FUZZ_CHECK(read.group >= 1 && read.group <= 4, QString::number(read.group));
    FUZZ_CHECK(std::isfinite(read.timeZoneSeconds), QString::number(read.timeZoneSeconds));

    const QString written =
        buildSettingsLine(read.group, read.timeZoneSeconds, read.proxyServer, read.proxyUserName);
    const SettingsLine again = parseSettingsLine(written);
    FUZZ_CHECK(again.group == read.group && again.proxyServer == read.proxyServer &&
                   again.proxyUserName == read.proxyUserName && again.legacyPassword.isEmpty(),
               written);
    FUZZ_CHECK(std::abs(again.timeZoneSeconds - read.timeZoneSeconds) <=
                   1e-9 * std::abs(read.timeZoneSeconds),
               QStringLiteral("the difference %1 s was written as \"%2\"")
                   .arg(read.timeZoneSeconds, 0, 'g', 17)
                   .arg(written));
    return 0;
}
