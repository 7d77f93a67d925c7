// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <functional>

// The schedule list's rows as values: which matches a filter selects, and the seven cells of
// one match's row. The window reads the sources and fills the list.

// Cells: 0 sort key, 1 date and time, 2 first team, 3 and 4 goals, 5 second team, 6 city.
using ScheduleRow = std::array<QString, 7>;

struct ScheduleMatch
{
    QString firstTeam;
    QString secondTeam;
    QString firstGoals;
    QString secondGoals;
    QString kickOff;       // a kick-off line (group match) or a knock-out date label
    bool knockOut = false; // how kickOff reads
};

// Group match of group 1..4 with its home and away team.
bool groupMatchSelected(const QString &tag, const QString &filterText, int group,
                        const QString &home, const QString &away);

// Knock-out match of the stage whose tag is "QUATER", "SEMI" or "FINAL".
bool knockOutMatchSelected(const QString &tag, const QString &filterText, const QString &stageTag,
                           const QString &first, const QString &second);

ScheduleRow scheduleRow(const ScheduleMatch &match, double timeZoneSeconds,
                        const std::function<int(const QString &)> &month);
