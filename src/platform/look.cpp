#include "look.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPaintEngine>
#include <QProxyStyle>
#include <QRegion>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>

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
        palette.setColor(g, QPalette::Dark, disabled ? QColor(0xbe, 0xbe, 0xbe)
                                                     : QColor(0x9f, 0x9f, 0x9f));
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
// time: at every key typed, for a picture that depends on little. What it drew is kept and
// copied back after, where that gives the very pixels Fusion would draw: most of the panel's
// pixels cover their ground whole, and the few that let it show through (the corners) are kept
// apart for each ground they were drawn on. A panel drawn on anything but a plain image of the
// window (a picture being grabbed, a scaled painter) is drawn by Fusion as ever.
class OwnStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        QImage *device =
            element == PE_PanelLineEdit && frame ? plainImageUnder(*frame, *painter) : nullptr;
        if (!device) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QTransform &toDevice = painter->deviceTransform();
        const QRect onDevice = frame->rect.translated(int(toDevice.dx()), int(toDevice.dy()));
        const Look look{frame->rect.size(),   uint(frame->state),    frame->palette,
                        frame->lineWidth,     uint(frame->features), int(frame->direction),
                        int(device->format()), int(painter->renderHints())};
        if (m_panels.size() >= kLooksKept && !m_panels.contains(look))
            m_panels.clear();
        Panel &panel = m_panels[look];
        if (!panel.measured) {
            panel.showingGround = groundShowingThrough(*frame, *painter, device->format(), widget);
            panel.measured = true;
        }
        QList<QRgb> ground;
        ground.reserve(panel.showingGround.size());
        for (const QPoint &at : panel.showingGround)
            ground.append(device->pixel(onDevice.topLeft() + at));
        const auto kept = panel.drawn.constFind(ground);
        if (kept != panel.drawn.cend()) {
            painter->save();
            painter->setCompositionMode(QPainter::CompositionMode_Source);
            painter->drawImage(frame->rect.topLeft(), *kept);
            painter->restore();
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Kept only when drawn whole: a clip would leave what lay there before in the copy.
        if (painter->hasClipping() && !(QRegion(frame->rect) - painter->clipRegion()).isEmpty())
            return;
        if (panel.drawn.size() >= kGroundsKept)
            panel.drawn.clear();
        panel.drawn.insert(ground, device->copy(onDevice));
    }

private:
    static constexpr int kLooksKept = 64;
    static constexpr int kGroundsKept = 8;

    // What Fusion's drawing of a panel depends on, besides its ground. Fields with palettes of
    // their own but the same colours look alike.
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

        bool operator==(const Look &o) const
        {
            return size == o.size && state == o.state && palette == o.palette &&
                   lineWidth == o.lineWidth && features == o.features &&
                   direction == o.direction && format == o.format && hints == o.hints;
        }
        friend size_t qHash(const Look &l, size_t seed = 0)
        {
            return qHashMulti(seed, l.size.width(), l.size.height(), l.state,
                              l.palette.color(QPalette::Base).rgba(), l.lineWidth, l.features,
                              l.direction, l.format, l.hints);
        }
    };

    struct Panel
    {
        bool measured = false;
        // The panel's pixels through which the ground shows, from its top left corner.
        QList<QPoint> showingGround;
        // What Fusion drew, by the ground under those pixels.
        QHash<QList<QRgb>, QImage> drawn;
    };

    // The plain image the painter draws the panel on, unscaled, on whole pixels and within its
    // bounds; null for any other.
    static QImage *plainImageUnder(const QStyleOptionFrame &frame, QPainter &painter)
    {
        QPaintEngine *engine = painter.paintEngine();
        QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
        if (!device || device->devType() != QInternal::Image || frame.lineWidth <= 0 ||
            frame.palette.brush(QPalette::Base).style() != Qt::SolidPattern ||
            painter.opacity() != 1.0 ||
            painter.compositionMode() != QPainter::CompositionMode_SourceOver)
            return nullptr;
        auto *image = static_cast<QImage *>(device);
        const QTransform &toDevice = painter.deviceTransform();
        if (toDevice.type() > QTransform::TxTranslate || toDevice.dx() != qRound(toDevice.dx()) ||
            toDevice.dy() != qRound(toDevice.dy()) || image->devicePixelRatio() != 1.0)
            return nullptr;
        const QRect onDevice = frame.rect.translated(int(toDevice.dx()), int(toDevice.dy()));
        return image->rect().contains(onDevice) ? image : nullptr;
    }

    // The pixels whose colour Fusion's drawing leaves depending on the ground: those that come
    // out different on black and on white.
    QList<QPoint> groundShowingThrough(const QStyleOptionFrame &frame, const QPainter &painter,
                                       QImage::Format format, const QWidget *widget) const
    {
        QStyleOptionFrame at = frame;
        at.rect.moveTo(0, 0);
        const auto drawnOn = [&](Qt::GlobalColor ground) {
            QImage image(at.rect.size(), format);
            image.fill(ground);
            QPainter drawing(&image);
            drawing.setRenderHints(painter.renderHints());
            QProxyStyle::drawPrimitive(PE_PanelLineEdit, &at, &drawing, widget);
            return image;
        };
        const QImage onBlack = drawnOn(Qt::black);
        const QImage onWhite = drawnOn(Qt::white);
        QList<QPoint> showing;
        for (int y = 0; y < at.rect.height(); ++y) {
            for (int x = 0; x < at.rect.width(); ++x) {
                if (onBlack.pixel(x, y) != onWhite.pixel(x, y))
                    showing.append(QPoint(x, y));
            }
        }
        return showing;
    }

    mutable QHash<Look, Panel> m_panels;
};

} // namespace

void applyOwnLook()
{
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!fusion)
        return;
    QStyle *style = new OwnStyle(fusion);
    QApplication::setStyle(style);
    // Every colour role of every group is set: a role left open would still be filled from
    // the desktop's palette, now or when its theme changes while the program runs.
    QApplication::setPalette(lightPalette());
}
