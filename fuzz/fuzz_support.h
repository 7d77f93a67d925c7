// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// A promise of a reader that an input broke: says which and why, then aborts, which
// libFuzzer keeps as a finding together with the input.
#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition))                                                                          \
            fuzzsupport::broken(#condition, what, __FILE__, __LINE__);                             \
    } while (false)

namespace fuzzsupport {

[[noreturn]] void broken(const char *condition, const QString &what, const char *file, int line);

// The fuzzer's bytes as they reach a reader.
QByteArray bytes(const std::uint8_t *data, std::size_t size);

// A folder of our own for files a target writes, removed when the target ends normally.
QString scratchFolder();

} // namespace fuzzsupport
