// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "data/default_database.h"
#include "data/results_reading.h"
#include "online/online_results.h"
#include "support/results_2008.h"
#include "support/test_registry.h"

#include <QTest>
#include <QUrl>

namespace {

// The rules the update window reads by: the results file's own check of each line's form.
OnlineFileRules rules()
{
    // Checks how the update handles the online results file. This covers splitting and counting
    // the reply's lines, accepting or refusing a reply by its HTTP status, its header and each
    // line's form, comparing version strings, building the new-version prompt, and judging and
    // encoding the download address it offers. Bodies come from the 2008 results file, either
    // whole or through changedFile, which swaps or drops lines by their 1-based number. rules()
    // gives readOnlineResults the kind tag and a checker that applies the results file's own line
    // rules, so an accepted update is one the file reader also accepts. Accepted readings carry
    // kOnlineLines lines, refused ones carry none, and code repeats the status.
    static const ResultsFileRules results = [] {
        // The App is static as well, so it outlives the rules taken from it. Both are built on the
        // first call only, and every later call shares them. Event_Open runs before
        // resultsFileRules is asked for.
        static App names(QStringLiteral("EN"));
        names.Event_Open();
        return names.resultsFileRules();
    }();
    // The checker captures nothing, because results is a static local. It passes the line list and
    // the range first..last straight on to linesNotOfTheirForm.
    return {QStringLiteral("vantor2008onlinedb"),
            [](const QStringList &lines, int first, int last) {
                return linesNotOfTheirForm(lines, results, first, last);
            }};
}

// The 2008 file with some of its lines (1-based) replaced; a line given as nullptr goes.
QByteArray changedFile(const QList<QPair<int, const char *>> &changes)
{
    QStringList lines = results2008Lines();
    QList<int> dropped;
    for (const auto &[number, text] : changes) {
        if (text)
            lines[number - 1] = QString::fromUtf8(text);
        else
            dropped << number;
    }
    // Drops run from the highest number down, so removing one line does not move those still to
    // go; dropping 3 and 5 removes 5 first, then 3.
    std::sort(dropped.rbegin(), dropped.rend());
    for (int number : dropped)
        lines.removeAt(number - 1);
    // Lines are joined with LF and the body ends with LF. The whole file from results2008File ends
    // with CR LF instead, as its chopped rows show.
    return lines.join(QStringLiteral("\n")).toUtf8() + "\n";
}

} // namespace

// The online results file as the update reads it: split, counted, judged, and the version it
// offers.
class TestOnlineResults : public QObject
{
    Q_OBJECT

private slots:
    // Every CR, LF and CR LF ends a line, and a final line end leaves an empty last element.
    void split_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << "a\r\nb\r\nc" << QStringList{"a", "b", "c"};
        QTest::newRow("LF") << "a\nb\nc" << QStringList{"a", "b", "c"};
        QTest::newRow("CR") << "a\rb\rc" << QStringList{"a", "b", "c"};
        QTest::newRow("CR LF once, LF elsewhere: every end splits")
            << "a\r\nb\nc" << QStringList{"a", "b", "c"};
        // LF followed by CR is not one end: the CR makes a second end, with an empty line between
        // the two.
        QTest::newRow("LF CR is two ends") << "a\n\rb" << QStringList{"a", "", "b"};
        QTest::newRow("ends with a line end") << "a\nb\n" << QStringList{"a", "b", ""};
        QTest::newRow("no line end") << "abc" << QStringList{"abc"};
    }
    void split()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, lines);
        QCOMPARE(splitReplyLines(body), lines);
    }

    void count_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("count");
        // Counting differs from splitting. A final line end adds no line, so 'a\r\n' counts 1, but
        // an empty line before it does count, so 'a\n\n' gives 2.
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("one line without end") << "a" << 1;
        QTest::newRow("one line with end") << "a\r\n" << 1;
        QTest::newRow("a blank line at the end counts") << "a\n\n" << 2;
        QTest::newRow("three") << "a\rb\rc\r" << 3;
    }
    void count()
    {
        QFETCH(QString, body);
        QFETCH(int, count);
        QCOMPARE(countReplyLines(body), count);
    }

    // Each row gives a status, a body, whether the body is accepted and the expected code; in
    // every row the code repeats the status, even when the body is refused.
    void acceptance_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("code");
        const QByteArray whole = results2008File();
        QTest::newRow("the 2008 file") << 200 << whole << true << 200;
        // Any status other than 200 refuses even the sound file.
        QTest::newRow("not found") << 404 << whole << false << 404;
        QTest::newRow("redirect") << 302 << whole << false << 302;
        QTest::newRow("empty body") << 200 << QByteArray() << false << 200;
        // The header line holds '<->' fields: address, version and kind tag. The tag matches
        // without regard to letter case, but a blank on either side makes it a different tag.
        // Fields after the third are ignored, and fewer than three refuse the file.
        QTest::newRow("kind tag in other letter case")
            << 200 << changedFile({{1, "http://x/<->1.1<->VANTOR2008ONLINEDB"}}) << true << 200;
        // The maker's own tag, in any letter case; a blank makes it another.
        QTest::newRow("kind tag with a blank around it")
            << 200 << changedFile({{1, "http://x/<->1.1<-> vantor2008onlinedb "}}) << false << 200;
        QTest::newRow("kind tag with a blank after it")
            << 200 << changedFile({{1, "http://x/<->1.1<->vantor2008onlinedb "}}) << false << 200;
        QTest::newRow("kind tag with a blank before it")
            << 200 << changedFile({{1, "http://x/<->1.1<-> vantor2008onlinedb"}}) << false << 200;

        QTest::newRow("a fourth header field")
            << 200 << changedFile({{1, "http://x/<->1.1<->vantor2008onlinedb<->more"}}) << true
            << 200;
        QTest::newRow("other kind tag")
            << 200 << changedFile({{1, "http://x/<->1.1<->somethingelse"}}) << false << 200;
        QTest::newRow("two header fields")
            << 200 << changedFile({{1, "http://x/<->1.1"}}) << false << 200;
        QTest::newRow("an HTML page")
            << 200 << QByteArray("<html><body>moved</body></html>") << false << 200;
        QTest::newRow("cut in the middle") << 200 << whole.left(whole.size() / 2) << false << 200;
        QTest::newRow("164 lines") << 200 << changedFile({{165, nullptr}}) << false << 200;
        QTest::newRow("empty home team") << 200 << changedFile({{6, ""}}) << false << 200;
        QTest::newRow("empty away team of the last match")
            << 200 << changedFile({{124 + 1, ""}}) << false << 200;
        // A kick-off line reads as day name, day, month, year, 'Time', then hours and two-digit
        // minutes after a comma, then the venue. Hour 24, minute 60, one-digit minutes or an
        // unknown month refuse it, and 23,59 is the last time accepted.
        QTest::newRow("kick-off line that does not read")
            << 200 << changedFile({{36, "Sunday June 8 - 18:00 - Vienna"}}) << false << 200;
        QTest::newRow("kick-off in an unknown month")
            << 200 << changedFile({{36, "Sunday 8 Juin 2008 - Time 18,00 - Vienna"}}) << false
            << 200;
        QTest::newRow("kick-off with one-digit minutes")
            << 200 << changedFile({{36, "Sunday 8 June 2008 - Time 18,0 - Vienna"}}) << false
            << 200;
        QTest::newRow("kick-off at hour 24")
            << 200 << changedFile({{36, "Sunday 8 June 2008 - Time 24,00 - Vienna"}}) << false
            << 200;
        QTest::newRow("kick-off at minute 60")
            << 200 << changedFile({{36, "Sunday 8 June 2008 - Time 18,60 - Vienna"}}) << false
            << 200;
        QTest::newRow("kick-off at the day's last minute")
            << 200 << changedFile({{36, "Sunday 8 June 2008 - Time 23,59 - Vienna"}}) << true
            << 200;
        // A score holds digits only, in group and knock-out lines alike; letters, a minus sign or
        // a leading blank refuse it.
        QTest::newRow("group score with letters")
            << 200 << changedFile({{8, "2a"}}) << false << 200;
        QTest::newRow("negative group score") << 200 << changedFile({{9, "-1"}}) << false << 200;
        QTest::newRow("knock-out score with a blank")
            << 200 << changedFile({{164, " 1"}}) << false << 200;
        QTest::newRow("last quarter-final score with letters")
            << 200 << changedFile({{157, "x"}}) << false << 200;
        QTest::newRow("last semi-final score with letters")
            << 200 << changedFile({{162, "x"}}) << false << 200;
        QTest::newRow("last final score with letters")
            << 200 << changedFile({{165, "x"}}) << false << 200;
        // Every label where the layout has it: a file whose labels stand elsewhere or read
        // otherwise is not a results file of this program.
        QTest::newRow("the settings' label on line 2 reads otherwise")
            << 200 << changedFile({{2, "Active groups:"}}) << false << 200;
        QTest::newRow("group A's label on line 4 reads otherwise")
            << 200 << changedFile({{4, "GroupB:"}}) << false << 200;
        QTest::newRow("the standings' label missing from line 128")
            << 200 << changedFile({{128, "STANDINGS"}}) << false << 200;
        QTest::newRow("the final's label missing from line 163")
            << 200 << changedFile({{163, ""}}) << false << 200;
        // Labels match without regard to letter case, so 'ACTIVE GROUP:' and 'groupa:' pass where
        // 'Active groups:' and 'GroupB:' fail on the same lines.
        QTest::newRow("labels in other letters")
            << 200 << changedFile({{2, "ACTIVE GROUP:"}, {4, "groupa:"}}) << true << 200;
        // An empty score stands for a match still to be played and passes, in the groups and in
        // the final alike.
        QTest::newRow("empty scores are matches to come")
            << 200 << changedFile({{8, ""}, {9, ""}, {164, ""}, {165, ""}}) << true << 200;
        // Lines after 165 are carried along without being judged against the layout; acceptedLines
        // shows where they land.
        QTest::newRow("lines past 165 are carried") << 200 << whole + "extra 166\r\nextra 167\r\n"
                                                    << true << 200;
        // Cut inside its last line: the final's away score 42 arrives as 4.
        QTest::newRow("cut inside the last line")
            << 200 << changedFile({{165, "42"}}).chopped(2) << false << 200;
        // The last line has to end with CR or LF to show the body was not cut. Removing the final
        // CR LF refuses the body. Removing only the LF leaves a CR and passes, and the LF-ended
        // body from changedFile passes as well.
        QTest::newRow("last line without its line end") << 200 << whole.chopped(2) << false << 200;
        QTest::newRow("last line ends with CR") << 200 << whole.chopped(1) << true << 200;
        QTest::newRow("last line ends with LF") << 200 << changedFile({{165, "42"}}) << true << 200;
        // Scores the statistics cannot count with would be shown but counted and saved as 0.
        QTest::newRow("largest countable group score")
            << 200 << changedFile({{8, "10000000"}}) << true << 200;
        // 10000000 is the largest score taken and one more refuses it; a number longer than any
        // integer type is refused too.
        QTest::newRow("group score above the countable")
            << 200 << changedFile({{8, "10000001"}}) << false << 200;
        QTest::newRow("knock-out score above the countable")
            << 200 << changedFile({{165, "99999999999999999999999"}}) << false << 200;
        // Leading zeros do not count against the limit: twelve digits whose value is 3 pass.
        QTest::newRow("zeros before a countable score")
            << 200 << changedFile({{164, "000000000003"}}) << true << 200;
        // A control character in any line would be saved, and the file read as damaged.
        QTest::newRow("NUL in a team name")
            << 200
            << changedFile({{6, "Switz"}}).replace("Switz\n", QByteArray("Switz\0rland\n", 13))
            << false << 200;
        QTest::newRow("tab in a kick-off line")
            << 200 << changedFile({{5, "Saturday 7 June 2008 - Time 18,00 - Basel\t"}}) << false
            << 200;
        QTest::newRow("escape in a label")
            << 200 << changedFile({{2, "Active\x1b group:"}}) << false << 200;
        // The NUL is written by replacing bytes after changedFile, because a C string handed to
        // changedFile ends at its first NUL.
        QTest::newRow("NUL in the settings line, never taken")
            << 200 << changedFile({{3, "1<->0<->x"}}).replace("1<->0<->x", QByteArray("1\0", 2))
            << false << 200;
        QTest::newRow("unit separator in a line carried along")
            << 200 << results2008File() + "extra\x1f\r\n"
            << false << 200;
        // DEL lies outside the refused control characters, so a carried line holding it is
        // accepted.
        QTest::newRow("DEL is no control of that kind")
            << 200 << results2008File() + "extra\x7f\r\n"
            << true << 200;
    }
    void acceptance()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        QFETCH(int, code);
        const OnlineResultsReading reading = readOnlineResults(status, body, rules());
        QCOMPARE(reading.accepted, accepted);
        QCOMPARE(reading.code, code);
        // A refused reading has no lines at all, while an accepted one holds exactly kOnlineLines.
        QCOMPARE(reading.lines.size(), accepted ? kOnlineLines : 0);
    }

    // Each line is judged as the results file's reader judges it, so that what an update shows
    // and saves is read as it was at the next start: labels in their places, teams the flags
    // know, a group's own teams or the undetermined text as its places.
    void linesOfTheirForms_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the 2008 file") << results2008File() << true;
        QTest::newRow("a label in other letter case")
            << changedFile({{149, "QUARTER FINALS RESULTS:"}}) << true;
        QTest::newRow("a blank after a label") << changedFile({{128, "CLASSIFICATION "}}) << true;
        QTest::newRow("blanks around a group label") << changedFile({{35, "  GroupB: "}}) << true;
        QTest::newRow("a line inserted before line 2")
            << changedFile({{2, "a note\nActive group:"}}) << false;
        QTest::newRow("another label on line 128") << changedFile({{128, "STANDINGS"}}) << false;
        QTest::newRow("group B's label missing") << changedFile({{35, ""}}) << false;
        QTest::newRow("the final's label elsewhere") << changedFile({{163, "Final:"}}) << false;
        // A team line must name a team the flags know, in any letter case, and it must be that
        // very match's team; a known team from another match is refused.
        QTest::newRow("a team the flags do not know") << changedFile({{7, "Czech Rep."}}) << false;
        QTest::newRow("an empty team") << changedFile({{6, ""}}) << false;
        QTest::newRow("another match's team") << changedFile({{6, "Portugal"}}) << false;
        QTest::newRow("a team in other letter case") << changedFile({{6, "SWITZERLAND"}}) << true;
        QTest::newRow("another match's kick-off")
            << changedFile({{36, "Saturday 7 June 2008 - Time 18,00 - Basel"}}) << false;
        // A standings place holds a team of its own group or '(not fixed)' in any letter case; an
        // unknown name or a team from another group refuses it.
        QTest::newRow("a place of no team") << changedFile({{130, "TBD"}}) << false;
        QTest::newRow("a place of another group's team")
            << changedFile({{130, "Germany"}}) << false;
        QTest::newRow("a place not fixed") << changedFile({{130, "(not fixed)"}}) << true;
        QTest::newRow("a place not fixed, in capitals")
            << changedFile({{130, "(NOT FIXED)"}}) << true;
        // The settings line is not judged by form; only the control-character rows of acceptance
        // reach it.
        QTest::newRow("the settings line is never looked at")
            << changedFile({{3, "a note"}}) << true;
    }
    void linesOfTheirForms()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        // The status is always 200 here, so every refusal comes from the lines themselves.
        QCOMPARE(readOnlineResults(200, body, rules()).accepted, accepted);
    }

    // What an accepted file gives, line by line.
    void acceptedLines()
    {
        // One extra line follows the 165 lines of the file.
        const QByteArray body = results2008File() + "extra 166\r\n";
        const OnlineResultsReading reading = readOnlineResults(200, body, rules());
        QVERIFY(reading.accepted);
        // 329 lines: the file's 165, the carried extra line, and empty strings after it; line ends
        // are not kept in the lines.
        QCOMPARE(reading.lines.size(), 329);
        QCOMPARE(
            reading.lines[0],
            QStringLiteral(
                "https://www.vantor2008.org/vantor2008/download.html<->1.2<->vantor2008onlinedb"));
        QCOMPARE(reading.lines[4], QStringLiteral("Saturday 7 June 2008 - Time 18,00 - Basel"));
        QCOMPARE(reading.lines[164], QStringLiteral("1"));
        QCOMPARE(reading.lines[165], QStringLiteral("extra 166"));
        // Places past what the body holds compare equal to an empty QString.
        QCOMPARE(reading.lines[166], QString());
        QCOMPARE(reading.lines[328], QString());
    }

    // Versions compare part by part as numbers, so 1.10 comes after both 1.2 and 1.9. A missing
    // part counts as 0, so 1.1.0 equals 1.1 while 1.1.1 is newer.
    void versions_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<bool>("newer");
        QTest::newRow("same") << "1.1"
                              << "1.1" << false;
        QTest::newRow("1.2") << "1.1"
                             << "1.2" << true;
        QTest::newRow("1.10 is after 1.2") << "1.2"
                                           << "1.10" << true;
        QTest::newRow("1.10 after 1.1") << "1.1"
                                        << "1.10" << true;
        QTest::newRow("1.1.1") << "1.1"
                               << "1.1.1" << true;
        QTest::newRow("1.0.9 is older") << "1.1"
                                        << "1.0.9" << false;
        QTest::newRow("2") << "1.1"
                           << "2" << true;
        // Leading zeros are dropped: 1.01 is 1.1 and so not newer, while 1.02 is 1.2 and so newer.
        QTest::newRow("leading zero: 1.01 is 1.1") << "1.1"
                                                   << "1.01" << false;
        QTest::newRow("leading zero: 1.02 is 1.2") << "1.1"
                                                   << "1.02" << true;
        QTest::newRow("1.10 is not before 1.9") << "1.10"
                                                << "1.9" << false;
        QTest::newRow("trailing zero part") << "1.1"
                                            << "1.1.0" << false;
        // An offered version that is empty, holds letters, carries a suffix or has an empty part
        // is never taken as newer.
        QTest::newRow("empty") << "1.1"
                               << "" << false;
        QTest::newRow("letters") << "1.1"
                                 << "v2" << false;
        QTest::newRow("beta suffix") << "1.1"
                                     << "1.2beta" << false;
        QTest::newRow("empty part") << "1.1"
                                    << "2..1" << false;
        // A part of twenty digits, too long for a 64-bit integer, still counts as larger than 1.
        QTest::newRow("many digits") << "1.1"
                                     << "1.99999999999999999999" << true;
    }
    void versions()
    {
        QFETCH(QString, current);
        QFETCH(QString, offered);
        QFETCH(bool, newer);
        QCOMPARE(isNewerVersion(current, offered), newer);
    }

    void prompt_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("EN") << "EN"
                            << "A new version (v1.2) of this application in available at: "
                               "https://example.org/get\r\rDo you want to download it?";
        QTest::newRow("IT") << "IT"
                            << "E' disponibile una nuova versione (v1.2) del programma "
                               "all'indirizzo: https://example.org/get\r\rVuoi scaricarlo ora?";
    }
    void prompt()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        // The message template comes from an App opened in the given language, and
        // newVersionMessage puts the version and address into it, as the two expected texts show.
        App a(language);
        a.Event_Open();
        QCOMPARE(newVersionMessage(a.MsgNewAppVersion, QStringLiteral("1.2"),
                                   QStringLiteral("https://example.org/get")),
                 expected);
    }

    void downloadAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("safe");
        // Only http and https addresses with a host and without a user name or password count;
        // file, javascript, relative and empty addresses do not.
        QTest::newRow("https") << "https://www.vantor2008.org/download.html" << true;
        QTest::newRow("http") << "http://www.vantor2008.org/" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "https:///path" << false;
        QTest::newRow("user name") << "https://www.bank.example@evil.example/" << false;
        QTest::newRow("password without user name")
            << "https://:secret@www.vantor2008.org/" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("relative") << "download.html" << false;
    }
    void downloadAddress()
    {
        QFETCH(QString, address);
        QFETCH(bool, safe);
        QCOMPARE(isSafeDownloadAddress(address), safe);
    }

    // The prompt shows the address as the browser gets it: what it shows is what opens.
    void offeredAddress_data()
    {
        // shown is the address as offeredDownloadAddress returns it, or empty when it is not
        // offered.
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "https://www.vantor2008.org/download.html"
                               << "https://www.vantor2008.org/download.html";
        // A host in other scripts comes back in its ASCII punycode form, and non-ASCII path
        // characters come back percent-encoded, so a look-alike letter or an invisible mark is
        // visible in the prompt.
        QTest::newRow("Cyrillic a in the host")
            << QStringLiteral("https://www.v\u0430ntor2008.org/download.html")
            << "https://www.xn--vntor2008-0yh.org/download.html";
        QTest::newRow("right-to-left mark in the path")
            << QStringLiteral("https://www.vantor2008.org/\u202Elmth.exe")
            << "https://www.vantor2008.org/%E2%80%AElmth.exe";
        QTest::newRow("invisible space in the path")
            << QStringLiteral("https://www.vantor2008.org/down\u200Bload.html")
            << "https://www.vantor2008.org/down%E2%80%8Bload.html";
        // In the host, a direction mark is not encoded; the row expects nothing to be offered.
        QTest::newRow("right-to-left mark in the host")
            << QStringLiteral("https://www.\u202Egro.8002rotnav/") << "";
        QTest::newRow("longest") << "https://www.vantor2008.org/" + QString(273, QLatin1Char('x'))
                                 << "https://www.vantor2008.org/" + QString(273, QLatin1Char('x'));
        QTest::newRow("one character longer")
            << "https://www.vantor2008.org/" + QString(274, QLatin1Char('x')) << "";
        // The limit applies to the encoded form: each è becomes %C3%A8, six characters, so 100 of
        // them push the address to 627 characters.
        QTest::newRow("short, but long once encoded")
            << "https://www.vantor2008.org/" + QString(100, QChar(0x00E8)) << "";
        QTest::newRow("not an address to open") << "file:///etc/passwd"
                                                << "";
        // Nothing on this machine or its network is a download page from the internet.
        for (const char *local : {"http://127.0.0.1:9/",
                                  "http://[::1]:631/admin",
                                  "http://127.45.6.7/",
                                  "http://2130706433/",
                                  "http://0x7f.1/",
                                  "http://127.0.0.1./",
                                  "http://0.0.0.0/",
                                  "http://0/",
                                  "http://10.1.2.3/",
                                  "http://172.16.0.1/",
                                  "http://172.31.255.254/",
                                  "http://192.168.1.1/setup.cgi",
                                  "http://169.254.169.254/latest/meta-data/",
                                  "http://[fe80::1]/",
                                  "http://[fe80::1%25eth0]/",
                                  "http://[fc00::1]/",
                                  "http://[fd12:3456::1]/",
                                  "http://[fec0::1]/",
                                  "http://[::]/",
                                  "http://[::ffff:127.0.0.1]/",
                                  "http://[::ffff:c0a8:101]/",
                                  "http://[::10.0.0.1]/",
                                  "http://localhost/",
                                  "http://LOCALHOST.:8080/",
                                  "http://printer.localhost/",
                                  "http://localhost.localdomain/",
                                  "http://ip6-localhost/",
                                  "http://1.2.3.4.5/",
                                  "https://router.0x10/",
                                  "ftp://www.vantor2008.org/download.html"})
            QTest::newRow(local) << local << "";
        // Near the private ranges, yet on the internet.
        for (const char *open :
             {"http://172.32.0.1/", "http://172.15.255.255/", "http://192.169.0.1/",
              "http://[2001:db8::1]/", "http://[::ffff:8.8.8.8]/", "http://localhost.example.org/",
              "http://1password.com/"})
            QTest::newRow(open) << open << open;
    }
    void offeredAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, shown);
        const QString offered = offeredDownloadAddress(address);
        QCOMPARE(offered, shown);
        // An offered address has to come through a strict parse and re-encoding unchanged, so it
        // is already fully encoded.
        if (!offered.isEmpty())
            QCOMPARE(QString::fromLatin1(QUrl(offered, QUrl::StrictMode).toEncoded()), offered);
    }
    // The build's own site may lie anywhere, on this machine too (the tests put it there): an
    // address on its host and port is offered; any other on a local host is not.
    void ownSiteExcepted_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("offered");
        QTest::newRow("own site on loopback")
            << "https://127.0.0.1:1/vantor2008/"
            << "https://127.0.0.1:1/vantor2008/download.html" << true;
        // A site given without a port matches an address carrying its scheme's default port, and
        // hosts compare regardless of letter case.
        QTest::newRow("own site, default port") << "http://localhost/vantor2008/"
                                                << "http://LOCALHOST:80/download.html" << true;
        QTest::newRow("own host, another port") << "https://127.0.0.1:1/vantor2008/"
                                                << "https://127.0.0.1:631/admin" << false;
        // Unwritten ports default per scheme, so the same host under http is a different port from
        // the https site and is refused.
        QTest::newRow("own host, another scheme's port")
            << "https://127.0.0.1/vantor2008/"
            << "http://127.0.0.1/download.html" << false;
        QTest::newRow("another local host") << "https://127.0.0.1:1/vantor2008/"
                                            << "https://[::1]:1/download.html" << false;
        // With no own site given, a loopback address is refused like any other local address.
        QTest::newRow("no own site") << ""
                                     << "https://127.0.0.1:1/download.html" << false;
        // Internet addresses are offered whatever the own site is.
        QTest::newRow("internet, any site") << "https://127.0.0.1:1/vantor2008/"
                                            << "https://www.vantor2008.org/download.html" << true;
    }
    void ownSiteExcepted()
    {
        QFETCH(QString, site);
        QFETCH(QString, address);
        QFETCH(bool, offered);
        // This call gives the own site as a second argument, whereas offeredAddress passes the
        // address alone.
        const QString shown = offeredDownloadAddress(address, site);
        QCOMPARE(!shown.isEmpty(), offered);
        if (offered)
            QCOMPARE(QUrl(shown).host(), QUrl(address).host().toLower());
    }
};

VANTOR_TEST(TestOnlineResults)
#include "test_online_results.moc"
