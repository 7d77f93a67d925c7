// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures that are not flags: group buttons, the ball, the bracket lines, the trophy, the
// statistics backgrounds, the dialog icons, the donation icon and the splash artwork.
#include "art.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art {

namespace {

QFont font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QPolygonF pentagon(QPointF centre, double radius, double firstVertexDegrees)
{
    QPolygonF poly;
    for (int j = 0; j < 5; ++j) {
        const double a = qDegreesToRadians(firstVertexDegrees + 72.0 * j);
        poly << centre + QPointF(qCos(a), qSin(a)) * radius;
    }
    return poly;
}

// Sharp one-pixel lines: the bracket lines and grid rules must meet the boxes exactly.
void hLine(QPainter &p, int x1, int x2, int y, const QColor &colour)
{
    p.fillRect(QRect(x1, y, x2 - x1 + 1, 1), colour);
}

void vLine(QPainter &p, int x, int y1, int y2, const QColor &colour)
{
    p.fillRect(QRect(x, y1, 1, y2 - y1 + 1), colour);
}

// A clock face with hands at ten past ten.
void clock(QPainter &p, QPointF c, double r, const QColor &rim, const QColor &face, double rimWidth)
{
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.5);
    g.setColorAt(0, face);
    g.setColorAt(1, face.darker(118));
    p.setPen(QPen(rim, rimWidth));
    p.setBrush(g);
    p.drawEllipse(c, r - rimWidth / 2, r - rimWidth / 2);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), qMax(0.6, r / 14)));
    for (int i = 0; i < 12; ++i) {
        const double a = qDegreesToRadians(30.0 * i);
        const double outer = r - rimWidth - 0.4, inner = outer - (i % 3 == 0 ? r * 0.22 : r * 0.1);
        if (r < 8 && i % 3 != 0)
            continue;
        p.drawLine(c + QPointF(qCos(a), qSin(a)) * inner, c + QPointF(qCos(a), qSin(a)) * outer);
    }
    const auto hand = [&](double clockDegrees, double length, double width, const QColor &colour) {
        const double a = qDegreesToRadians(clockDegrees - 90.0);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(qCos(a), qSin(a)) * length);
    };
    hand(305, r * 0.45, qMax(1.1, r / 6), QColor(0x20, 0x20, 0x20));
    hand(60, r * 0.68, qMax(0.9, r / 8), QColor(0x20, 0x20, 0x20));
    if (r >= 8)
        hand(140, r * 0.7, 0.7, QColor(0xD0, 0x20, 0x20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawEllipse(c, qMax(0.8, r / 10), qMax(0.8, r / 10));
}

void groupButton(QPainter &p, QSize s, const QString &letter, bool selected)
{
    const QRect whole(QPoint(0, 0), s);
    QLinearGradient g(0, 0, 0, s.height());
    if (selected) {
        g.setColorAt(0, QColor(0x6C, 0x86, 0xF5));
        g.setColorAt(0.5, QColor(0x35, 0x4E, 0xDA));
        g.setColorAt(1, QColor(0x1B, 0x27, 0x9A));
    } else {
        g.setColorAt(0, QColor(0xFC, 0xFC, 0xFD));
        g.setColorAt(1, QColor(0xCF, 0xD4, 0xDE));
    }
    p.fillRect(whole, g);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Bevel: light top and left, dark bottom and right, so the button stands out or sinks in.
    const QColor light = selected ? QColor(0x12, 0x1A, 0x70) : QColor(0xFF, 0xFF, 0xFF);
    const QColor dark = selected ? QColor(0x9C, 0xB0, 0xFF) : QColor(0x8C, 0x92, 0xA0);
    hLine(p, 1, s.width() - 2, 1, light);
    vLine(p, 1, 1, s.height() - 2, light);
    hLine(p, 1, s.width() - 2, s.height() - 2, dark);
    vLine(p, s.width() - 2, 1, s.height() - 2, dark);
    p.setPen(selected ? QColor(0x0B, 0x12, 0x55) : QColor(0x5A, 0x60, 0x70));
    p.setBrush(Qt::NoBrush);
    p.drawRect(whole.adjusted(0, 0, -1, -1));
    p.restore();
    if (selected) {
        p.setPen(QPen(QColor(0xFF, 0xD2, 0x1F), 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(4, 4, s.width() - 8, s.height() - 8), 4, 4);
    }
    p.setFont(font(32, true));
    const QRect textBox = whole.adjusted(0, 1, 0, 1);
    p.setPen(selected ? QColor(0x0A, 0x10, 0x50, 160) : QColor(0xFF, 0xFF, 0xFF));
    p.drawText(textBox.translated(1, 1), Qt::AlignCenter, letter);
    p.setPen(selected ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x3A, 0x46, 0x78));
    p.drawText(textBox, Qt::AlignCenter, letter);
}

// A stylised cup: bowl, handles, stem and a two-step base.
void trophy(QPainter &p, QPointF top, double scale)
{
    p.save();
    p.translate(top);
    p.scale(scale, scale);
    QLinearGradient gold(-10, 0, 10, 0);
    gold.setColorAt(0, QColor(0xA6, 0x78, 0x10));
    gold.setColorAt(0.35, QColor(0xFF, 0xE3, 0x6E));
    gold.setColorAt(0.6, QColor(0xF0, 0xBE, 0x2A));
    gold.setColorAt(1, QColor(0x8C, 0x60, 0x08));
    const QPen edge(QColor(0x5C, 0x3E, 0x04), 0.7);
    // Handles behind the bowl.
    p.setPen(QPen(QColor(0xC8, 0x96, 0x1C), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-16.5, 3.0, 11.0, 16.0), 80 * 16, 190 * 16);
    p.drawArc(QRectF(5.5, 3.0, 11.0, 16.0), -90 * 16, 190 * 16);
    // Bowl.
    QPainterPath bowl;
    bowl.moveTo(-11, 2);
    bowl.lineTo(11, 2);
    bowl.cubicTo(11, 18, 6, 25, 2, 27);
    bowl.lineTo(-2, 27);
    bowl.cubicTo(-6, 25, -11, 18, -11, 2);
    bowl.closeSubpath();
    p.setPen(edge);
    p.setBrush(gold);
    p.drawPath(bowl);
    p.setBrush(QColor(0x7A, 0x52, 0x06));
    p.drawEllipse(QRectF(-11, 0.4, 22, 3.4));
    // Stem, knot and base.
    p.setBrush(gold);
    p.drawRect(QRectF(-1.8, 27, 3.6, 9));
    p.drawEllipse(QRectF(-3.5, 29.5, 7, 3.5));
    p.drawRoundedRect(QRectF(-7, 36, 14, 4), 1.2, 1.2);
    QLinearGradient wood(0, 40, 0, 52);
    wood.setColorAt(0, QColor(0x2E, 0x7D, 0x32));
    wood.setColorAt(1, QColor(0x14, 0x45, 0x18));
    p.setBrush(wood);
    p.setPen(QPen(QColor(0x0C, 0x2A, 0x0E), 0.7));
    p.drawRoundedRect(QRectF(-10, 40, 20, 11), 1.5, 1.5);
    p.setPen(QPen(QColor(0xE8, 0xC2, 0x48), 0.9));
    p.drawLine(QPointF(-8, 45.5), QPointF(8, 45.5));
    // Shine on the bowl.
    p.setPen(QPen(QColor(0xFF, 0xF6, 0xC8, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-6.5, 6), QPointF(-5, 17));
    p.restore();
}

// Rows of the statistics table: 16 rows 20 pixels apart, their tops at window 116, the
// canvases' tops at window 113. Rules fall in the gaps between rows; every fourth one, between
// two groups, is darker.
void statisticsRowRules(QPainter &p, QSize s, int fromX)
{
    for (int k = 0; k < 15; ++k) {
        const int y = 21 + 20 * k;
        const bool groupEdge = (k % 4) == 3;
        hLine(p, fromX, s.width() - 1, y,
              groupEdge ? QColor(0x70, 0x70, 0x80) : QColor(0xC8, 0xC8, 0xD0));
    }
}

} // namespace

void football(QPainter &p, QPointF c, double r, const QColor &light, const QColor &dark)
{
    QRadialGradient shade(c - QPointF(r * 0.35, r * 0.4), r * 1.6);
    shade.setColorAt(0, light);
    shade.setColorAt(1, light.darker(128));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(c, r, r);
    p.save();
    QPainterPath clip;
    clip.addEllipse(c, r, r);
    p.setClipPath(clip);
    // A central pentagon, a seam from each corner to one of five pentagons near the rim, and
    // the hexagons' edges between those.
    const double pr = r * 0.34, seamEnd = r * 0.66, outerR = pr * 0.9;
    p.setBrush(dark);
    p.drawPolygon(pentagon(c, pr, -90));
    const double seam = qMax(0.6, r / 14);
    QPolygonF outer[5];
    for (int k = 0; k < 5; ++k) {
        const double angle = -90.0 + 72.0 * k;
        const QPointF dir(qCos(qDegreesToRadians(angle)), qSin(qDegreesToRadians(angle)));
        outer[k] = pentagon(c + dir * (seamEnd + outerR), outerR, angle + 180.0);
        p.setPen(QPen(dark, seam));
        p.drawLine(c + dir * pr, c + dir * seamEnd);
        p.setPen(Qt::NoPen);
        p.drawPolygon(outer[k]);
    }
    p.setPen(QPen(dark, seam));
    for (int k = 0; k < 5; ++k) {
        const QPolygonF &a = outer[k], &b = outer[(k + 1) % 5];
        p.drawLine(a[1], b[4]);
    }
    p.restore();
    p.setPen(QPen(dark.lighter(200), qMax(0.7, r / 12)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
}

void globe(QPainter &p, QPointF c, double r, const QColor &sea, const QColor &grid)
{
    QRadialGradient g(c - QPointF(r * 0.4, r * 0.4), r * 1.7);
    g.setColorAt(0, sea.lighter(160));
    g.setColorAt(0.6, sea);
    g.setColorAt(1, sea.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.save();
    QPainterPath clip;
    clip.addEllipse(c, r, r);
    p.setClipPath(clip);
    // Two continents' worth of land, enough to read as the Earth.
    p.setBrush(QColor(0x4C, 0xAF, 0x50));
    QPainterPath land;
    land.moveTo(c + QPointF(-0.75, -0.55) * r);
    land.cubicTo(c + QPointF(-0.3, -0.95) * r, c + QPointF(0.0, -0.5) * r,
                 c + QPointF(-0.25, -0.15) * r);
    land.cubicTo(c + QPointF(-0.15, 0.2) * r, c + QPointF(-0.4, 0.55) * r,
                 c + QPointF(-0.55, 0.2) * r);
    land.cubicTo(c + QPointF(-0.8, 0.0) * r, c + QPointF(-0.95, -0.3) * r,
                 c + QPointF(-0.75, -0.55) * r);
    land.moveTo(c + QPointF(0.25, -0.7) * r);
    land.cubicTo(c + QPointF(0.7, -0.8) * r, c + QPointF(0.95, -0.2) * r,
                 c + QPointF(0.6, 0.1) * r);
    land.cubicTo(c + QPointF(0.55, 0.6) * r, c + QPointF(0.2, 0.85) * r, c + QPointF(0.2, 0.3) * r);
    land.cubicTo(c + QPointF(0.15, -0.1) * r, c + QPointF(0.0, -0.5) * r,
                 c + QPointF(0.25, -0.7) * r);
    p.drawPath(land);
    p.setPen(QPen(grid, qMax(0.5, r / 16)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.38, r);
    p.drawEllipse(c, r * 0.78, r);
    p.drawLine(c + QPointF(0, -r), c + QPointF(0, r));
    p.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0));
    const double lat = r * 0.55;
    const double half = qSqrt(r * r - lat * lat);
    p.drawLine(c + QPointF(-half, -lat), c + QPointF(half, -lat));
    p.drawLine(c + QPointF(-half, lat), c + QPointF(half, lat));
    p.restore();
    p.setPen(QPen(sea.darker(220), qMax(0.7, r / 14)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
}

void AP(QPainter &p, QSize s)
{
    groupButton(p, s, QStringLiteral("A"), true);
}
void BP(QPainter &p, QSize s)
{
    groupButton(p, s, QStringLiteral("B"), true);
}
void CP(QPainter &p, QSize s)
{
    groupButton(p, s, QStringLiteral("C"), true);
}
void DP(QPainter &p, QSize s)
{
    groupButton(p, s, QStringLiteral("D"), true);
}
void AN(QPainter &p, QSize s)
{
    groupButton(p, s, QStringLiteral("A"), false);
}
void BN(QPainter &p, QSize s)
{
    groupButton(p, s, QStringLiteral("B"), false);
}
void CN(QPainter &p, QSize s)
{
    groupButton(p, s, QStringLiteral("C"), false);
}
void DN(QPainter &p, QSize s)
{
    groupButton(p, s, QStringLiteral("D"), false);
}

void Pallone(QPainter &p, QSize s)
{
    // Off-white panels: pure white would turn see-through with the transparency flag.
    football(p, QPointF(s.width() / 2.0, s.height() / 2.0), s.width() / 2.0 - 0.6,
             QColor(0xFA, 0xFA, 0xFA), QColor(0x18, 0x18, 0x18));
}

void InternetBig(QPainter &p, QSize s)
{
    const QPointF c(s.width() / 2.0, s.height() / 2.0);
    globe(p, c, 12.6, QColor(0x1E, 0x6F, 0xD9), QColor(0xC8, 0xE2, 0xFF, 200));
    // Linked computers around the globe: the network.
    const QPointF nodes[] = {{5.0, 7.0}, {27.5, 9.5}, {12.0, 28.0}, {26.0, 25.0}};
    p.setPen(QPen(QColor(0xFF, 0xB7, 0x3D), 1.5));
    p.drawLine(nodes[0], nodes[1]);
    p.drawLine(nodes[1], nodes[3]);
    p.drawLine(nodes[3], nodes[2]);
    p.drawLine(nodes[2], nodes[0]);
    for (const QPointF &n : nodes) {
        p.setPen(QPen(QColor(0x6A, 0x3A, 0x00), 0.9));
        p.setBrush(QColor(0xFF, 0x9A, 0x1F));
        p.drawEllipse(n, 2.6, 2.6);
    }
}

void SystemAlert(QPainter &p, QSize)
{
    QPainterPath triangle;
    triangle.moveTo(16, 2.5);
    triangle.lineTo(30, 28.5);
    triangle.lineTo(2, 28.5);
    triangle.closeSubpath();
    QLinearGradient g(0, 2, 0, 29);
    g.setColorAt(0, QColor(0xFF, 0xE8, 0x6A));
    g.setColorAt(1, QColor(0xF2, 0xB2, 0x00));
    p.setPen(QPen(QColor(0x6E, 0x50, 0x00), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x18, 0x18, 0x18));
    p.drawRoundedRect(QRectF(14.4, 10.0, 3.2, 11.0), 1.4, 1.4);
    p.drawEllipse(QPointF(16, 24.6), 1.8, 1.8);
}

void WorldTimer(QPainter &p, QSize)
{
    globe(p, QPointF(12.5, 12.5), 11.5, QColor(0x1E, 0x6F, 0xD9), QColor(0xC8, 0xE2, 0xFF, 200));
    clock(p, QPointF(22.0, 22.0), 9.5, QColor(0x2A, 0x2A, 0x2A), QColor(0xFA, 0xFA, 0xF4), 1.6);
}

void TimeZoneWIN(QPainter &p, QSize s)
{
    const QPointF c(s.width() / 2.0, s.height() / 2.0);
    clock(p, c, s.width() / 2.0 - 0.3, QColor(0x1E, 0x5F, 0xC8), QColor(0xF2, 0xF6, 0xFF), 1.6);
}

void logopaypalcombo(QPainter &p, QSize s)
{
    // A neutral donation badge: a heart and a coin on a warm tile.
    const QRect whole(QPoint(0, 0), s);
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, QColor(0xFF, 0xFB, 0xEC));
    g.setColorAt(1, QColor(0xFF, 0xE6, 0xA8));
    p.fillRect(whole, g);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0xB0, 0x84, 0x20));
    p.setBrush(Qt::NoBrush);
    p.drawRect(whole.adjusted(0, 0, -1, -1));
    p.restore();
    QPainterPath heart;
    const QPointF h(15.0, 6.5);
    heart.moveTo(h + QPointF(0, 3));
    heart.cubicTo(h + QPointF(-2, -3), h + QPointF(-11, -2), h + QPointF(-10, 5));
    heart.cubicTo(h + QPointF(-9, 11), h + QPointF(-3, 14), h + QPointF(0, 19));
    heart.cubicTo(h + QPointF(3, 14), h + QPointF(9, 11), h + QPointF(10, 5));
    heart.cubicTo(h + QPointF(11, -2), h + QPointF(2, -3), h + QPointF(0, 3));
    QLinearGradient red(0, 4, 0, 26);
    red.setColorAt(0, QColor(0xFF, 0x5A, 0x6E));
    red.setColorAt(1, QColor(0xC4, 0x12, 0x2E));
    p.setPen(QPen(QColor(0x80, 0x08, 0x1C), 0.9));
    p.setBrush(red);
    p.drawPath(heart);
    p.setPen(QPen(QColor(0xFF, 0xD0, 0xD8), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(8.0, 6.5, 6.0, 6.0), 100 * 16, 70 * 16);
    // The coin, overlapping the heart's right side.
    const QPointF c(29.0, 18.5);
    QRadialGradient gold(c - QPointF(2.5, 2.5), 10);
    gold.setColorAt(0, QColor(0xFF, 0xEC, 0x8A));
    gold.setColorAt(1, QColor(0xD8, 0x9A, 0x10));
    p.setPen(QPen(QColor(0x7A, 0x52, 0x00), 1.0));
    p.setBrush(gold);
    p.drawEllipse(c, 7.5, 7.5);
    p.setPen(QPen(QColor(0xA8, 0x74, 0x06), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 5.6, 5.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xA8, 0x74, 0x06));
    p.drawPath(star(c, 3.6));
}

void LineeQuartiSemiFinali(QPainter &p, QSize)
{
    // The canvas stands at window (191, 60). Each quarter-final box's divider is at window
    // 91 + 104q (local 31 + 104q); semi-final s's divider is at 139 + 208s (local 79 + 208s).
    // Lines leave the quarter-final boxes' right edge, pair up, and enter the semi-final box's
    // left edge at local x 18.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor ink(0, 0, 0);
    for (int s = 0; s < 2; ++s) {
        const int upper = 31 + 208 * s, lower = upper + 104, out = 79 + 208 * s;
        hLine(p, 0, 9, upper, ink);
        hLine(p, 0, 9, lower, ink);
        vLine(p, 9, upper, lower, ink);
        hLine(p, 9, 18, out, ink);
    }
}

void LineeSemiFinaliFinale(QPainter &p, QSize)
{
    // The canvas stands at window (366, 109). The semi-final dividers are at window 139 and 347
    // (local 30 and 238); the final box's divider is at window 230 (local 121), its left edge at
    // window 385, just right of local x 18.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor ink(0, 0, 0);
    hLine(p, 0, 9, 30, ink);
    hLine(p, 0, 9, 238, ink);
    vLine(p, 9, 30, 238, ink);
    hLine(p, 9, 18, 121, ink);
}

void Gralvetto(QPainter &p, QSize s)
{
    // The canvas stands at window (385, 366) beside the final-ranking box, whose left edge it
    // covers at window x 425 and 426 (local 40 and 41): those two columns repeat the box's
    // edge and insides, so the trophy's panel joins the box seamlessly.
    const int w = s.width(), h = s.height();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0x3A, 0x50, 0xE0));
    g.setColorAt(1, QColor(0x14, 0x1E, 0x7A));
    p.fillRect(QRect(0, 0, 40, h), g);
    QRadialGradient glow(QPointF(20, 30), 26);
    glow.setColorAt(0, QColor(0xFF, 0xF4, 0xB0, 120));
    glow.setColorAt(1, QColor(0xFF, 0xF4, 0xB0, 0));
    p.fillRect(QRect(0, 0, 40, h), glow);
    trophy(p, QPointF(20.0, 14.0), 1.0);
    // Small stars over the cup.
    p.setPen(Qt::NoPen);
    const QColor starGold(0xFF, 0xE0, 0x50);
    p.setBrush(starGold);
    p.drawPath(star(QPointF(20, 6.5), 3.2));
    p.drawPath(star(QPointF(11, 9), 1.9));
    p.drawPath(star(QPointF(29, 9), 1.9));
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor black(0, 0, 0);
    vLine(p, 0, 0, h - 1, black);
    hLine(p, 0, 40, 0, black);
    hLine(p, 0, 40, h - 1, black);
    vLine(p, 40, 0, h - 1, black);
    vLine(p, 41, 1, 15, QColor(0xFF, 0xF4, 0x2B));
    vLine(p, 41, 17, h - 2, QColor(0xFF, 0xFF, 0xFF));
    hLine(p, 41, 41, 0, black);
    hLine(p, 41, 41, 16, black);
    hLine(p, 41, 41, h - 1, black);
    Q_UNUSED(w);
}

void GrigliaStatistiche(QPainter &p, QSize s)
{
    // Behind the seven number columns; the canvas stands at window (201, 113). Column rules
    // continue those of the header at window x 201, 223, 245, 268, 291, 314, 337 and the
    // table's right edge at 360; each column has its legend colour.
    p.setRenderHint(QPainter::Antialiasing, false);
    const int rules[] = {0, 22, 44, 67, 90, 113, 136, 159};
    const QColor fills[] = {QColor(0xFF, 0xFD, 0xD1), QColor(0xEA, 0xEA, 0xFF),
                            QColor(0xF9, 0xF9, 0xF9), QColor(0xF2, 0xF2, 0xF2),
                            QColor(0xEA, 0xEA, 0xEA), QColor(0xFF, 0xF2, 0xF2),
                            QColor(0xFF, 0xE5, 0xDB)};
    for (int c = 0; c < 7; ++c)
        p.fillRect(QRect(rules[c], 0, rules[c + 1] - rules[c], s.height()), fills[c]);
    statisticsRowRules(p, s, 0);
    for (int x : rules)
        vLine(p, x, 0, s.height() - 1, QColor(0, 0, 0));
}

void GironiABCD(QPainter &p, QSize s)
{
    // Behind the flag and name columns; the canvas stands at window (26, 113). Rows r = 0..15
    // have their tops at local 3 + 20r; groups A to D fill four blocks of four rows, each with
    // its own tint and its letter in a strip at the right, clear of the names (which end at
    // local 161).
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor tints[] = {QColor(0xEE, 0xF2, 0xFF), QColor(0xEC, 0xFA, 0xEE),
                            QColor(0xFF, 0xF6, 0xE6), QColor(0xF8, 0xEE, 0xFC)};
    const QColor strips[] = {QColor(0x35, 0x57, 0xD1), QColor(0x2E, 0x8B, 0x3E),
                             QColor(0xD9, 0x8A, 0x12), QColor(0x8E, 0x3F, 0xB5)};
    const int stripLeft = 164;
    for (int g = 0; g < 4; ++g) {
        const int top = g == 0 ? 0 : 1 + 80 * g;
        const int bottom = g == 3 ? s.height() : 1 + 80 * (g + 1);
        p.fillRect(QRect(0, top, s.width(), bottom - top), tints[g]);
        // Light bands behind each row so a row reads across to its numbers.
        for (int r = 0; r < 4; ++r) {
            const int rowTop = 3 + 20 * (4 * g + r);
            if (r % 2 == 1)
                p.fillRect(QRect(1, rowTop - 1, stripLeft - 1, 18), tints[g].darker(104));
        }
        p.fillRect(QRect(stripLeft, top, s.width() - stripLeft, bottom - top), strips[g]);
    }
    statisticsRowRules(p, s, 1);
    vLine(p, 0, 0, s.height() - 1, QColor(0, 0, 0));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setFont(font(11, true));
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    for (int g = 0; g < 4; ++g) {
        const QRect strip(stripLeft, 1 + 80 * g, s.width() - stripLeft, 80);
        const QString letter = QString(QChar(u'A' + g));
        p.drawText(strip, Qt::AlignCenter, letter);
    }
}

void Splash2008(QPainter &p, QSize s)
{
    const int w = s.width();
    // Upper artwork: night sky over a pitch. Below it two bands the splash window writes on:
    // a light one for the black slogan (window rows 164 to 179) and a dark one for the white
    // credit line and version (rows 183 to 199).
    const int sloganTop = 160, creditTop = 181;
    QLinearGradient sky(0, 0, 0, sloganTop);
    sky.setColorAt(0, QColor(0x08, 0x14, 0x4A));
    sky.setColorAt(0.6, QColor(0x1E, 0x3F, 0xB0));
    sky.setColorAt(1, QColor(0x3D, 0x7A, 0xE0));
    p.fillRect(QRect(0, 0, w, sloganTop), sky);
    // Floodlight beams.
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 18 : w - 18;
        QLinearGradient beam(x, 8, w / 2.0, 120);
        beam.setColorAt(0, QColor(0xFF, 0xFF, 0xE0, 90));
        beam.setColorAt(1, QColor(0xFF, 0xFF, 0xE0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(beam);
        p.drawPolygon(QPolygonF{{x - 3, 8},
                                {x + 3, 8},
                                {w / 2.0 + (side ? -30 : 70), 125},
                                {w / 2.0 + (side ? -90 : 10), 125}});
        p.setBrush(QColor(0xFF, 0xFF, 0xE8));
        p.drawEllipse(QPointF(x, 8), 3.5, 2.5);
    }
    // The pitch in perspective.
    QPainterPath pitch;
    pitch.moveTo(-10, sloganTop);
    pitch.lineTo(50, 112);
    pitch.lineTo(w - 50, 112);
    pitch.lineTo(w + 10, sloganTop);
    pitch.closeSubpath();
    QLinearGradient grass(0, 112, 0, sloganTop);
    grass.setColorAt(0, QColor(0x2F, 0x8F, 0x3A));
    grass.setColorAt(1, QColor(0x1C, 0x6B, 0x26));
    p.setBrush(grass);
    p.drawPath(pitch);
    p.setPen(QPen(QColor(0xE8, 0xF5, 0xE8, 190), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(w / 2.0, 112), QPointF(w / 2.0, sloganTop));
    p.drawEllipse(QPointF(w / 2.0, 134), 26, 9);
    p.drawLine(QPointF(50, 112), QPointF(w - 50, 112));
    // The ball, large, on the right.
    football(p, QPointF(236, 74), 35, QColor(0xFA, 0xFA, 0xFA), QColor(0x1A, 0x1A, 0x1A));
    // The cup on the left.
    trophy(p, QPointF(34, 60), 1.15);
    // The program's name.
    const QRect titleBox(60, 14, 150, 44);
    p.setFont(font(34, true));
    p.setPen(QColor(0x00, 0x00, 0x20, 170));
    p.drawText(titleBox.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Vantor"));
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Vantor"));
    const QRect yearBox(74, 52, 150, 46);
    p.setFont(font(40, true));
    p.setPen(QColor(0x00, 0x00, 0x20, 170));
    p.drawText(yearBox.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("2008"));
    QLinearGradient goldText(0, 56, 0, 94);
    goldText.setColorAt(0, QColor(0xFF, 0xF1, 0x9A));
    goldText.setColorAt(1, QColor(0xF0, 0xA8, 0x10));
    p.setPen(QPen(QBrush(goldText), 1));
    p.drawText(yearBox, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("2008"));
    // The two text bands.
    QLinearGradient paper(0, sloganTop, 0, creditTop);
    paper.setColorAt(0, QColor(0xFF, 0xFB, 0xE8));
    paper.setColorAt(1, QColor(0xF0, 0xE6, 0xC0));
    p.fillRect(QRect(0, sloganTop, w, creditTop - sloganTop), paper);
    p.fillRect(QRect(0, creditTop, w, s.height() - creditTop), QColor(0x0B, 0x1A, 0x4E));
    p.fillRect(QRect(0, sloganTop, w, 1), QColor(0xD8, 0xB0, 0x30));
    p.fillRect(QRect(0, creditTop - 1, w, 1), QColor(0xD8, 0xB0, 0x30));
}

} // namespace art
