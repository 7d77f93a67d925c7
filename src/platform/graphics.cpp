// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics.h"

#include <QPainter>

// A pixel-sized font keeps its pixel size; a point-sized one gives its point size, which font()
// later applies as a pixel size.
Graphics::Graphics(QPainter &painter, int width, int height, const QFont &font)
    : m_painter(painter), m_width(width), m_height(height), m_baseFont(font), m_bold(font.bold()),
      m_textSize(font.pixelSize() > 0 ? font.pixelSize() : font.pointSize())
{
}

QFont Graphics::font() const
{
    // The font is rebuilt at each call from the base font, so setBold and setTextSize take effect
    // at the next drawString; a size of 0 or less keeps the base font's own size.
    QFont f = m_baseFont;
    f.setBold(m_bold);
    if (m_textSize > 0)
        f.setPixelSize(m_textSize);
    return f;
}

void Graphics::fillRect(int x, int y, int width, int height)
{
    // The fill uses the fore colour rather than the painter's brush.
    m_painter.fillRect(x, y, width, height, m_foreColor);
}

// Only the pen and the hint are put back, not the whole state (clip, transform, font...):
// a list draws hundreds of cell lines.
void Graphics::drawLine(int x1, int y1, int x2, int y2)
{
    const QPen pen = m_painter.pen();
    const bool smooth = m_painter.testRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // A pen of width 0 is cosmetic, one device pixel whatever the scale, and with antialiasing off
    // it is not blended over two rows.
    m_painter.setPen(QPen(m_foreColor, 0));
    m_painter.drawLine(x1, y1, x2, y2);
    m_painter.setPen(pen);
    m_painter.setRenderHint(QPainter::Antialiasing, smooth);
}

void Graphics::drawPicture(const QImage &picture, int x, int y)
{
    if (!picture.isNull())
        m_painter.drawImage(x, y, picture);
}

void Graphics::drawString(const QString &text, int x, int y)
{
    // The pen and the font are put back after the text, so the painter's state stays as the caller
    // left it.
    const QPen pen = m_painter.pen();
    const QFont before = m_painter.font();
    m_painter.setPen(m_foreColor);
    m_painter.setFont(font());
    m_painter.drawText(x, y, text);
    m_painter.setFont(before);
    m_painter.setPen(pen);
}
