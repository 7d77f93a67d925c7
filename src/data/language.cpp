// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language.h"

#include "platform/text.h"

bool isItalian(const QString &code)
{
    return sameText(code, QStringLiteral("IT"));
}

bool isEnglish(const QString &code)
{
    return sameText(code, QStringLiteral("EN"));
}
