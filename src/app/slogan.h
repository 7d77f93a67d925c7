// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The donation slogan of the splash and About windows for a random number r from 0 up to but
// excluding 1: up to 0.4 the first, up to 0.7 the second, above it the third (each threshold
// belongs to the lower range). Italian for "IT", English for "EN"; designText for any other.
QString sloganText(double r, const QString &language, const QString &designText);

// Draws the random number and gives the slogan for the program's language.
QString drawSlogan(const QString &designText);
