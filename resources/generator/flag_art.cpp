// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The national flags and the draw-marker flag, 25 x 16 each: simplified, but with the right
// colours and layout so each reads at a glance beside a team name.
#include "art.h"

#include <QFont>
#include <QtMath>
#include <vector>

namespace art {

namespace {

// Whole-pixel boundaries of bands with the given weights across a length.
std::vector<int> bandEdges(int length, std::size_t count, std::initializer_list<int> weights)
{
    // A weight list whose length differs from the band count, including the empty default, is
    // replaced by equal weights, so callers pass weights only for unequal bands.
    std::vector<int> w(weights);
    if (w.size() != count)
        w.assign(count, 1);
    int total = 0;
    for (int v : w)
        total += v;
    // Each edge is rounded from the running sum rather than band by band, so the last edge is
    // exactly the length and rounding never drifts: a length of 16 in three equal bands gives
    // edges 0, 5, 11 and 16, which are bands of 5, 6 and 5 pixels.
    std::vector<int> edges{0};
    int sum = 0;
    for (int v : w) {
        sum += v;
        edges.push_back(qRound(double(length) * sum / total));
    }
    // The result has one more entry than there are bands; band i runs from edges[i] up to edges[i
    // + 1].
    return edges;
}

void fill(QPainter &p, QSize size, const QColor &colour)
{
    p.fillRect(QRect(QPoint(0, 0), size), colour);
}

// Like fillPath, this leaves the pen off and the brush set on the painter, so the next drawing
// step must set its own pen and brush.
void disc(QPainter &p, QPointF centre, double radius, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

void fillPath(QPainter &p, const QPainterPath &path, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// A sun of straight rays around a disc.
void sun(QPainter &p, QPointF centre, double radius, double rays, const QColor &colour)
{
    // Eight rays sit at 22.5 degrees past each multiple of 45, so none lies along an axis. Each
    // ray runs from the disc's radius out to rays, and the disc drawn afterwards covers the rays'
    // inner ends.
    p.setPen(QPen(colour, 0.8));
    for (int i = 0; i < 8; ++i) {
        const double a = qDegreesToRadians(45.0 * i + 22.5);
        p.drawLine(centre + QPointF(qCos(a), qSin(a)) * radius,
                   centre + QPointF(qCos(a), qSin(a)) * rays);
    }
    disc(p, centre, radius, colour);
}

// A crescent opening to the right: a disc with a smaller disc cut out.
void crescent(QPainter &p, QPointF centre, double outer, double inner, double shift,
              const QColor &colour)
{
    // Only the outer disc minus the bite is filled, so whatever lies beneath shows through the
    // bite. A positive shift moves the bite right, which opens the crescent to the right.
    QPainterPath outerDisc;
    outerDisc.addEllipse(centre, outer, outer);
    QPainterPath bite;
    bite.addEllipse(centre + QPointF(shift, 0), inner, inner);
    fillPath(p, outerDisc.subtracted(bite), colour);
}

const QColor kWhite(255, 255, 255);

} // namespace

void horizontalBands(QPainter &p, QSize size, std::initializer_list<QColor> colours,
                     std::initializer_list<int> weights)
{
    // Bands span the full width and follow the edges from bandEdges over the height. For Costa
    // Rica, weights 1, 1, 2, 1, 1 over 16 rows give edges 0, 3, 5, 11, 13 and 16.
    const std::vector<QColor> c(colours);
    const std::vector<int> edges = bandEdges(size.height(), c.size(), weights);
    for (std::size_t i = 0; i < c.size(); ++i)
        p.fillRect(QRect(0, edges[i], size.width(), edges[i + 1] - edges[i]), c[i]);
}

void verticalBands(QPainter &p, QSize size, std::initializer_list<QColor> colours,
                   std::initializer_list<int> weights)
{
    // The same as horizontalBands, but the edges run across the width.
    const std::vector<QColor> c(colours);
    const std::vector<int> edges = bandEdges(size.width(), c.size(), weights);
    for (std::size_t i = 0; i < c.size(); ++i)
        p.fillRect(QRect(edges[i], 0, edges[i + 1] - edges[i], size.height()), c[i]);
}

QPainterPath star(QPointF centre, double outer, double innerRatio, int points,
                  double rotationDegrees)
{
    QPainterPath path;
    const double inner = outer * innerRatio;
    // The loop places 2 * points vertices that alternate between the outer and inner radius, 180 /
    // points degrees apart. The -90 puts vertex 0 straight up because y grows downward. A positive
    // rotation turns the star clockwise on screen, and -90 makes the first point face left.
    for (int i = 0; i < 2 * points; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = qDegreesToRadians(rotationDegrees - 90.0 + 180.0 * i / points);
        const QPointF pt = centre + QPointF(qCos(a) * r, qSin(a) * r);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    // Closing the path joins the last inner vertex back to the first point.
    path.closeSubpath();
    return path;
}

void block(QPainter &p, int x, int y, int w, int h, const QColor &colour)
{
    // Integer coordinates keep the fill on whole pixels, so anti-aliasing never blurs its edges.
    p.fillRect(QRect(x, y, w, h), colour);
}

void flagEdge(QPainter &p, QSize size)
{
    // Saving first keeps the anti-aliasing change and the outline pen away from later drawing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0, 0, 0, 95));
    p.setBrush(Qt::NoBrush);
    // With anti-aliasing off and a one-pixel pen, a rectangle one pixel smaller than the picture
    // outlines the outermost ring of pixels. The alpha of 95 darkens that ring without hiding the
    // flag's own colours.
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    p.restore();
}

void Argentina(QPainter &p, QSize s)
{
    const QColor sky(0x74, 0xAC, 0xDF);
    horizontalBands(p, s, {sky, kWhite, sky});
    // The point 12.5, 8 is the centre of the 25 x 16 picture.
    sun(p, QPointF(12.5, 8), 1.7, 2.9, QColor(0xF6, 0xB4, 0x0E));
}

void BandieraAlert(QPainter &p, QSize s)
{
    // A yellow warning flag with hazard corners and the draw marker's "?!".
    fill(p, s, QColor(0xFF, 0xD4, 0x00));
    p.save();
    // The slanted stripes start at x = -10 and reach past the right side, so the left and right
    // edges are covered too. The clip keeps those overhanging pieces inside the picture.
    p.setClipRect(QRect(QPoint(0, 0), s));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x22, 0x22));
    for (int i = -2; i < 12; ++i) {
        const double x = i * 5.0;
        p.drawPolygon(QPolygonF{{x, 0}, {x + 2.5, 0}, {x + 0.5, 3}, {x - 2, 3}});
        p.drawPolygon(QPolygonF{{x, 13}, {x + 2.5, 13}, {x + 0.5, 16}, {x - 2, 16}});
    }
    p.restore();
    // This repaints rows 3 to 12 plain yellow, which is the same box the text is centred in below,
    // so stripes remain only in the top and bottom three rows.
    block(p, 0, 3, s.width(), 10, QColor(0xFF, 0xD4, 0x00));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // A pixel size of 10 matches the height of the 10-row text box.
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(QColor(0xC0, 0x10, 0x10));
    p.drawText(QRect(0, 3, s.width(), 10), Qt::AlignCenter, QStringLiteral("?!"));
}

void Belgium(QPainter &p, QSize s)
{
    verticalBands(p, s,
                  {QColor(0x10, 0x10, 0x10), QColor(0xFA, 0xE0, 0x42), QColor(0xED, 0x29, 0x39)});
}

void Brazil(QPainter &p, QSize s)
{
    fill(p, s, QColor(0x00, 0x9C, 0x3B));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xDF, 0x00));
    p.drawPolygon(QPolygonF{{2.0, 8.0}, {12.5, 1.5}, {23.0, 8.0}, {12.5, 14.5}});
    disc(p, QPointF(12.5, 8), 4.1, QColor(0x00, 0x27, 0x76));
    // The band across the globe is the upper arc of a large circle. It is clipped to the globe's
    // disc, and restore drops the clip again.
    p.save();
    QPainterPath globeClip;
    globeClip.addEllipse(QPointF(12.5, 8), 4.1, 4.1);
    p.setClipPath(globeClip);
    p.setPen(QPen(kWhite, 1.0));
    p.setBrush(Qt::NoBrush);
    // The circle's centre lies far below the globe and its radius is 8.6, so only its upper arc
    // crosses the globe.
    p.drawEllipse(QPointF(11.0, 15.5), 8.6, 8.6);
    p.restore();
}

void Cameroon(QPainter &p, QSize s)
{
    verticalBands(p, s,
                  {QColor(0x00, 0x7A, 0x5E), QColor(0xCE, 0x11, 0x26), QColor(0xFC, 0xD1, 0x16)});
    // A star's bottom points sit only about 0.81 of its radius below the centre, so it is lowered
    // to look centred. With radius 3.2 at 8.3, the top point is at 5.1 and the lower points at
    // about 10.9, whose midpoint is near 8.
    fillPath(p, star(QPointF(12.5, 8.3), 3.2), QColor(0xFC, 0xD1, 0x16));
}

void China(QPainter &p, QSize s)
{
    fill(p, s, QColor(0xEE, 0x1C, 0x25));
    const QColor gold(0xFF, 0xEA, 0x00);
    fillPath(p, star(QPointF(4.6, 4.4), 3.1), gold);
    // Each small star is rotated on its own through the last argument.
    fillPath(p, star(QPointF(9.0, 1.7), 1.1, 0.45, 5, 20), gold);
    fillPath(p, star(QPointF(10.6, 3.6), 1.1, 0.45, 5, 45), gold);
    fillPath(p, star(QPointF(10.6, 6.1), 1.1, 0.45, 5, 0), gold);
    fillPath(p, star(QPointF(9.0, 8.0), 1.1, 0.45, 5, 20), gold);
}

void CostaRica(QPainter &p, QSize s)
{
    const QColor blue(0x00, 0x2B, 0x7F);
    horizontalBands(p, s, {blue, kWhite, QColor(0xCE, 0x11, 0x26), kWhite, blue}, {1, 1, 2, 1, 1});
}

void Croatia(QPainter &p, QSize s)
{
    const QColor red(0xE8, 0x11, 0x1B);
    horizontalBands(p, s, {red, kWhite, QColor(0x17, 0x17, 0x96)});
    // The chequered shield: 2-pixel squares with a pointed foot.
    const int x0 = 10, y0 = 3;
    // The shield's chequer starts at column 10, row 3. This row draws a blue strip just above it.
    block(p, x0 - 1, y0 - 1, 8, 1, QColor(0x3A, 0x78, 0xC8));
    // The loop draws 4 rows by 3 columns of 2-pixel squares, from x 10 to 15 and y 3 to 10. The
    // square at the top left is red and the colours alternate.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            block(p, x0 + 2 * col, y0 + 2 * row, 2, 2, (row + col) % 2 == 0 ? red : kWhite);
    // Two narrowing rows under the chequer form the pointed foot.
    block(p, x0 + 1, y0 + 8, 4, 1, red);
    block(p, x0 + 2, y0 + 9, 2, 1, kWhite);
    p.save();
    // Anti-aliasing is off so that the side lines at columns 9 and 16 stay one sharp pixel wide.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0xB0, 0x10, 0x18));
    p.drawLine(x0 - 1, y0, x0 - 1, y0 + 7);
    p.drawLine(x0 + 6, y0, x0 + 6, y0 + 7);
    p.restore();
}

void CzechRepublic(QPainter &p, QSize s)
{
    horizontalBands(p, s, {kWhite, QColor(0xD7, 0x14, 0x1A)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x11, 0x45, 0x7E));
    // The triangle's tip reaches 12.5, half the width, at the middle row.
    p.drawPolygon(QPolygonF{{0, 0}, {12.5, 8}, {0, 16}});
}

void Denmark(QPainter &p, QSize s)
{
    fill(p, s, QColor(0xC8, 0x10, 0x2E));
    // The vertical bar covers columns 8 to 10, toward the hoist, and the horizontal bar covers
    // rows 7 and 8 around the middle of the 16 rows.
    block(p, 8, 0, 3, s.height(), kWhite);
    block(p, 0, 7, s.width(), 2, kWhite);
}

void Ecuador(QPainter &p, QSize s)
{
    // Weights 2, 1, 1 over 16 rows give edges 0, 8, 12 and 16, so the yellow band is half the
    // height.
    horizontalBands(p, s,
                    {QColor(0xFF, 0xDD, 0x00), QColor(0x03, 0x4E, 0xA2), QColor(0xED, 0x1C, 0x24)},
                    {2, 1, 1});
    // The arms: an oval shield under a condor's spread wings.
    p.setPen(QPen(QColor(0x5A, 0x3A, 0x10), 0.8));
    p.setBrush(QColor(0x7F, 0xB8, 0xE8));
    p.drawEllipse(QPointF(12.5, 8.3), 2.2, 2.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3C, 0x8C, 0x3C));
    p.drawEllipse(QPointF(12.5, 9.8), 1.6, 1.0);
    p.setPen(QPen(QColor(0x4A, 0x32, 0x12), 1.0));
    p.drawLine(QPointF(9.2, 4.6), QPointF(12.5, 5.6));
    p.drawLine(QPointF(15.8, 4.6), QPointF(12.5, 5.6));
}

void England(QPainter &p, QSize s)
{
    fill(p, s, kWhite);
    const QColor red(0xCE, 0x11, 0x24);
    // Columns 11 to 13 centre on 12.5, and rows 6 to 9 centre on 8.
    block(p, 11, 0, 3, s.height(), red);
    block(p, 0, 6, s.width(), 4, red);
}

void France(QPainter &p, QSize s)
{
    verticalBands(p, s, {QColor(0x00, 0x23, 0x95), kWhite, QColor(0xED, 0x29, 0x39)});
}

void Germany(QPainter &p, QSize s)
{
    horizontalBands(p, s,
                    {QColor(0x10, 0x10, 0x10), QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00)});
}

void Greece(QPainter &p, QSize s)
{
    const QColor blue(0x0D, 0x5E, 0xAF);
    // Nine bands over 16 rows give edges 0, 2, 4, 5, 7, 9, 11, 12, 14 and 16. The 10 x 9 canton
    // therefore ends exactly on the edge after the fifth band, and its cross covers columns 4 to 5
    // and rows 4 to 5.
    horizontalBands(p, s, {blue, kWhite, blue, kWhite, blue, kWhite, blue, kWhite, blue});
    block(p, 0, 0, 10, 9, blue);
    block(p, 4, 0, 2, 9, kWhite);
    block(p, 0, 4, 10, 2, kWhite);
}

void Ireland(QPainter &p, QSize s)
{
    verticalBands(p, s, {QColor(0x16, 0x9B, 0x62), kWhite, QColor(0xFF, 0x88, 0x3E)});
}

void Italy(QPainter &p, QSize s)
{
    verticalBands(p, s, {QColor(0x00, 0x92, 0x46), kWhite, QColor(0xCE, 0x2B, 0x37)});
}

void Japan(QPainter &p, QSize s)
{
    fill(p, s, kWhite);
    disc(p, QPointF(12.5, 8), 4.8, QColor(0xBC, 0x00, 0x2D));
}

void Mexico(QPainter &p, QSize s)
{
    verticalBands(p, s, {QColor(0x00, 0x68, 0x47), kWhite, QColor(0xCE, 0x11, 0x26)});
    // The eagle on its cactus, reduced to a brown bird over a green wreath.
    p.setPen(QPen(QColor(0x3C, 0x8C, 0x3C), 0.9));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree, counted counterclockwise from three o'clock. A
    // start of 200 with a span of 140 passes through 270, the bottom, so the wreath curves under
    // the bird.
    p.drawArc(QRectF(9.8, 6.0, 5.4, 5.4), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7A, 0x4A, 0x1C));
    p.drawEllipse(QPointF(12.5, 7.6), 1.6, 2.0);
    // The two small triangles are the spread wings on each side of the body.
    p.drawPolygon(QPolygonF{{11.0, 6.4}, {9.9, 5.0}, {12.0, 6.0}});
    p.drawPolygon(QPolygonF{{14.0, 6.4}, {15.1, 5.0}, {13.0, 6.0}});
}

void Netherlands(QPainter &p, QSize s)
{
    horizontalBands(p, s, {QColor(0xAE, 0x1C, 0x28), kWhite, QColor(0x21, 0x46, 0x8B)});
}

void Nigeria(QPainter &p, QSize s)
{
    const QColor green(0x00, 0x87, 0x51);
    verticalBands(p, s, {green, kWhite, green});
}

void Paraguay(QPainter &p, QSize s)
{
    horizontalBands(p, s, {QColor(0xD5, 0x2B, 0x1E), kWhite, QColor(0x00, 0x38, 0xA8)});
    // The green pen outlines the white disc, and the gold star is drawn on top of it.
    p.setPen(QPen(QColor(0x2F, 0x6E, 0x2F), 0.7));
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(12.5, 8), 2.3, 2.3);
    fillPath(p, star(QPointF(12.5, 8.1), 1.2), QColor(0xE8, 0xB0, 0x00));
}

void Poland(QPainter &p, QSize s)
{
    horizontalBands(p, s, {kWhite, QColor(0xDC, 0x14, 0x3C)});
}

void Portugal(QPainter &p, QSize s)
{
    // Weights 2 and 3 over 25 columns put the border at column 10, the x where the sphere and the
    // shield are centred.
    verticalBands(p, s, {QColor(0x00, 0x66, 0x00), QColor(0xFF, 0x00, 0x00)}, {2, 3});
    // The armillary sphere with the shield in front of it, on the colours' border.
    p.setPen(QPen(QColor(0xFF, 0xE0, 0x00), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10, 8), 3.6, 3.6);
    p.setPen(QPen(kWhite, 0.6));
    p.setBrush(QColor(0xD0, 0x00, 0x00));
    p.drawRoundedRect(QRectF(8.4, 5.8, 3.2, 4.0), 0.8, 0.8);
    block(p, 9, 7, 2, 2, kWhite);
}

void Russia(QPainter &p, QSize s)
{
    horizontalBands(p, s, {kWhite, QColor(0x00, 0x39, 0xA6), QColor(0xD5, 0x2B, 0x1E)});
}

void SaudiArabia(QPainter &p, QSize s)
{
    fill(p, s, QColor(0x00, 0x6C, 0x35));
    // The inscription as a flowing white line over a sword.
    QPainterPath script;
    // Seven humps, each 2.2 wide, run from x 5 to about 20.4. Their ends alternate between heights
    // 6.4 and 7.0, so the line undulates.
    script.moveTo(5.0, 7.0);
    for (int i = 0; i < 7; ++i) {
        const double x = 5.0 + i * 2.2;
        script.cubicTo(x + 0.6, 3.8, x + 1.4, 3.8, x + 2.2, i % 2 == 0 ? 6.4 : 7.0);
    }
    p.setPen(QPen(kWhite, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(script);
    p.drawLine(QPointF(9.0, 4.2), QPointF(9.0, 6.6));
    p.drawLine(QPointF(15.5, 4.2), QPointF(15.5, 6.6));
    p.setPen(QPen(kWhite, 1.0));
    // The blade lies along row 11. A vertical guard crosses it at 18.5, and a short diagonal turns
    // up from its left end.
    p.drawLine(QPointF(6.0, 11.0), QPointF(18.5, 11.0));
    p.drawLine(QPointF(18.5, 9.6), QPointF(18.5, 12.4));
    p.drawLine(QPointF(6.0, 11.0), QPointF(5.0, 10.0));
}

void Senegal(QPainter &p, QSize s)
{
    verticalBands(p, s,
                  {QColor(0x00, 0x85, 0x3F), QColor(0xFD, 0xEF, 0x42), QColor(0xE3, 0x1B, 0x23)});
    // The star is green on the yellow middle band and lowered by the same amount as Cameroon's.
    fillPath(p, star(QPointF(12.5, 8.3), 3.2), QColor(0x00, 0x85, 0x3F));
}

void SerbiaMontenegro(QPainter &p, QSize s)
{
    horizontalBands(p, s, {QColor(0x0C, 0x40, 0x96), kWhite, QColor(0xDE, 0x00, 0x00)});
}

void Slovenia(QPainter &p, QSize s)
{
    horizontalBands(p, s, {kWhite, QColor(0x00, 0x5D, 0xA4), QColor(0xED, 0x1C, 0x24)});
    // The shield in the upper hoist: a white mountain on blue, edged red.
    QPainterPath shield;
    // The shield is square at the top and has two quadratic curves meeting at a point at 7.5,
    // 10.5.
    shield.moveTo(4.5, 2.5);
    shield.lineTo(10.5, 2.5);
    shield.lineTo(10.5, 7.0);
    shield.quadTo(10.5, 9.8, 7.5, 10.5);
    shield.quadTo(4.5, 9.8, 4.5, 7.0);
    shield.closeSubpath();
    p.setPen(QPen(QColor(0xED, 0x1C, 0x24), 0.8));
    p.setBrush(QColor(0x00, 0x5D, 0xA4));
    p.drawPath(shield);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawPolygon(QPolygonF{{5.2, 8.2}, {6.4, 6.4}, {7.5, 5.0}, {8.6, 6.4}, {9.8, 8.2}});
    // This is a single yellow pixel inside the shield's top.
    block(p, 7, 3, 1, 1, QColor(0xFF, 0xDD, 0x00));
}

void SouthAfrica(QPainter &p, QSize s)
{
    horizontalBands(p, s, {QColor(0xE0, 0x3C, 0x31), QColor(0x00, 0x14, 0x89)});
    const double h = s.height(), w = s.width();
    // The Y shape starts outside the canvas so that the flat caps leave no gap at the corners. The
    // miter join keeps a sharp fork at 9.5 on the middle row.
    QPainterPath y;
    y.moveTo(-1, -0.6);
    y.lineTo(9.5, h / 2);
    y.lineTo(w + 1, h / 2);
    y.moveTo(-1, h + 0.6);
    y.lineTo(9.5, h / 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWhite, 5.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(y);
    // The same path is drawn again over the white one with a narrower pen, which leaves a white
    // edge of (5.4 - 3.2) / 2 = 1.1 pixels on each side of the green.
    p.setPen(QPen(QColor(0x00, 0x77, 0x49), 3.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(y);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xB6, 0x12));
    // The yellow triangle is drawn first and the smaller black one on top, so a yellow border
    // remains around the black one.
    p.drawPolygon(QPolygonF{{0, 2.6}, {7.4, h / 2}, {0, h - 2.6}});
    p.setBrush(QColor(0x10, 0x10, 0x10));
    p.drawPolygon(QPolygonF{{0, 4.0}, {5.4, h / 2}, {0, h - 4.0}});
}

void SouthKorea(QPainter &p, QSize s)
{
    fill(p, s, kWhite);
    const QPointF c(12.5, 8);
    const double r = 4.0;
    p.save();
    // Translating and rotating puts the emblem's dividing axis on the tilt. The red upper half and
    // blue lower half, then a blue small disc on the left and a red one on the right, each of
    // radius r / 2, form the S-shaped division.
    p.translate(c);
    p.rotate(33.7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xCD, 0x2E, 0x3A));
    p.drawPie(QRectF(-r, -r, 2 * r, 2 * r), 0, 180 * 16);
    p.setBrush(QColor(0x00, 0x47, 0xA0));
    p.drawPie(QRectF(-r, -r, 2 * r, 2 * r), 180 * 16, 180 * 16);
    p.drawEllipse(QPointF(-r / 2, 0), r / 2, r / 2);
    p.setBrush(QColor(0xCD, 0x2E, 0x3A));
    p.drawEllipse(QPointF(r / 2, 0), r / 2, r / 2);
    p.restore();
    // The four trigrams in the corners, each three short bars across the diagonal.
    const QPointF corners[] = {{4.6, 3.3}, {20.4, 3.3}, {4.6, 12.7}, {20.4, 12.7}};
    // Corners on the same diagonal share an angle sign, so each trigram's bars lie across its
    // diagonal.
    const double angles[] = {-57.0, 57.0, 57.0, -57.0};
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 0.75, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(corners[i]);
        p.rotate(angles[i]);
        // Three bars, 1.25 apart and 3.8 long, are drawn in each corner's rotated frame.
        for (int bar = -1; bar <= 1; ++bar)
            p.drawLine(QPointF(bar * 1.25, -1.9), QPointF(bar * 1.25, 1.9));
        p.restore();
    }
}

void Spain(QPainter &p, QSize s)
{
    const QColor red(0xAA, 0x15, 0x1B);
    // Weights 1, 2, 1 over 16 rows give edges 0, 4, 12 and 16. The pillars at rows 6 to 10
    // therefore sit inside the yellow band.
    horizontalBands(p, s, {red, QColor(0xF1, 0xBF, 0x00), red}, {1, 2, 1});
    // The arms toward the hoist: a small crowned shield between two pillars.
    block(p, 5, 6, 1, 5, QColor(0xB8, 0xB8, 0xB8));
    block(p, 11, 6, 1, 5, QColor(0xB8, 0xB8, 0xB8));
    p.setPen(QPen(QColor(0x8A, 0x5A, 0x00), 0.6));
    p.setBrush(QColor(0xC8, 0x2A, 0x20));
    p.drawRoundedRect(QRectF(6.8, 6.0, 3.4, 4.6), 1.0, 1.0);
    block(p, 7, 5, 3, 1, QColor(0xC8, 0x8A, 0x00));
}

void Sweden(QPainter &p, QSize s)
{
    fill(p, s, QColor(0x00, 0x6A, 0xA7));
    const QColor yellow(0xFE, 0xCC, 0x00);
    // The vertical bar covers columns 7 to 9 and the horizontal bar covers rows 6 to 8.
    block(p, 7, 0, 3, s.height(), yellow);
    block(p, 0, 6, s.width(), 3, yellow);
}

void Switzerland(QPainter &p, QSize s)
{
    fill(p, s, QColor(0xDA, 0x29, 0x1C));
    // Columns 11 to 13 and 8 to 16 both centre on 12.5, and rows 3 to 12 and 6 to 9 both centre on
    // 8, so the cross sits in the middle.
    block(p, 11, 3, 3, 10, kWhite);
    block(p, 8, 6, 9, 4, kWhite);
}

void Tunisia(QPainter &p, QSize s)
{
    const QColor red(0xE7, 0x00, 0x13);
    fill(p, s, red);
    disc(p, QPointF(12.5, 8), 4.9, kWhite);
    // The red crescent cut from the white disc lets the white show through its bite. The star's
    // rotation of -90 turns its first point to face left.
    crescent(p, QPointF(12.2, 8), 3.5, 2.85, 1.05, red);
    fillPath(p, star(QPointF(13.6, 8), 1.75, 0.42, 5, -90), red);
}

void Turkey(QPainter &p, QSize s)
{
    fill(p, s, QColor(0xE3, 0x0A, 0x17));
    crescent(p, QPointF(9.5, 8), 4.0, 3.2, 1.0, kWhite);
    fillPath(p, star(QPointF(14.7, 8), 2.0, 0.42, 5, -90), kWhite);
}

void UnitedStates(QPainter &p, QSize s)
{
    const QColor red(0xB2, 0x22, 0x34);
    // Thirteen bands over 16 rows place the edge after the seventh stripe at 16 * 7 / 13 = 8.6,
    // rounded to 9. The 9-row canton therefore covers exactly seven stripes.
    horizontalBands(
        p, s, {red, kWhite, red, kWhite, red, kWhite, red, kWhite, red, kWhite, red, kWhite, red});
    const QColor blue(0x3C, 0x3B, 0x6E);
    block(p, 0, 0, 11, 9, blue);
    const QColor starWhite(0xE8, 0xE8, 0xF2);
    // The stars are single pixels in 4 rows of 5 at rows 1, 3, 5 and 7. Odd rows shift right one
    // pixel so the stars stagger, and every star stays inside the 11-column canton.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            block(p, 1 + 2 * col + (row % 2), 1 + 2 * row, 1, 1, starWhite);
}

void Uruguay(QPainter &p, QSize s)
{
    const QColor blue(0x00, 0x38, 0xA8);
    horizontalBands(p, s, {kWhite, blue, kWhite, blue, kWhite, blue, kWhite, blue, kWhite});
    // As with Greece, nine bands put an edge at row 9, so the 9 x 9 white square ends on a band
    // edge. The sun sits at the square's centre.
    block(p, 0, 0, 9, 9, kWhite);
    sun(p, QPointF(4.5, 4.5), 1.9, 3.5, QColor(0xF0, 0xB0, 0x10));
}

void Trinidadtobago(QPainter &p, QSize s)
{
    fill(p, s, QColor(0xCE, 0x11, 0x26));
    p.setBrush(Qt::NoBrush);
    // Both lines run from beyond one corner to beyond the opposite one, so their flat caps never
    // stop short. The black line over the white leaves (7.2 - 4.6) / 2 = 1.3 pixels of white on
    // each side.
    p.setPen(QPen(kWhite, 7.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(-2, -1.5), QPointF(s.width() + 2, s.height() + 1.5));
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 4.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(-2, -1.5), QPointF(s.width() + 2, s.height() + 1.5));
}

void CotedIvoire(QPainter &p, QSize s)
{
    verticalBands(p, s, {QColor(0xF7, 0x7F, 0x00), kWhite, QColor(0x00, 0x9E, 0x60)});
}

void Iran(QPainter &p, QSize s)
{
    const QColor green(0x23, 0x9F, 0x40), red(0xDA, 0x00, 0x00);
    horizontalBands(p, s, {green, kWhite, red});
    // The inscription along the white band's edges, as faint dashes.
    for (int x = 1; x < s.width(); x += 3) {
        block(p, x, 4, 2, 1, QColor(0x6C, 0xC2, 0x80));
        block(p, x, 11, 2, 1, QColor(0xEC, 0x6A, 0x6A));
    }
    // The emblem: four crescents and a sword, reduced to a red tulip shape.
    p.setPen(QPen(red, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(9.8, 5.6, 5.4, 5.0), 200 * 16, 140 * 16);
    p.drawArc(QRectF(10.8, 5.4, 3.4, 4.8), 190 * 16, 160 * 16);
    p.drawLine(QPointF(12.5, 5.4), QPointF(12.5, 10.6));
}

void Angola(QPainter &p, QSize s)
{
    horizontalBands(p, s, {QColor(0xCC, 0x09, 0x2F), QColor(0x10, 0x10, 0x10)});
    const QColor gold(0xFF, 0xCB, 0x00);
    // Half a cog wheel crossed by a machete, with a star.
    p.setPen(QPen(gold, 1.1, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // The arc starts at 150 degrees and spans 190, counterclockwise, forming the half wheel. The
    // machete then crosses it diagonally.
    p.drawArc(QRectF(9.0, 4.5, 7.0, 7.0), 150 * 16, 190 * 16);
    p.setPen(QPen(gold, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.0, 5.2), QPointF(15.6, 11.2));
    fillPath(p, star(QPointF(13.8, 6.4), 1.4), gold);
}

void Togo(QPainter &p, QSize s)
{
    const QColor green(0x00, 0x6A, 0x4E), yellow(0xFF, 0xCE, 0x00);
    // The weights sum to 16, so the edges 0, 3, 6, 10, 13 and 16 are exact. The 10 x 10 red square
    // ends on the edge after the third band.
    horizontalBands(p, s, {green, yellow, green, yellow, green}, {3, 3, 4, 3, 3});
    block(p, 0, 0, 10, 10, QColor(0xD2, 0x10, 0x34));
    fillPath(p, star(QPointF(5.0, 5.3), 3.4), kWhite);
}

void Australia(QPainter &p, QSize s)
{
    const QColor blue(0x01, 0x21, 0x69), red(0xE4, 0x00, 0x2B);
    fill(p, s, blue);
    // The union canton in the upper hoist quarter.
    const QRectF canton(0, 0, 12, 8);
    p.save();
    // The clip keeps the wide diagonal pens inside the canton. The red diagonals are narrower than
    // the white, so white shows along both sides.
    p.setClipRect(canton);
    p.setPen(QPen(kWhite, 1.8));
    p.drawLine(canton.topLeft(), canton.bottomRight());
    p.drawLine(canton.bottomLeft(), canton.topRight());
    p.setPen(QPen(red, 0.6));
    p.drawLine(canton.topLeft(), canton.bottomRight());
    p.drawLine(canton.bottomLeft(), canton.topRight());
    p.restore();
    // The upright cross is drawn after the diagonals and covers their middle. Its 4-pixel white
    // bars are each centred on a 2-pixel red bar.
    block(p, 4, 0, 4, 8, kWhite);
    block(p, 0, 2, 12, 4, kWhite);
    block(p, 5, 0, 2, 8, red);
    block(p, 0, 3, 12, 2, red);
    // The Commonwealth star and the Southern Cross.
    fillPath(p, star(QPointF(6.2, 12.0), 2.4, 0.45, 7), kWhite);
    fillPath(p, star(QPointF(19.2, 3.0), 1.25, 0.45, 7), kWhite);
    fillPath(p, star(QPointF(16.2, 7.3), 1.2, 0.45, 7), kWhite);
    fillPath(p, star(QPointF(22.2, 6.5), 1.2, 0.45, 7), kWhite);
    fillPath(p, star(QPointF(19.2, 13.0), 1.3, 0.45, 7), kWhite);
    fillPath(p, star(QPointF(20.6, 9.2), 0.8, 0.45, 5), kWhite);
}

void Ghana(QPainter &p, QSize s)
{
    horizontalBands(p, s,
                    {QColor(0xCE, 0x11, 0x26), QColor(0xFC, 0xD1, 0x16), QColor(0x00, 0x6B, 0x3F)});
    // The black star is lowered like Cameroon's so it looks centred on the yellow band.
    fillPath(p, star(QPointF(12.5, 8.3), 3.0), QColor(0x10, 0x10, 0x10));
}

void Ukraine(QPainter &p, QSize s)
{
    horizontalBands(p, s, {QColor(0x00, 0x57, 0xB7), QColor(0xFF, 0xD7, 0x00)});
}

void Austria(QPainter &p, QSize s)
{
    const QColor red(0xED, 0x29, 0x39);
    horizontalBands(p, s, {red, kWhite, red});
}

void Romania(QPainter &p, QSize s)
{
    verticalBands(p, s,
                  {QColor(0x00, 0x2B, 0x7F), QColor(0xFC, 0xD1, 0x16), QColor(0xCE, 0x11, 0x26)});
}

} // namespace art
