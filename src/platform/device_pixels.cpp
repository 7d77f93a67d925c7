// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "device_pixels.h"

#include <QPainter>
#include <QTransform>

void fillOnDevicePixels(QPainter &painter, const QRect &logical, const QColor &colour)
{
    // An empty rectangle returns here, so the one-pixel minimum below never turns nothing into a
    // visible dot.
    if (logical.isEmpty())
        return;
    const QTransform toDevice = painter.deviceTransform();
    bool invertible = false;
    const QTransform toLogical = toDevice.inverted(&invertible);
    // A singular or rotating transform cannot map a whole-pixel device rectangle back to an
    // upright logical one, so it gets a plain fill.
    if (!invertible || toDevice.isRotating()) {
        painter.fillRect(logical, colour);
        return;
    }
    const QRectF onDevice = toDevice.mapRect(QRectF(logical));
    const int left = qRound(onDevice.left());
    const int top = qRound(onDevice.top());
    // At scale 1.25, logical (0, 3, 10, 1) maps to device (0, 3.75, 12.5, 1.25), which rounds to
    // top 4, width 13 and height 1.
    const int width = qMax(1, qRound(onDevice.width()));
    const int height = qMax(1, qRound(onDevice.height()));
    // Mapped back, the whole device pixels are exactly what an aliased fill covers.
    painter.save();
    // With antialiasing off, the fill covers those device pixels with no blended edge; save and
    // restore put the hint back.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(toLogical.mapRect(QRectF(left, top, width, height)), colour);
    painter.restore();
}
