// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"
#include "control_event.h"
#include "graphics.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <type_traits>

// Only a reference to it is needed here; bind casts it to the handler's own window class W.
class Window;

// Installs one handler of a window on one control for one event; false when the handler
// does not fit (another kind of control, or arguments of another event).
using HandlerBinder = std::function<bool(Window &, Control &, Ev)>;

// A window class's handlers by name ("Risultato_KeyDown"), each able to wire itself to a
// control: the window's member function then receives the control and the event's arguments.
class HandlerTable
{
public:
    // One entry of the initializer list: the same name and binder pair that add takes.
    struct Row
    {
        QString name;
        HandlerBinder binder;
    };

    HandlerTable() = default;
    // Rows go through add in order, so a name given twice keeps the binder of its last row.
    HandlerTable(std::initializer_list<Row> rows)
    {
        for (const Row &row : rows)
            add(row.name, row.binder);
    }

    // QHash::insert replaces any binder already under this name.
    void add(const QString &name, HandlerBinder binder) { m_binders.insert(name, binder); }
    // Points into the hash, or is nullptr when no handler has this name; a later add may move the
    // hash's contents, so the pointer should not be kept across it.
    const HandlerBinder *find(const QString &name) const
    {
        auto it = m_binders.constFind(name);
        return it == m_binders.cend() ? nullptr : &it.value();
    }
    // In the hash's order, not the order of the rows.
    QStringList names() const { return m_binders.keys(); }
    qsizetype size() const { return m_binders.size(); }

    // All four types are deduced from the member pointer: C is the control the handler takes
    // first, R and A its return type and the event's arguments after it.
    template <class W, class R, class C, class... A>
    static HandlerBinder bind(R (W::*handler)(C &, A...));

private:
    QHash<QString, HandlerBinder> m_binders;
};

// A row of window class W's handler table: its member handler under the name the designs use.
#define VANTOR_HANDLER(W, handler)                                                                 \
    HandlerTable::Row                                                                              \
    {                                                                                              \
        QStringLiteral(#handler), HandlerTable::bind(&W::handler)                                  \
    }

template <class W, class R, class C, class... A>
HandlerBinder HandlerTable::bind(R (W::*handler)(C &, A...))
{
    // Only the member pointer is captured, so one binder can wire any window of class W to any
    // control of type C.
    return [handler](Window &window, Control &control, Ev event) -> bool {
        auto *target = dynamic_cast<C *>(&control);
        auto *owner = dynamic_cast<W *>(&window);
        // A control that is not a C, a window that is not a W, or an event the control does not
        // support leaves the control's handlers as they were.
        if (!target || !owner || !control.supports(event))
            return false;
        // Each branch assigns one field here, replacing whatever handler that event had before.
        ControlHandlers &wired = control.handlers();
        using Signature = R(A...);
        // Five events share this shape, so here the event picks the field; any other event is
        // refused.
        if constexpr (std::is_same_v<Signature, void()>) {
            // Window and control are held by pointer: the closure is only good while both exist.
            auto call = [owner, target, handler] { (owner->*handler)(*target); };
            switch (event) {
            case Ev::Open:
                wired.open = call;
                return true;
            case Ev::Change:
                wired.change = call;
                return true;
            case Ev::TextChange:
                wired.textChange = call;
                return true;
            case Ev::GotFocus:
                wired.gotFocus = call;
                return true;
            case Ev::Action:
                wired.action = call;
                return true;
            default:
                return false;
            }
        } else if constexpr (std::is_same_v<Signature, bool(const QString &)>) {
            if (event != Ev::KeyDown)
                return false;
            wired.keyDown = [owner, target, handler](const QString &key) {
                return (owner->*handler)(*target, key);
            };
            return true;
        } else if constexpr (std::is_same_v<Signature, bool(int, int)>) {
            if (event != Ev::MouseDown)
                return false;
            wired.mouseDown = [owner, target, handler](int x, int y) {
                return (owner->*handler)(*target, x, y);
            };
            return true;
        } else if constexpr (std::is_same_v<Signature, void(int, int)>) {
            if (event != Ev::MouseUp)
                return false;
            wired.mouseUp = [owner, target, handler](int x, int y) {
                (owner->*handler)(*target, x, y);
            };
            return true;
        } else if constexpr (std::is_same_v<Signature, void(Graphics &)>) {
            if (event != Ev::Paint)
                return false;
            wired.paint = [owner, target, handler](Graphics &g) { (owner->*handler)(*target, g); };
            return true;
        } else if constexpr (std::is_same_v<Signature, bool(int, int, int, int &)>) {
            if (event != Ev::CompareRows)
                return false;
            wired.compareRows = [owner, target, handler](int a, int b, int column, int &result) {
                return (owner->*handler)(*target, a, b, column, result);
            };
            return true;
        } else if constexpr (std::is_same_v<Signature, bool(Graphics &, int, int, int, int)>) {
            if (event != Ev::CellTextPaint)
                return false;
            wired.cellTextPaint = [owner, target, handler](Graphics &g, int row, int column, int x,
                                                           int y) {
                return (owner->*handler)(*target, g, row, column, x, y);
            };
            return true;
        } else if constexpr (std::is_same_v<Signature, bool(int, int, int, int)>) {
            if (event != Ev::CellClick)
                return false;
            wired.cellClick = [owner, target, handler](int row, int column, int x, int y) {
                return (owner->*handler)(*target, row, column, x, y);
            };
            return true;
        } else if constexpr (std::is_same_v<Signature, bool(Graphics &, int, int)>) {
            if (event != Ev::CellBackgroundPaint)
                return false;
            wired.cellBackgroundPaint = [owner, target, handler](Graphics &g, int row, int column) {
                return (owner->*handler)(*target, g, row, column);
            };
            return true;
        } else {
            // The condition depends on Signature, so it fails only when this branch is
            // instantiated: a handler whose arguments fit no event stops the build.
            static_assert(sizeof(Signature *) == 0, "no control event has these arguments");
        }
    };
}
