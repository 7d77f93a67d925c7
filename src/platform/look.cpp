// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QRegion>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QtMath>

namespace {

// A light palette of our own. The style's standard palette will not do: under a desktop in
// dark mode it is dark too.
QPalette lightPalette()
{
    const QColor ground(0xef, 0xef, 0xef);
    const QColor ink(Qt::black);
    const QColor faded(0xbe, 0xbe, 0xbe);
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto g = static_cast<QPalette::ColorGroup>(group);
        const bool disabled = g == QPalette::Disabled;
        palette.setColor(g, QPalette::Window, ground);
        palette.setColor(g, QPalette::WindowText, disabled ? faded : ink);
        palette.setColor(g, QPalette::Base, disabled ? ground : QColor(Qt::white));
        palette.setColor(g, QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
        palette.setColor(g, QPalette::Text, disabled ? faded : ink);
        palette.setColor(g, QPalette::PlaceholderText, QColor(0, 0, 0, 0x80));
        palette.setColor(g, QPalette::Button, ground);
        palette.setColor(g, QPalette::ButtonText, disabled ? faded : ink);
        palette.setColor(g, QPalette::BrightText, Qt::white);
        palette.setColor(g, QPalette::Light, Qt::white);
        palette.setColor(g, QPalette::Midlight, QColor(0xca, 0xca, 0xca));
        palette.setColor(g, QPalette::Mid, QColor(0xb8, 0xb8, 0xb8));
        palette.setColor(g, QPalette::Dark,
                         disabled ? QColor(0xbe, 0xbe, 0xbe) : QColor(0x9f, 0x9f, 0x9f));
        palette.setColor(g, QPalette::Shadow, QColor(0x76, 0x76, 0x76));
        palette.setColor(g, QPalette::Highlight,
                         disabled ? QColor(0x91, 0x91, 0x91) : QColor(0x30, 0x8c, 0xc6));
        palette.setColor(g, QPalette::HighlightedText, Qt::white);
        palette.setColor(g, QPalette::Link, QColor(0x00, 0x00, 0xff));
        palette.setColor(g, QPalette::LinkVisited, QColor(0xff, 0x00, 0xff));
        palette.setColor(g, QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
        palette.setColor(g, QPalette::ToolTipText, ink);
    }
    return palette;
}

// Fusion draws a field's framed panel anew at every paint, its rounded corners stroked each
// time: at every key typed, for a picture that depends on little. What it drew is kept, in
// device pixels at the painter's ratio, and copied back after, where that gives the very pixels
// Fusion would draw: most of the panel's pixels cover their ground whole, and the few that let
// it show through (the corners, the edges at a fractional ratio) are kept apart for each ground
// they were drawn on. A panel drawn on anything but an image under a scale and a move (a
// rotated painter, a printer) is drawn by Fusion as ever.
//
// The style also gives the program's palette: through the style, every window made takes the
// application's palette as it is, so the style's pictures (Fusion's, keyed by the palette's
// identity) are found again for a window opened again, where a palette set on the application
// would be copied anew for each window made.
class OwnStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QPalette standardPalette() const override { return lightPalette(); }

    // Whatever palette the desktop's theme hands over, every role of every group is ours: a
    // role left open would be filled from the desktop's, now or when its theme changes.
    void polish(QPalette &palette) override { palette = lightPalette(); }
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        Placement at;
        if (element != PE_PanelLineEdit || !frame || !placeOnImage(*frame, *painter, at)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const Look look{frame->rect.size(),
                        uint(frame->state),
                        frame->palette,
                        frame->lineWidth,
                        uint(frame->features),
                        int(frame->direction),
                        int(at.image->format()),
                        int(painter->renderHints()),
                        at.scaleX,
                        at.scaleY,
                        at.phaseX,
                        at.phaseY};
        if (m_panels.size() >= kLooksKept && !m_panels.contains(look))
            m_panels.clear();
        Panel &panel = m_panels[look];
        if (!panel.measured) {
            panel.keepable = groundShowingThrough(*frame, *painter, at, widget, panel);
            panel.measured = true;
        }
        if (!panel.keepable) {
            // Drawn past the device pixels it covers: nothing to keep.
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QRect area = panel.area.translated(at.onDevice.topLeft());
        if (!at.image->rect().contains(area)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QList<QRgb> ground;
        ground.reserve(panel.showingGround.size());
        for (const QPoint &pixel : panel.showingGround)
            ground.append(at.image->pixel(area.topLeft() + pixel));
        QPixmap kept;
        const auto key = panel.drawn.constFind(ground);
        if (key != panel.drawn.cend() && QPixmapCache::find(*key, &kept)) {
            // Device pixel for device pixel, within the painter's clip.
            painter->save();
            painter->setWorldTransform(at.fromPainter.inverted());
            painter->setCompositionMode(QPainter::CompositionMode_Source);
            painter->drawPixmap(area.topLeft(), kept);
            painter->restore();
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Kept only when drawn whole: a clip would leave what lay there before in the copy.
        if (painter->hasClipping()) {
            const QRect logical = at.fromPainter.inverted().mapRect(QRectF(area)).toAlignedRect();
            if (!(QRegion(logical) - painter->clipRegion()).isEmpty())
                return;
        }
        QImage copy = at.image->copy(area);
        // Drawn back pixel for pixel, whatever the window's ratio.
        copy.setDevicePixelRatio(1);
        const QPixmap drawn = QPixmap::fromImage(std::move(copy));
        // A pixmap of another format than the window's would not give back the same pixels.
        if (drawn.isNull() || drawn.toImage().format() != at.image->format())
            return;
        if (panel.drawn.size() >= kGroundsKept)
            panel.drawn.clear();
        panel.drawn.insert(ground, QPixmapCache::insert(drawn));
    }

private:
    static constexpr int kLooksKept = 64;
    static constexpr int kGroundsKept = 8;

    // Where a panel lands on the image the painter draws on.
    struct Placement
    {
        QImage *image = nullptr;
        // The image's pixels the panel's rectangle covers, in part or whole.
        QRect onDevice;
        // From the painter's coordinates (its world transform applied) to the image's pixels.
        QTransform fromPainter;
        qreal scaleX = 1;
        qreal scaleY = 1;
        // Where the rectangle begins within its first pixel.
        qreal phaseX = 0;
        qreal phaseY = 0;
    };

    // What Fusion's drawing of a panel depends on, besides its ground. Fields with palettes of
    // their own but the same colours look alike: a field made again finds its panel.
    struct Look
    {
        QSize size;
        uint state = 0;
        QPalette palette;
        int lineWidth = 0;
        uint features = 0;
        int direction = 0;
        int format = 0;
        int hints = 0;
        qreal scaleX = 1;
        qreal scaleY = 1;
        qreal phaseX = 0;
        qreal phaseY = 0;

        bool operator==(const Look &o) const
        {
            return size == o.size && state == o.state && lineWidth == o.lineWidth &&
                   features == o.features && direction == o.direction && format == o.format &&
                   hints == o.hints && scaleX == o.scaleX && scaleY == o.scaleY &&
                   phaseX == o.phaseX && phaseY == o.phaseY && palette == o.palette;
        }
        friend size_t qHash(const Look &l, size_t seed = 0)
        {
            return qHashMulti(seed, l.size.width(), l.size.height(), l.state,
                              l.palette.color(QPalette::Base).rgba(), l.lineWidth, l.features,
                              l.direction, l.format, l.hints, l.scaleX, l.phaseX, l.phaseY);
        }
    };

    struct Panel
    {
        bool measured = false;
        bool keepable = false;
        // The device pixels the drawing reaches (antialiasing spills a little past the
        // rectangle), from the top left of the rectangle's pixels.
        QRect area;
        // The pixels of that area through which the ground shows, from its top left.
        QList<QPoint> showingGround;
        // What Fusion drew, by the ground under those pixels: the pictures themselves are in
        // the application's pixmap cache, which bounds their memory.
        QHash<QList<QRgb>, QPixmapCache::Key> drawn;
    };

    // Where the panel lands on the plain image the painter draws on, unrotated, unsheared and
    // within the image's bounds; false for any other device or painter.
    static bool placeOnImage(const QStyleOptionFrame &frame, QPainter &painter, Placement &at)
    {
        QPaintEngine *engine = painter.paintEngine();
        QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
        if (!device || device->devType() != QInternal::Image || frame.lineWidth <= 0 ||
            frame.palette.brush(QPalette::Base).style() != Qt::SolidPattern ||
            painter.opacity() != 1.0 ||
            painter.compositionMode() != QPainter::CompositionMode_SourceOver)
            return false;
        const QTransform &toDevice = painter.deviceTransform();
        if (toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 || toDevice.m22() <= 0)
            return false;
        at.image = static_cast<QImage *>(device);
        const QRectF mapped = toDevice.mapRect(QRectF(frame.rect));
        at.onDevice = QRect(QPoint(qFloor(mapped.left()), qFloor(mapped.top())),
                            QPoint(qCeil(mapped.right()) - 1, qCeil(mapped.bottom()) - 1));
        at.scaleX = toDevice.m11();
        at.scaleY = toDevice.m22();
        at.phaseX = mapped.left() - at.onDevice.left();
        at.phaseY = mapped.top() - at.onDevice.top();
        at.fromPainter = painter.worldTransform().inverted() * toDevice;
        return true;
    }

    // The device pixels the drawing reaches, and those whose colour it leaves depending on the
    // ground: the pixels that come out different on black and on white. False when the drawing
    // reaches past the margin measured.
    bool groundShowingThrough(const QStyleOptionFrame &frame, const QPainter &painter,
                              const Placement &at, const QWidget *widget, Panel &panel) const
    {
        // With a margin all round, at the same ratio, the same scale and the same fraction of
        // a pixel as on the window.
        constexpr int kMargin = 2;
        const QRect area =
            QRect(QPoint(), at.onDevice.size()).adjusted(0, 0, 2 * kMargin, 2 * kMargin);
        const qreal ratio = at.image->devicePixelRatio();
        const QTransform onArea =
            painter.worldTransform() * at.fromPainter *
            QTransform::fromTranslate(kMargin - at.onDevice.left(), kMargin - at.onDevice.top()) *
            QTransform::fromScale(1 / ratio, 1 / ratio);
        const auto drawnOn = [&](Qt::GlobalColor ground) {
            QImage image(area.size(), at.image->format());
            image.setDevicePixelRatio(ratio);
            image.fill(ground);
            QPainter drawing(&image);
            drawing.setRenderHints(painter.renderHints());
            drawing.setWorldTransform(onArea);
            QProxyStyle::drawPrimitive(PE_PanelLineEdit, &frame, &drawing, widget);
            return image;
        };
        const QImage onBlack = drawnOn(Qt::black);
        const QImage onWhite = drawnOn(Qt::white);
        // Reached: whatever differs from both grounds, besides the rectangle's own pixels.
        QRect reached = QRect(QPoint(kMargin, kMargin), at.onDevice.size());
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                if (onBlack.pixel(x, y) != qRgb(0, 0, 0) ||
                    onWhite.pixel(x, y) != qRgb(255, 255, 255))
                    reached |= QRect(x, y, 1, 1);
            }
        }
        if (!area.adjusted(1, 1, -1, -1).contains(reached))
            return false;
        panel.area = reached.translated(-kMargin, -kMargin);
        panel.showingGround.clear();
        for (int y = reached.top(); y <= reached.bottom(); ++y) {
            for (int x = reached.left(); x <= reached.right(); ++x) {
                if (onBlack.pixel(x, y) != onWhite.pixel(x, y))
                    panel.showingGround.append(QPoint(x, y) - reached.topLeft());
            }
        }
        return true;
    }

    mutable QHash<Look, Panel> m_panels;
};

} // namespace

void applyOwnLook()
{
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!fusion)
        return;
    QApplication::setStyle(new OwnStyle(fusion));
    // A palette set on the application before (by a plugin of the desktop's) would stand above
    // the style's: the application's palette becomes the style's own, whole.
    QApplication::setPalette(QPalette());
}
