#include "screen_reader.h"

#include <QAccessible>

void ScreenReader::tell(QAccessibleEvent &event)
{
    QAccessible::updateAccessibility(&event);
}

template <> ScreenReader &Seam<ScreenReader>::standard()
{
    static ScreenReader desktop;
    return desktop;
}
