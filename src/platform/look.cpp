#include "look.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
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
// time: at every key typed, for a picture that depends only on the field's size, state and
// colours. It is drawn once into a picture and copied from it after, as Fusion keeps its own
// buttons and spin boxes. The copy is the same to the pixel: each pixel of the panel is either
// covered whole or touched by one stroke only, and a pixel touched once blends over the ground
// alike, drawn there directly or copied.
class OwnStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (element != PE_PanelLineEdit || !frame || !keepable(*frame, *painter)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device()->devicePixelRatioF();
        const QString key = QStringLiteral("vantor-field-%1x%2-%3-%4-%5-%6-%7-%8")
                                .arg(frame->rect.width())
                                .arg(frame->rect.height())
                                .arg(uint(frame->state))
                                .arg(frame->palette.cacheKey())
                                .arg(frame->lineWidth)
                                .arg(uint(frame->features))
                                .arg(int(frame->direction))
                                .arg(ratio);
        QPixmap panel;
        if (!QPixmapCache::find(key, &panel)) {
            panel = QPixmap(frame->rect.size() * ratio);
            panel.setDevicePixelRatio(ratio);
            panel.fill(Qt::transparent);
            QStyleOptionFrame at = *frame;
            at.rect.moveTo(0, 0);
            QPainter drawing(&panel);
            QProxyStyle::drawPrimitive(element, &at, &drawing, widget);
            drawing.end();
            QPixmapCache::insert(key, panel);
        }
        painter->drawPixmap(frame->rect.topLeft(), panel);
    }

private:
    // Only a plain framed panel, drawn on whole pixels as it is: one the painter would
    // transform, blend otherwise or fill with a pattern is drawn as the style draws it.
    static bool keepable(const QStyleOptionFrame &frame, const QPainter &painter)
    {
        const QTransform &transform = painter.worldTransform();
        return frame.lineWidth > 0 && frame.rect.isValid() &&
               frame.palette.brush(QPalette::Base).style() == Qt::SolidPattern &&
               transform.type() <= QTransform::TxTranslate &&
               transform.dx() == qRound(transform.dx()) &&
               transform.dy() == qRound(transform.dy()) && painter.opacity() == 1.0 &&
               painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    }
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
