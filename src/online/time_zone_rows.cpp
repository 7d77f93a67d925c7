// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "time_zone_rows.h"

#include <QFile>

const QStringList &timeZoneRows()
{
    // The list is built once, on the first call, and every later call returns that same list.
    static const QStringList rows = [] {
        QStringList list;
        QFile file(QStringLiteral(":/time_zones/time_zones.txt"));
        // When the resource cannot be opened, the empty list is the one kept for the rest of the
        // run.
        if (!file.open(QIODevice::ReadOnly))
            return list;
        const QString text = QString::fromUtf8(file.readAll());
        // Skipping empty parts drops blank lines, including the one after a final newline.
        list = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return list;
    }();
    return rows;
}
