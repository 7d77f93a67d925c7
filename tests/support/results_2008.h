// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QStringList>

// The online results file of the English build with the final results of June 2008: every
// group score, the four group tables, and the knock-out scores as the program stores them.
// The program knows no penalty shoot-out, so a knock-out match decided by one holds the score
// after extra time plus the shoot-out's goals (Croatia-Turkey 1-1, 1-3 on penalties: 2-4).
// Its header offers version 1.2; its settings line (line 3) names another group, time zone and
// proxy, which an update must never take. Lines end with CR LF, 165 of them.
QByteArray results2008File();

// Lines 1 to 165 of that file.
QStringList results2008Lines();
