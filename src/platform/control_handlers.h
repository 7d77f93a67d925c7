// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class Graphics;

// The handlers a window wires to one control. Each receives the event's arguments (the
// window's binding adds the control itself) and returns the event's result; an empty one
// leaves the platform's own behaviour.
struct ControlHandlers
{
    std::function<void()> open;
    std::function<void()> change;
    std::function<void()> textChange;
    std::function<bool(const QString &key)> keyDown; // true: the key is consumed
    std::function<void()> gotFocus;
    std::function<bool(int x, int y)> mouseDown; // true: the control takes the click over
    std::function<void(int x, int y)> mouseUp;
    std::function<void(Graphics &)> paint;
    std::function<void()> action;
    // true when the handler has set result (-1, 0, 1) for the two rows in that column.
    std::function<bool(int row1, int row2, int column, int &result)> compareRows;
    // true when the handler has drawn the cell's text itself.
    std::function<bool(Graphics &, int row, int column, int x, int y)> cellTextPaint;
    // true when the click is consumed.
    std::function<bool(int row, int column, int x, int y)> cellClick;
    // true when the handler has painted the background; rows past the last one included.
    std::function<bool(Graphics &, int row, int column)> cellBackgroundPaint;
};
