// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QTest>

// A test that cannot run here for want of rights (root, a mount or network namespace, another
// user, a device node) is skipped on a developer's machine; in CI (CI=true) it must run, so
// there it fails instead, saying why.
namespace lackingrights {

inline bool mustRunHere()
{
    return qgetenv("CI") == QByteArrayLiteral("true");
}

} // namespace lackingrights

#define SKIP_FOR_WANT_OF_RIGHTS(why)                                                               \
    do {                                                                                           \
        if (lackingrights::mustRunHere())                                                          \
            QFAIL((QByteArray(why) + " CI must run this test.").constData());                      \
        QSKIP(why);                                                                                \
    } while (false)
