// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/seam.h"

#include <QString>

// The addresses of the servers the program talks to: the maker's site (also the download page
// that a new results file names), the online results file without its language ending, and
// the time-zone converter. The build's own, unless a test put others in place before App's
// Open event.
class ServerAddresses : public Seam<ServerAddresses>
{
public:
    virtual ~ServerAddresses() = default;
    virtual QString webSite() const;
    virtual QString onlineResultsBase() const;
    virtual QString timeZoneConverter() const;
};

// The build's addresses, unless a test installed others.
template <> ServerAddresses &Seam<ServerAddresses>::standard();
