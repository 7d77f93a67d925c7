// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace FunctionModule {

// Base64 with pad characters, on one line, of the text's octets: ISO-8859-1 when every
// character fits it, else UTF-8, so that no character is cut to eight bits.
QString Base64(const QString &text);

} // namespace FunctionModule
