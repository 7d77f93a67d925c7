#include "look.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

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

} // namespace

void applyOwnLook()
{
    QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!style)
        return;
    QApplication::setStyle(style);
    // Every colour role of every group is set: a role left open would still be filled from
    // the desktop's palette, now or when its theme changes while the program runs.
    QApplication::setPalette(lightPalette());
}
