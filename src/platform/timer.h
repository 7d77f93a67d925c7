// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

// A timer that fires once, period milliseconds after it was armed, and runs its action on the
// event loop. Arming it again restarts the count; disarming it before it fires cancels it.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(QObject *parent = nullptr);

    int period() const { return m_timer.interval(); }
    void setPeriod(int milliseconds) { m_timer.setInterval(milliseconds); }
    void setAction(std::function<void()> action) { m_action = std::move(action); }

    void arm() { m_timer.start(); }
    void disarm() { m_timer.stop(); }
    bool isArmed() const { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_action;
};
