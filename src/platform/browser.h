// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seam.h"

#include <QString>

// Opens an address in the user's web browser. The program passes the address and waits for
// nothing; tests put a fake in place that records the addresses.
class Browser : public Seam<Browser>
{
public:
    virtual ~Browser() = default;
    virtual void openUrl(const QString &address) = 0;
};

// The browser in use: the desktop's, unless a test installed another.
template <> Browser &Seam<Browser>::standard();
