// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Field n (1-based) of a line whose fields are joined by "<->"; empty past the last field.
QString lineField(const QString &line, int n);

// A number as the results file writes it: point as separator, no exponent, no thousands
// separators, no fraction when whole ("0", "-5", "5.5").
QString decimalText(double value);

// What the settings line (line 3) holds.
struct SettingsLine
{
    int group = 0;
    double timeZoneSeconds = 0.0;
    QString proxyServer;
    QString proxyUserName;
    QString legacyPassword; // decoded fifth field; files of ours always leave it empty
};

SettingsLine parseSettingsLine(const QString &line);
QString buildSettingsLine(int group, double timeZoneSeconds, const QString &proxyServer,
                          const QString &proxyUserName);
