// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The online results reply, from the bytes of its body to acceptance and lines, and the
// version and download page its first line offers.
#include "fuzz_support.h"
#include "kick_off_checks.h"

#include "app/app.h"
#include "data/results_layout.h"
#include "data/results_reading.h"
#include "data/settings_line.h"
#include "online/online_results.h"
#include "schedule/kick_off_time.h"

#include <QUrl>

#include <functional>

namespace {

bool isScore(const QString &text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// An accepted file holds 329 lines, one line each, of the kind asked for, and every match of
// the groups has a kick-off line the schedule reads, two teams and scores of digits or none.
void checkAccepted(const OnlineResultsReading &reading, const OnlineFileRules &rules,
                   const std::function<int(const QString &)> &monthOf)
{
    // Each line the results file's reader judges is of its place's form, as it judges it.
    FUZZ_CHECK(rules.linesNotOfTheirForm(reading.lines, 2, 2).isEmpty() &&
                   rules.linesNotOfTheirForm(reading.lines, 4, results::kFileLines).isEmpty(),
               reading.lines.mid(0, results::kFileLines).join(QLatin1Char('\n')));
    FUZZ_CHECK(reading.code == 200, QString::number(reading.code));
    FUZZ_CHECK(reading.lines.size() == kOnlineLines, QString::number(reading.lines.size()));
    for (const QString &line : reading.lines)
        FUZZ_CHECK(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')), line);
    FUZZ_CHECK(lineField(reading.lines.at(0), 3).compare(rules.docType, Qt::CaseInsensitive) == 0,
               reading.lines.at(0));
    for (int g = 1; g <= 4; ++g) {
        for (int k = 0; k < 6; ++k) {
            const int first = 31 * g - 26 + 5 * k - 1; // index of the kick-off line
            const QString &kickOff = reading.lines.at(first);
            const QDateTime venue = parseKickOffLine(kickOff, monthOf);
            FUZZ_CHECK(venue.isValid() && venue.date().year() >= 1000 &&
                           venue.date().year() <= 9999,
                       kickOff);
            kickoffchecks::checkShown(venue, citySuffix(kickOff), kickOff);
            FUZZ_CHECK(!reading.lines.at(first + 1).isEmpty() &&
                           !reading.lines.at(first + 2).isEmpty(),
                       kickOff);
            FUZZ_CHECK(isScore(reading.lines.at(first + 3)) && isScore(reading.lines.at(first + 4)),
                       kickOff);
        }
    }
}

// Versions are ordered: each equals itself, and a before b is b after a.
void checkVersions(const QString &offered)
{
    for (const QString &current : {QStringLiteral("1.1"), offered}) {
        const auto forward = compareVersions(current, offered);
        const auto backward = compareVersions(offered, current);
        FUZZ_CHECK(forward.has_value() == backward.has_value(), offered);
        if (forward)
            FUZZ_CHECK(*forward == -*backward, offered);
    }
    if (compareVersions(offered, offered))
        FUZZ_CHECK(*compareVersions(offered, offered) == 0, offered);
}

// The browser is only ever sent to an http or https page with a host and no user name or
// password in it, as the browser itself reads the address.
void checkDownloadAddress(const QString &address)
{
    if (!isSafeDownloadAddress(address))
        return;
    const QUrl url(address, QUrl::StrictMode);
    FUZZ_CHECK(url.isValid() && !url.host().isEmpty() && url.userName().isEmpty() &&
                   url.password().isEmpty(),
               address);
    const QString scheme = url.scheme().toLower();
    FUZZ_CHECK(scheme == QLatin1String("http") || scheme == QLatin1String("https"), address);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static App lookup{QStringLiteral("EN")};
    static const OnlineFileRules rules = [] {
        lookup.Event_Open();
        return OnlineFileRules{lookup.DocType, [results = lookup.resultsFileRules()](
                                                   const QStringList &lines, int first, int last) {
                                   return linesNotOfTheirForm(lines, results, first, last);
                               }};
    }();
    const QByteArray body = fuzzsupport::bytes(data, size);

    // A reply whose status is not 200 is refused with that status, whatever it holds.
    const OnlineResultsReading notFound = readOnlineResults(404, body, rules);
    FUZZ_CHECK(!notFound.accepted && notFound.code == 404 && notFound.lines.isEmpty(),
               QStringLiteral("404"));

    const OnlineResultsReading reading = readOnlineResults(200, body, rules);
    if (reading.accepted) {
        checkAccepted(reading, rules,
                      [](const QString &month) { return lookup.NumeroMese(month); });
        checkVersions(lineField(reading.lines.at(0), 2));
        checkDownloadAddress(lineField(reading.lines.at(0), 1));
    } else {
        FUZZ_CHECK(reading.code == 200 && reading.lines.isEmpty(), QStringLiteral("refused"));
        const QString firstLine = QString::fromUtf8(body.left(body.indexOf('\n')));
        checkVersions(lineField(firstLine, 2));
        checkDownloadAddress(lineField(firstLine, 1));
    }
    return 0;
}
