// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/results_layout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The online results file and the version it offers, as values: the update window only calls
// these and shows the outcome.
//
// The file is UTF-8 text; line 1 is "download page<->latest version<->kind tag", lines 2 to
// 165 are the results file's own lines (line 3, the settings, is never taken), and lines 166
// to 329 are carried along unread.

struct OnlineFileRules
{
    QString docType; // the kind tag field 3 of line 1 must hold
    // The lines among first to last (from 1) whose text is not of the form the results file's
    // reader wants at their places: a label's text, a kick-off, a team the flags know, a score,
    // a group's team or the undetermined text as a place. None: only the scores are looked at.
    std::function<QList<int>(const QStringList &lines, int first, int last)> linesNotOfTheirForm;
};

struct OnlineResultsReading
{
    bool accepted = false;
    // The code a refusal shows: the HTTP status, 200 for a whole reply that is not a results
    // file of ours.
    int code = 0;
    // Lines 1 to 329 of an accepted file, at index 0 to 328; a line the file lacks is empty.
    QStringList lines;
};

inline constexpr int kOnlineLines = 329;
inline constexpr int kOnlineMinimumLines = results::kFileLines;

// Accepts the body only when the status is 200 and it is a whole results file: ending with a
// line end, the kind tag, at least 165 lines, lines 2 and 4 to 165 each of the form the results
// file's reader wants at its place (so that the next start reads the saved file as it was
// shown), every score empty or digits of at most kLargestCountable, and no control character
// but the line ends.
OnlineResultsReading readOnlineResults(int status, const QByteArray &body,
                                       const OnlineFileRules &rules);

// The body's lines, with CR LF, LF and CR all taken as line ends; a body that ends with a line
// end has an empty last line, as every line past the end reads.
QStringList splitReplyLines(const QString &body);

// How many lines the file holds: a line end after the last line starts no further one.
int countReplyLines(const QString &body);

// Compares dot-separated versions by their numbers ("1.0.9" < "1.1" < "1.1.1" < "1.2" <
// "1.10" < "2"), missing parts counting as 0: below zero, zero or above zero as a is older,
// the same or newer. Nothing when either is not a version (empty, or a part not digits).
std::optional<int> compareVersions(const QString &a, const QString &b);
// True when offered is a version and a newer one than current.
bool isNewerVersion(const QString &current, const QString &offered);

// The new-version prompt: the template with " *VERSIONNUMBER*" and "*UPDATEURL*" replaced,
// each at its first occurrence.
QString newVersionMessage(const QString &messageTemplate, const QString &version,
                          const QString &address);

// An address the browser may be sent to: http or https, with a host, without a user name.
bool isSafeDownloadAddress(const QString &address);

// A host a download page from the internet cannot have: a name of this machine ("localhost"
// and its kin), or an address of this machine or of a private, link-local or unique-local
// network (also written as an IPv4-mapped IPv6 address), or a name ending in a number that is
// no address (a browser would read it as one).
bool isLocalHost(const QString &host);

// The longest version or download address that the new-version prompt shows: a longer one is
// no address of a download page, and laying it out would hold the window for seconds.
inline constexpr qsizetype kLongestOfferedField = 300;

// The download page as the browser will get it, and so as the prompt shows it: the host in its
// ASCII (punycode) form and every other character that is not printable ASCII percent-encoded,
// so that no look-alike letter, bidirectional mark or invisible character can show one address
// and open another. Empty when the address is not one to offer (isSafeDownloadAddress, and at
// most kLongestOfferedField characters, on no local host unless it is ownSite's host and port:
// the program's own site, wherever the build puts it).
QString offeredDownloadAddress(const QString &address, const QString &ownSite = {});
