// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

class QWidget;

// What a window shows against what it would show painted whole afresh. On the offscreen
// platform the screen's picture of a window is its backing store: what the paints so far left
// there. A fresh paint renders every widget of the window into a picture of its own, with
// none of the backing store's pixels and past the drawing caches that keep only what was
// drawn onto the window itself.
namespace shownpixels {

// The window's backing store, as the screen shows it.
QImage shown(QWidget *window);
// The window painted whole, now, into a picture of its own.
QImage paintedAfresh(QWidget *window);
// Empty when the two pictures agree to the pixel; else where they differ, for a message.
QString differences(const QImage &shown, const QImage &fresh);
// Both of the above at once, for the window's top-level: empty when the screen shows what a
// whole fresh paint shows.
QString staleOnScreen(QWidget *window);

} // namespace shownpixels
