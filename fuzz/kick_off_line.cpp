// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A group match's kick-off line ("Saturday 7 June 2008 - Time 18,00 - Basel"), as the results
// file or an online file hands it to the labels and the schedule.
#include "fuzz_support.h"
#include "kick_off_checks.h"

#include "app/app.h"
#include "schedule/kick_off_time.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const App lookup{QStringLiteral("EN")};
    const auto month = [](const QString &name) { return lookup.NumeroMese(name); };
    const QString line = QString::fromUtf8(fuzzsupport::bytes(data, size));

    const QDateTime venue = parseKickOffLine(line, month);
    if (!venue.isValid())
        return 0;
    if (kickoffchecks::rewritable(venue)) {
        // The same instant written the file's way reads back as itself.
        static const char *const names[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
        const QDate date = venue.date();
        const QString again = QStringLiteral("Day %1 %2 %3 - Time %4,%5 - City")
                                  .arg(date.day())
                                  .arg(QLatin1String(names[date.month() - 1]))
                                  .arg(date.year())
                                  .arg(venue.time().hour())
                                  .arg(venue.time().minute(), 2, 10, QLatin1Char('0'));
        FUZZ_CHECK(parseKickOffLine(again, month) == venue, again);
    }
    kickoffchecks::checkShown(venue, citySuffix(line), line);
    return 0;
}
