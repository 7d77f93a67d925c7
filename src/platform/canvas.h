#pragma once

#include "control.h"

#include <QImage>

// A drawing area: its backdrop picture at its top left, then what its Paint handler draws.
class Canvas : public Control
{
    Q_OBJECT

public:
    Canvas(QString name, int index = kNoIndex);

    Kind kind() const override { return Kind::Canvas; }
    bool supports(Ev event) const override;

    QImage backdrop() const { return m_backdrop; }
    void setBackdrop(const QImage &picture);
    bool acceptFocus() const;
    void setAcceptFocus(bool accept);
    bool eraseBackground() const { return m_erase; }
    void setEraseBackground(bool erase) { m_erase = erase; }

    // A canvas that is a button: it takes the focus from the Tab key (not from a click, so the
    // mouse works as before), shows it, and Space or Enter press it as a click in its middle.
    bool pressable() const { return m_pressable; }
    void setPressable(bool pressable);
    void press();

    void paint(QPainter &painter);

private:
    QImage m_backdrop;
    bool m_erase = true;
    bool m_pressable = false;
};
