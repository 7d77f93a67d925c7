// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// Fills a rectangle of the painter's logical coordinates on whole device pixels: its top left
// rounded to the nearest device pixel and each side at least one device pixel long. At a
// scale such as 1.25 a one-point rule would otherwise straddle two device rows and be lost
// to the widget's clip or smeared, so thin lines and borders would come and go with their
// position.
void fillOnDevicePixels(QPainter &painter, const QRect &logical, const QColor &colour);
