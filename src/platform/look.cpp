#include "look.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

void applyOwnLook()
{
    QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!style)
        return;
    QApplication::setStyle(style);
    // Every colour role of every group set: a role left open would still be filled from the
    // desktop's palette, now or when its theme changes while the program runs.
    const QPalette light = style->standardPalette();
    QPalette own;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            if (r == QPalette::NoRole)
                continue;
            own.setColor(g, r, light.color(g, r));
        }
    }
    QApplication::setPalette(own);
}
