#include "online_results.h"

#include "data/leading_number.h"
#include "data/results_layout.h"
#include "data/settings_line.h"
#include "platform/text.h"

#include <QUrl>

namespace {

bool allDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// Empty for a match to come, or digits of a number the statistics can count with: a larger one
// would be shown as served but counted and saved as 0.
bool isScore(const QString &text)
{
    if (text.isEmpty())
        return true;
    if (!allDigits(text))
        return false;
    QStringView digits(text);
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits = digits.mid(1);
    return digits.size() <= 8 && digits.toInt() <= kLargestCountable;
}

// A file cut inside its last line (a short Content-Length, or a connection closed early) still
// splits into lines; only the line end after the last one shows that it arrived whole.
bool endsWithLineEnd(const QByteArray &body)
{
    return body.endsWith('\n') || body.endsWith('\r');
}

int numberIn(const QString &text, int low, int high)
{
    if (!allDigits(text) || text.size() > 4)
        return -1;
    const int value = text.toInt();
    return value >= low && value <= high ? value : -1;
}

// "Saturday 7 June 2008 - Time 18,00 - Basel": the words the schedule and the labels read.
bool kickOffLineReads(const QString &line, const std::function<int(const QString &)> &monthOf)
{
    QString text = line;
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    const QStringList words = text.split(QLatin1Char(' '));
    if (words.size() < 8)
        return false;
    const int month = monthOf ? monthOf(words[2]) : -1;
    return numberIn(words[1], 1, 31) > 0 && month >= 1 && month <= 12 && words[3].size() == 4 &&
           numberIn(words[3], 1000, 9999) > 0 && numberIn(words[6], 0, 23) >= 0 &&
           words[7].size() == 2 && numberIn(words[7], 0, 59) >= 0;
}

// A line end is the only control character a results file holds: a NUL, a tab or another one
// in a line would be saved with it, and the file read as damaged from then on.
bool holdsControlCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 && c != QLatin1Char('\r') && c != QLatin1Char('\n');
    });
}

bool wholeResultsFile(const QStringList &lines, const OnlineFileRules &rules)
{
    auto line = [&](int n) { return lines.value(n - 1); };
    using namespace results;
    for (int g = 1; g <= kGroups; ++g) {
        for (int k = 0; k < kMatchesPerGroup; ++k) {
            if (!kickOffLineReads(line(matchLine(g, k)), rules.monthOf) ||
                line(matchLine(g, k, Home)).isEmpty() || line(matchLine(g, k, Away)).isEmpty() ||
                !isScore(line(matchLine(g, k, HomeGoals))) ||
                !isScore(line(matchLine(g, k, AwayGoals))))
                return false;
        }
    }
    for (const KnockOutStage &stage : kKnockOutStages) {
        for (int i = 0; i < stage.members(); ++i) {
            if (!isScore(line(stage.firstScoreLine + i)))
                return false;
        }
    }
    return true;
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
    if (!sameText(lineField(lines.value(0), 3), rules.docType) ||
        countReplyLines(text) < kOnlineMinimumLines || !wholeResultsFile(lines, rules))
        return reading;
    if (holdsControlCharacter(text) ||
        (rules.fixedLinesInPlace && !rules.fixedLinesInPlace(lines.mid(0, kOnlineMinimumLines))))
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

QString offeredDownloadAddress(const QString &address)
{
    if (address.size() > kLongestOfferedField || !isSafeDownloadAddress(address))
        return {};
    const QByteArray encoded = QUrl(address, QUrl::StrictMode).toEncoded();
    const bool printable = std::all_of(encoded.cbegin(), encoded.cend(),
                                       [](char c) { return c > ' ' && c < 0x7f; });
    if (!printable || encoded.size() > kLongestOfferedField)
        return {};
    return QString::fromLatin1(encoded);
}
