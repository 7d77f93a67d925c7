// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "line.h"

#include "device_pixels.h"

#include <QPainter>

namespace {

// Draws a straight segment for a Line control through a child widget that lets clicks pass to
// whatever lies beneath it. The setters store the end points, thickness or colour, and place()
// sets the control's bounds to the box spanning both points plus the thickness. The widget's paint
// then calls back into Line::paint, which draws relative to that box's top-left corner.
class LineWidget : public QWidget
{
public:
    explicit LineWidget(Line &line) : m_line(line)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        m_line.paint(painter);
    }

private:
    Line &m_line;
};

} // namespace

Line::Line(QString name, int index) : Control(std::move(name), index)
{
    setWidget(new LineWidget(*this));
    nameWidget(*this, true);
}

void Line::setPoints(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    place();
}

void Line::setBorderWidth(int thickness)
{
    // A thickness of 0 or less is drawn as 1.
    m_thickness = qMax(1, thickness);
    place();
}

void Line::setLineColor(const QColor &colour)
{
    m_colour = colour;
    refresh();
}

void Line::place()
{
    // The box starts at the smaller coordinate of each axis and grows by the thickness: (10,5) to
    // (40,5) at thickness 3 gives a box at (10,5), 33 wide and 3 high.
    Control::setBounds(qMin(m_x1, m_x2), qMin(m_y1, m_y2), qAbs(m_x2 - m_x1) + m_thickness,
                       qAbs(m_y2 - m_y1) + m_thickness);
    refresh();
}

void Line::paint(QPainter &painter)
{
    const int left = qMin(m_x1, m_x2);
    const int top = qMin(m_y1, m_y2);
    if (m_x1 == m_x2 || m_y1 == m_y2) {
        // Across or down: the thickness drawn from each point down and right, as the designs
        // place it, on whole device pixels.
        fillOnDevicePixels(
            painter, QRect(0, 0, qAbs(m_x2 - m_x1) + m_thickness, qAbs(m_y2 - m_y1) + m_thickness),
            m_colour);
        return;
    }
    if (m_thickness == 1) {
        // A pen of width 0 is Qt's cosmetic pen, one device pixel wide at any scale.
        painter.setPen(QPen(m_colour, 0));
        painter.drawLine(m_x1 - left, m_y1 - top, m_x2 - left, m_y2 - top);
        return;
    }
    // The centre line moves down and right by half the thickness, as the straight case lays its
    // thickness from each point: thickness 4 shifts both points by 2.
    const qreal half = m_thickness / 2.0;
    painter.setPen(QPen(m_colour, m_thickness, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(m_x1 - left + half, m_y1 - top + half),
                     QPointF(m_x2 - left + half, m_y2 - top + half));
}
