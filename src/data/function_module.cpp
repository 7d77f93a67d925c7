// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "function_module.h"

#include <algorithm>

namespace FunctionModule {

QString Base64(const QString &text)
{
    // Every character at or below 0xFF has an ISO-8859-1 octet; an empty text passes the test and
    // gives an empty result.
    const bool latin1 =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
    const QByteArray octets = latin1 ? text.toLatin1() : text.toUtf8();
    // Base64 output is plain ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(octets.toBase64());
}

} // namespace FunctionModule
