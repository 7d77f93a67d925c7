// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The stored form of the goals typed into a score field: empty for an empty field (not played
// yet), otherwise the decimal text of the absolute value of the number the field begins with,
// 0 when it begins with none ("07" "7", "-2" "2", "a" "0").
QString scoreText(const QString &field);

// What a score field stores into its line: the line as it stands while the field still shows
// it, so that a stored text the count cannot take ("12345678", "2-1") is kept as it was;
// otherwise scoreText of the field.
QString storedScore(const QString &field, const QString &line);

// The row of a place pop-up to select for a stored place: the first row equal to it, or
// row 0, the undetermined team, when none is.
int placeRow(const QStringList &rows, const QString &storedPlace);
