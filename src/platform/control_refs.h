// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Resolves, once, the controls a window's code works with into typed pointers. A name that
// finds no control of the asked kind is kept as a miss, so that creating the window reports
// it at once rather than a handler skipping it later.
class ControlRefs
{
public:
    explicit ControlRefs(const Window &window) : m_window(window) {}

    template <class T> void bind(T *&slot, const char *name, int index = kNoIndex)
    {
        Control *found = m_window.find(QString::fromLatin1(name), index);
        slot = dynamic_cast<T *>(found);
        if (!slot)
            m_misses << missText(name, index, found != nullptr);
    }

    // Members 0 to N - 1 of a set.
    template <class T, std::size_t N> void bind(std::array<T *, N> &set, const char *name)
    {
        for (std::size_t i = 0; i < N; ++i)
            bind(set[i], name, int(i));
    }

    // Members 0 to count - 1 of a set whose size a table gives.
    template <class T> void bind(std::vector<T *> &set, const char *name, int count)
    {
        set.assign(std::size_t(count), nullptr);
        for (int i = 0; i < count; ++i)
            bind(set[std::size_t(i)], name, i);
    }

    // "Name(3) not found", or "... is of another kind"; empty when every name resolved.
    const QStringList &misses() const { return m_misses; }
    // A control the code works with that the design lacks is a fault of the build itself:
    // stops the program at the window's creation, naming the window and every miss.
    void requireAll(const char *window) const;

private:
    static QString missText(const char *name, int index, bool otherKind);

    const Window &m_window;
    QStringList m_misses;
};
