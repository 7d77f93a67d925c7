// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/browser.h"

#include <QStringList>

// Records the addresses the program opens, in place of the desktop's browser while it lives.
struct FakeBrowser : Browser
{
    QStringList opened;

    FakeBrowser() { Browser::install(this); }
    ~FakeBrowser() override { Browser::install(nullptr); }
    void openUrl(const QString &address) override { opened << address; }
};
