// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <utility>

// A Qt widget that reports mouse, focus and key events to its control before (for keys and
// presses) or after (for focus, and after the press for a focus a click gave) its own handling.
template <class Base> class EventWidget : public Base
{
public:
    template <class... Args>
    explicit EventWidget(Control &control, Args &&...args)
        : Base(std::forward<Args>(args)...), m_control(control)
    {
    }

    // A value the wheel can change (a pop-up's row, a field's text) changes only when the
    // control has the focus: a turn of the wheel passing over it is not aimed at it.
    void setWheelNeedsFocus(bool needs) { m_wheelNeedsFocus = needs; }
    // Shows the focus however it came, also by a click: styles draw a control's focus frame
    // only after a focus change by the keyboard.
    void setFocusAlwaysShown(bool shown) { m_focusAlwaysShown = shown; }

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        if (m_wheelNeedsFocus && !this->hasFocus()) {
            event->ignore();
            return;
        }
        Base::wheelEvent(event);
    }
    bool event(QEvent *event) override
    {
        // Tab moves the focus before any key handler sees it: report it here first.
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                m_control.raiseKeyDown(Control::keyText(*key)))
                return true;
        }
        return Base::event(event);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!Control::isModifierKey(*event) && m_control.raiseKeyDown(Control::keyText(*event)))
            return;
        Base::keyPressEvent(event);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        const QPoint at = event->position().toPoint();
        if (m_control.raiseMouseDown(at.x(), at.y()))
            m_taken = true;
        else
            Base::mousePressEvent(event);
        raisePendingGotFocus();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const QPoint at = event->position().toPoint();
        const bool taken = std::exchange(m_taken, false);
        if (!taken)
            Base::mouseReleaseEvent(event);
        m_control.raiseMouseUp(at.x(), at.y());
    }
    void focusInEvent(QFocusEvent *event) override
    {
        if (m_focusAlwaysShown)
            this->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        Base::focusInEvent(event);
        if (event->reason() != Qt::MouseFocusReason) {
            m_control.raiseGotFocus();
            return;
        }
        // The click that gives the focus still has to place the caret, which would undo what
        // GotFocus selects: it comes after the press instead, or at the next turn of the loop
        // if no press reaches this widget.
        m_gotFocusPending = true;
        QTimer::singleShot(0, this, [this] { raisePendingGotFocus(); });
    }

    Control &m_control;

private:
    void raisePendingGotFocus()
    {
        if (std::exchange(m_gotFocusPending, false))
            m_control.raiseGotFocus();
    }

    bool m_taken = false;
    bool m_gotFocusPending = false;
    bool m_wheelNeedsFocus = false;
    bool m_focusAlwaysShown = false;
};
