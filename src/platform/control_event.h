// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The control events a window can wire; the handler is found by "<name>_<event>".
enum class Ev : std::uint16_t {
    Open = 1 << 0,
    Change = 1 << 1,
    TextChange = 1 << 2,
    KeyDown = 1 << 3,
    GotFocus = 1 << 4,
    MouseDown = 1 << 5,
    MouseUp = 1 << 6,
    Paint = 1 << 7,
    Action = 1 << 8,
    CompareRows = 1 << 9,
    CellTextPaint = 1 << 10,
    CellClick = 1 << 11,
    CellBackgroundPaint = 1 << 12,
};

inline constexpr Ev kAllEvents[] = {
    Ev::Open,
    Ev::Change,
    Ev::TextChange,
    Ev::KeyDown,
    Ev::GotFocus,
    Ev::MouseDown,
    Ev::MouseUp,
    Ev::Paint,
    Ev::Action,
    Ev::CompareRows,
    Ev::CellTextPaint,
    Ev::CellClick,
    Ev::CellBackgroundPaint,
};

// The event's name as it ends a handler's name ("KeyDown" in "Risultato_KeyDown").
QString eventName(Ev event);
// The event a handler's name ends with, after its last underscore.
std::optional<Ev> eventOfHandler(const QString &handlerName);
