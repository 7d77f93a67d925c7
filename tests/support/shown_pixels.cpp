// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shown_pixels.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace shownpixels {

QImage shown(QWidget *window)
{
    // Paints posted but not yet made are part of what the window shows next.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The window is grabbed from its own screen by window id, then converted to RGB32 so that its
    // pixels compare one for one with paintedAfresh's.
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage paintedAfresh(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString differences(const QImage &shown, const QImage &fresh)
{
    // Sizes are compared first because the loop below indexes both pictures by shown's width and
    // height.
    if (shown.size() != fresh.size()) {
        return QStringLiteral("shown %1x%2, painted afresh %3x%4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(fresh.width())
            .arg(fresh.height());
    }
    // differs starts as a null rectangle, and uniting with a null rectangle gives the other one,
    // so it grows into the bounding box: differing pixels at (2,3) and (5,4) give 2,3 4x2.
    QRect differs;
    int count = 0;
    for (int y = 0; y < shown.height(); ++y) {
        // Each RGB32 pixel is 32 bits, so a scan line reads as an array of QRgb.
        const auto *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(fresh.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if (a[x] != b[x]) {
                differs |= QRect(x, y, 1, 1);
                ++count;
            }
        }
    }
    if (count == 0)
        return {};
    return QStringLiteral("%1 pixels differ within %2,%3 %4x%5")
        .arg(count)
        .arg(differs.x())
        .arg(differs.y())
        .arg(differs.width())
        .arg(differs.height());
}

QString staleOnScreen(QWidget *window)
{
    QWidget *top = window->window();
    // Held in a variable so that shown, which processes pending events, runs before the fresh
    // paint; as two arguments of one call their order would be unspecified.
    const QImage onScreen = shown(top);
    return differences(onScreen, paintedAfresh(top));
}

} // namespace shownpixels
