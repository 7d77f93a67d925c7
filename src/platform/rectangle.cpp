// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rectangle.h"

#include "device_pixels.h"

#include "event_widget.h"

#include <QPainter>

namespace {

class RectangleWidget : public EventWidget<QWidget>
{
public:
    explicit RectangleWidget(Rectangle &rectangle)
        : EventWidget<QWidget>(rectangle), m_rectangle(rectangle)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The widget draws nothing itself; the Rectangle paints with the widget's painter, so its
        // current colours and border apply.
        m_rectangle.paint(painter);
    }

private:
    Rectangle &m_rectangle;
};

} // namespace

Rectangle::Rectangle(QString name, int index) : Control(std::move(name), index)
{
    setWidget(new RectangleWidget(*this));
    nameWidget(*this, true);
}

bool Rectangle::supports(Ev event) const
{
    return event == Ev::Open || event == Ev::MouseDown || event == Ev::MouseUp;
}

void Rectangle::setFillColor(const QColor &colour)
{
    m_fill = colour;
    refresh();
}

void Rectangle::setBorderWidth(int width)
{
    m_borderWidth = width;
    refresh();
}

void Rectangle::setTopLeftColor(const QColor &colour)
{
    m_topLeft = colour;
    refresh();
}

void Rectangle::setBottomRightColor(const QColor &colour)
{
    m_bottomRight = colour;
    refresh();
}

void Rectangle::paint(QPainter &painter)
{
    const int w = width();
    const int h = height();
    // The border is clamped to the smaller side; for a 10 by 4 rectangle with border 6, b is 4 and
    // the bottom strip alone covers it.
    const int b = qMin(m_borderWidth, qMin(w, h));
    fillOnDevicePixels(painter, QRect(0, 0, w, h), m_fill);
    // A border of zero or less leaves only the fill.
    if (b <= 0)
        return;
    // Bottom and right run the full length first; top and left stop b short, so the top-right and
    // bottom-left corners take the bottom-right colour.
    fillOnDevicePixels(painter, QRect(0, h - b, w, b), m_bottomRight);
    fillOnDevicePixels(painter, QRect(w - b, 0, b, h), m_bottomRight);
    fillOnDevicePixels(painter, QRect(0, 0, w - b, b), m_topLeft);
    fillOnDevicePixels(painter, QRect(0, 0, b, h - b), m_topLeft);
}
