// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "server_addresses.h"

#include "build_constants.h"

QString ServerAddresses::webSite() const
{
    // Each call builds a new string from the build's constant, read as Latin-1.
    return QString::fromLatin1(buildconstants::kWebSiteURL);
}

QString ServerAddresses::onlineResultsBase() const
{
    return QString::fromLatin1(buildconstants::kOnlineResultsBase);
}

QString ServerAddresses::timeZoneConverter() const
{
    return QString::fromLatin1(buildconstants::kTimeZoneConverterURL);
}

template <> ServerAddresses &Seam<ServerAddresses>::standard()
{
    // A function-local static: built once, on the first call, and the same object afterwards.
    static ServerAddresses built;
    return built;
}
