// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The time-zone converter's page, from the bytes of the reply to a difference or a refusal.
#include "fuzz_support.h"

#include "app/app.h"
#include "data/settings_line.h"
#include "online/converter_page.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const App lookup{QStringLiteral("EN")};
    const auto month = [](const QString &name) { return lookup.NumeroMese(name); };
    const QByteArray body = fuzzsupport::bytes(data, size);

    const ConverterReading reading =
        readConverterPage(body, QStringLiteral("Europe/Zurich"), month);
    // A page is either read, to a difference, or refused, with the reason.
    FUZZ_CHECK(reading.seconds.has_value() == (reading.refusal == ConverterRefusal::None),
               QString::number(int(reading.refusal)));
    if (!reading.seconds)
        return 0;

    // A difference lies within 26 hours, and the settings line keeps it as read.
    const qint64 seconds = *reading.seconds;
    FUZZ_CHECK(seconds >= -kMostZoneSeconds && seconds <= kMostZoneSeconds,
               QString::number(seconds));
    const QString line = buildSettingsLine(1, double(seconds), QString(), QString());
    FUZZ_CHECK(std::abs(parseSettingsLine(line).timeZoneSeconds - double(seconds)) < 1e-6, line);
    return 0;
}
