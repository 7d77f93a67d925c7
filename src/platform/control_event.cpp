// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control_event.h"

// The spellings here must match the ends of handler names exactly, since eventOfHandler finds an
// event only by comparing against these strings.
QString eventName(Ev event)
{
    switch (event) {
    case Ev::Open:
        return QStringLiteral("Open");
    case Ev::Change:
        return QStringLiteral("Change");
    case Ev::TextChange:
        return QStringLiteral("TextChange");
    case Ev::KeyDown:
        return QStringLiteral("KeyDown");
    case Ev::GotFocus:
        return QStringLiteral("GotFocus");
    case Ev::MouseDown:
        return QStringLiteral("MouseDown");
    case Ev::MouseUp:
        return QStringLiteral("MouseUp");
    case Ev::Paint:
        return QStringLiteral("Paint");
    case Ev::Action:
        return QStringLiteral("Action");
    case Ev::CompareRows:
        return QStringLiteral("CompareRows");
    case Ev::CellTextPaint:
        return QStringLiteral("CellTextPaint");
    case Ev::CellClick:
        return QStringLiteral("CellClick");
    case Ev::CellBackgroundPaint:
        return QStringLiteral("CellBackgroundPaint");
    }
    // A value that is none of the enumerators, such as two bits together, falls out of the switch
    // and gets an empty string, which no handler suffix matches.
    return {};
}

std::optional<Ev> eventOfHandler(const QString &handlerName)
{
    // Only the last underscore counts, so "Score_Total_KeyDown" still yields "KeyDown"; a name
    // with no underscore gives nullopt.
    const qsizetype at = handlerName.lastIndexOf(QLatin1Char('_'));
    if (at < 0)
        return std::nullopt;
    const QString suffix = handlerName.mid(at + 1);
    // This is a case-sensitive search over every event in kAllEvents, so "Foo_keydown" or "Foo_"
    // finds nothing.
    for (Ev event : kAllEvents) {
        if (suffix == eventName(event))
            return event;
    }
    return std::nullopt;
}
