// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schedule_rows.h"

#include "kick_off_time.h"
#include "platform/text.h"

// Tests run in order: "ALL" selects every group match, "TEAM" those where either team is the
// filter text, a tag beginning with "GROUP" those of the group its last character names, and any
// other tag only when it is "STAGE-1".
bool groupMatchSelected(const QString &tag, const QString &filterText, int group,
                        const QString &home, const QString &away)
{
    if (sameText(tag, QStringLiteral("ALL")))
        return true;
    if (sameText(tag, QStringLiteral("TEAM")))
        return sameText(filterText, home) || sameText(filterText, away);
    if (sameText(tag.left(5), QStringLiteral("GROUP"))) {
        // Only the last character counts: "GROUP3" selects group 3, "GROUP12" group 2, and "GROUP"
        // alone, ending in a letter, selects nothing.
        const QChar last = tag.isEmpty() ? QChar() : tag.back();
        return last.isDigit() && last.digitValue() == group;
    }
    // A knock-out tag such as "SEMI" or "STAGE-2" therefore hides every group match.
    return sameText(tag, QStringLiteral("STAGE-1"));
}

bool knockOutMatchSelected(const QString &tag, const QString &filterText, const QString &stageTag,
                           const QString &first, const QString &second)
{
    if (sameText(tag, QStringLiteral("ALL")) || sameText(tag, QStringLiteral("STAGE-2")) ||
        sameText(tag, stageTag))
        return true;
    if (sameText(tag, QStringLiteral("TEAM")))
        return sameText(filterText, first) || sameText(filterText, second);
    // Group tags, "GROUP1" or "STAGE-1", hide every knock-out match.
    return false;
}

ScheduleRow scheduleRow(const ScheduleMatch &match, double timeZoneSeconds,
                        const std::function<int(const QString &)> &month)
{
    const QString city = citySuffix(match.kickOff);
    const QDateTime venue = match.knockOut ? parseKnockOutDateLabel(match.kickOff)
                                           : parseKickOffLine(match.kickOff, month);
    const QDateTime shifted = shiftedInstant(venue, timeZoneSeconds);

    // citySuffix gives " - Basel" for "Saturday 7 June 2008 - Time 18,00 - Basel" (two characters
    // past the comma in "18,00"); the cell drops the first " - ", leaving "Basel".
    QString cityCell = city;
    const qsizetype dash = cityCell.indexOf(QLatin1String(" - "));
    if (dash >= 0)
        cityCell.remove(dash, 3);

    // Cells in ScheduleRow's order: the sort key first, so sorting on column 0 sorts by the
    // shifted time.
    return {scheduleSortKey(shifted),
            scheduleDateTimeText(shifted),
            match.firstTeam,
            match.firstGoals,
            match.secondGoals,
            match.secondTeam,
            cityCell};
}
