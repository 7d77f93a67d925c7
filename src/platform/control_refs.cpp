#include "control_refs.h"

QString ControlRefs::missText(const char *name, int index, bool otherKind)
{
    QString text = QString::fromLatin1(name);
    if (index != kNoIndex)
        text += QStringLiteral("(%1)").arg(index);
    return text +
           (otherKind ? QStringLiteral(" is of another kind") : QStringLiteral(" not found"));
}
