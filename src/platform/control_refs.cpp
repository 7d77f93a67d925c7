// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control_refs.h"

void ControlRefs::requireAll(const char *window) const
{
    // Call this after every bind: any miss ends the process through qFatal, so the window's code
    // does not go on with the null slots bind left.
    if (!m_misses.isEmpty())
        qFatal("%s: controls missing from the design: %s", window,
               qPrintable(m_misses.join(QStringLiteral(", "))));
}

QString ControlRefs::missText(const char *name, int index, bool otherKind)
{
    QString text = QString::fromLatin1(name);
    // A set member carries its index, so "Score" at 3 gives "Score(3) not found", or "Score(3) is
    // of another kind" when the dynamic_cast failed.
    if (index != kNoIndex)
        text += QStringLiteral("(%1)").arg(index);
    return text +
           (otherKind ? QStringLiteral(" is of another kind") : QStringLiteral(" not found"));
}
