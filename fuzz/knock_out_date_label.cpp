// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A knock-out match's date label ("19/6/2008 - Ore 20,45 - Basilea"), as the knock-out page
// and the schedule read it.
#include "fuzz_support.h"
#include "kick_off_checks.h"

#include "schedule/kick_off_time.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString label = QString::fromUtf8(fuzzsupport::bytes(data, size));

    const QDateTime venue = parseKnockOutDateLabel(label);
    if (!venue.isValid())
        return 0;
    if (kickoffchecks::rewritable(venue)) {
        // The same instant written the label's way reads back as itself.
        const QDate date = venue.date();
        const QString again = QStringLiteral("%1/%2/%3 - Ore %4,%5 - Citta")
                                  .arg(date.day())
                                  .arg(date.month())
                                  .arg(date.year())
                                  .arg(venue.time().hour())
                                  .arg(venue.time().minute(), 2, 10, QLatin1Char('0'));
        FUZZ_CHECK(parseKnockOutDateLabel(again) == venue, again);
    }
    kickoffchecks::checkShown(venue, citySuffix(label), label);
    return 0;
}
