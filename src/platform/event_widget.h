#pragma once

#include "control.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

// A Qt widget that reports mouse, focus and key events to its control before (for keys and
// presses) or after (for focus) its own handling.
template <class Base> class EventWidget : public Base
{
public:
    template <class... Args>
    explicit EventWidget(Control &control, Args &&...args)
        : Base(std::forward<Args>(args)...), m_control(control)
    {
    }

protected:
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
        if (m_control.raiseMouseDown(at.x(), at.y())) {
            m_taken = true;
            return;
        }
        Base::mousePressEvent(event);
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
        Base::focusInEvent(event);
        m_control.raiseGotFocus();
    }

    Control &m_control;

private:
    bool m_taken = false;
};
