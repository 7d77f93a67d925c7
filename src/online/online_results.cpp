// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "online_results.h"

#include "data/line_forms.h"
#include "data/results_layout.h"
#include "data/settings_line.h"
#include "platform/text.h"

#include <QHostAddress>
#include <QUrl>

namespace {

// A file cut inside its last line (a short Content-Length, or a connection closed early) still
// splits into lines; only the line end after the last one shows that it arrived whole.
bool endsWithLineEnd(const QByteArray &body)
{
    return body.endsWith('\n') || body.endsWith('\r');
}

// Line 1 is the online file's own heading and line 3 is never taken: every other line of the
// results is judged as the results file's reader judges it.
bool wholeResultsFile(const QStringList &lines, const OnlineFileRules &rules)
{
    using namespace results;
    for (const KnockOutStage &stage : kKnockOutStages) {
        for (int i = 0; i < stage.members(); ++i) {
            if (!isScoreText(lines.value(stage.firstScoreLine + i - 1)))
                return false;
        }
    }
    for (int g = 1; g <= kGroups; ++g) {
        for (int k = 0; k < kMatchesPerGroup; ++k) {
            if (!isScoreText(lines.value(matchLine(g, k, HomeGoals) - 1)) ||
                !isScoreText(lines.value(matchLine(g, k, AwayGoals) - 1)))
                return false;
        }
    }
    return !rules.linesNotOfTheirForm ||
           (rules.linesNotOfTheirForm(lines, 2, 2).isEmpty() &&
            rules.linesNotOfTheirForm(lines, 4, kFileLines).isEmpty());
}

} // namespace

QStringList splitReplyLines(const QString &body)
{
    QString text = body;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

int countReplyLines(const QString &body)
{
    if (body.isEmpty())
        return 0;
    const QStringList lines = splitReplyLines(body);
    return int(lines.size()) - (lines.constLast().isEmpty() ? 1 : 0);
}

OnlineResultsReading readOnlineResults(int status, const QByteArray &body,
                                       const OnlineFileRules &rules)
{
    OnlineResultsReading reading;
    reading.code = status;
    if (status != 200 || body.isEmpty() || !endsWithLineEnd(body))
        return reading;
    const QString text = QString::fromUtf8(body);
    const QStringList lines = splitReplyLines(text);
    // The kind tag as the maker writes it, in any letter case; a blank around it makes another
    // tag.
    if (!sameText(lineField(lines.value(0), 3), rules.docType) ||
        countReplyLines(text) < kOnlineMinimumLines || !wholeResultsFile(lines, rules))
        return reading;
    // A NUL, a tab or another control character in a line would be saved with it, and the file
    // read as damaged from then on.
    if (std::any_of(lines.cbegin(), lines.cend(),
                    [](const QString &line) { return holdsControlCharacter(line); }))
        return reading;
    reading.accepted = true;
    reading.lines.reserve(kOnlineLines);
    for (int i = 0; i < kOnlineLines; ++i)
        reading.lines << lines.value(i);
    return reading;
}

std::optional<int> compareVersions(const QString &a, const QString &b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    auto valid = [](const QStringList &parts) {
        return std::all_of(parts.cbegin(), parts.cend(), allDigits);
    };
    if (!valid(left) || !valid(right))
        return std::nullopt;
    const qsizetype count = std::max(left.size(), right.size());
    for (qsizetype i = 0; i < count; ++i) {
        // Long runs of digits compare by length first, so no part overflows.
        QString x = left.value(i, QStringLiteral("0"));
        QString y = right.value(i, QStringLiteral("0"));
        while (x.size() > 1 && x.front() == QLatin1Char('0'))
            x.remove(0, 1);
        while (y.size() > 1 && y.front() == QLatin1Char('0'))
            y.remove(0, 1);
        if (x.size() != y.size())
            return x.size() < y.size() ? -1 : 1;
        if (const int order = x.compare(y); order != 0)
            return order < 0 ? -1 : 1;
    }
    return 0;
}

bool isNewerVersion(const QString &current, const QString &offered)
{
    const std::optional<int> order = compareVersions(current, offered);
    return order && *order < 0;
}

QString newVersionMessage(const QString &messageTemplate, const QString &version,
                          const QString &address)
{
    QString message = messageTemplate;
    const QString versionMark = QStringLiteral(" *VERSIONNUMBER*");
    if (const qsizetype at = findText(message, versionMark); at >= 0)
        message.replace(at, versionMark.size(), version);
    const QString addressMark = QStringLiteral("*UPDATEURL*");
    if (const qsizetype at = findText(message, addressMark); at >= 0)
        message.replace(at, addressMark.size(), address);
    return message;
}

bool isSafeDownloadAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty() && url.userName().isEmpty() && url.password().isEmpty();
}

namespace {

bool inNetwork(quint32 address, quint32 network, int bits)
{
    const quint32 mask = bits == 0 ? 0 : ~quint32(0) << (32 - bits);
    return (address & mask) == network;
}

bool isLocalIPv4(quint32 address)
{
    return inNetwork(address, 0x00000000, 8) ||  // "this network", 0.0.0.0 among it
           inNetwork(address, 0x0A000000, 8) ||  // 10/8
           inNetwork(address, 0x7F000000, 8) ||  // loopback
           inNetwork(address, 0xA9FE0000, 16) || // link-local
           inNetwork(address, 0xAC100000, 12) || // 172.16/12
           inNetwork(address, 0xC0A80000, 16) || // 192.168/16
           inNetwork(address, 0xE0000000, 4) ||  // multicast
           address == 0xFFFFFFFF;                // broadcast
}

// The port a URL reaches, its scheme's default where it names none.
int effectivePort(const QUrl &url)
{
    return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443
                                                                                           : 80);
}

bool isOwnSite(const QUrl &url, const QString &ownSite)
{
    if (ownSite.isEmpty())
        return false;
    const QUrl site(ownSite, QUrl::StrictMode);
    return site.isValid() && !site.host().isEmpty() &&
           site.host().compare(url.host(), Qt::CaseInsensitive) == 0 &&
           effectivePort(site) == effectivePort(url);
}

} // namespace

bool isLocalHost(const QString &host)
{
    QString name = host.toLower();
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    if (name.isEmpty())
        return true;
    for (const char *local :
         {"localhost", "localhost.localdomain", "ip6-localhost", "ip6-loopback"}) {
        if (name == QLatin1String(local))
            return true;
    }
    if (name.endsWith(QLatin1String(".localhost")))
        return true;
    QHostAddress address;
    if (!address.setAddress(name)) {
        // Browsers read a name whose last label is a number as an IPv4 address.
        const QString last = name.section(QLatin1Char('.'), -1);
        const bool hex = last.startsWith(QLatin1String("0x"));
        const QStringView digits = QStringView(last).mid(hex ? 2 : 0);
        return (hex || !digits.isEmpty()) &&
               std::all_of(digits.cbegin(), digits.cend(), [hex](QChar c) {
                   return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                          (hex && c >= QLatin1Char('a') && c <= QLatin1Char('f'));
               });
    }
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4); // also an IPv4-mapped IPv6 address
    if (isIPv4)
        return isLocalIPv4(ipv4);
    if (address.isLoopback() || address.isLinkLocal() || address.isSiteLocal() ||
        address.isUniqueLocalUnicast() || address.isMulticast() ||
        address == QHostAddress(QHostAddress::AnyIPv6))
        return true;
    // The deprecated IPv4-compatible form ::a.b.c.d.
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    if (std::all_of(bytes.c, bytes.c + 12, [](quint8 b) { return b == 0; })) {
        const quint32 embedded = quint32(bytes[12]) << 24 | quint32(bytes[13]) << 16 |
                                 quint32(bytes[14]) << 8 | quint32(bytes[15]);
        return isLocalIPv4(embedded);
    }
    return false;
}

QString offeredDownloadAddress(const QString &address, const QString &ownSite)
{
    if (address.size() > kLongestOfferedField || !isSafeDownloadAddress(address))
        return {};
    const QByteArray encoded = QUrl(address, QUrl::StrictMode).toEncoded();
    const bool printable =
        std::all_of(encoded.cbegin(), encoded.cend(), [](char c) { return c > ' ' && c < 0x7f; });
    if (!printable || encoded.size() > kLongestOfferedField)
        return {};
    // Judged as the browser will get it.
    const QUrl offered = QUrl::fromEncoded(encoded, QUrl::StrictMode);
    if (isLocalHost(offered.host()) && !isOwnSite(offered, ownSite))
        return {};
    return QString::fromLatin1(encoded);
}
