// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The addresses the program uses, in one place. Hosts are ours to choose; paths and queries
// are those the program's peers answer.
namespace buildconstants {

inline constexpr const char *kWebSiteURL = "https://www.vantor2008.org/vantor2008/";
inline constexpr const char *kOnlineResultsBase =
    "https://www.vantor2008.org/vantor2008/onlineupdate/db_vantor2008_";
inline constexpr const char *kTimeZoneConverterURL =
    "https://www.timezoneconverter.com/cgi-bin/"
    "tzc.tzc?now=1&tozone=Europe/Zurich&zone=*TIMEZONEAREANAME*";
// The account that receives donations stands here URL-encoded; this one is a placeholder.
inline constexpr const char *kDonationAccount = "donations%40vantor2008.org";
inline constexpr const char *kDonationBase = "https://www.paypal.com/cgi-bin/webscr";

// The credit line of the splash and About windows: the author and a contact address.
inline constexpr const char *kCreditLine = "\xC2\xA9 2008 OSMA Software - info@vantor2008.org";

} // namespace buildconstants
