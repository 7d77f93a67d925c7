// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>

// Every logging category of the program, each silent below warnings unless QT_LOGGING_RULES
// turns it on (for instance "vantor.store.debug=true"). Defined here, inline, so that the core,
// the platform and the windows share them without a library of their own.
#define VANTOR_LOGGING_CATEGORY(name, id)                                                          \
    inline const QLoggingCategory &name()                                                          \
    {                                                                                              \
        static const QLoggingCategory category(id, QtWarningMsg);                                  \
        return category;                                                                           \
    }

// The reading of the results file: what each line was taken for, and why.
VANTOR_LOGGING_CATEGORY(lcReading, "vantor.reading")
// The start: the single-copy lock and the decision it led to.
VANTOR_LOGGING_CATEGORY(lcStart, "vantor.start")
// The password store: each request and its answer, the entry named by its server only.
VANTOR_LOGGING_CATEGORY(lcStore, "vantor.store")
// What the desktop was told with no window to show it in, and whether it took it.
VANTOR_LOGGING_CATEGORY(lcDesktop, "vantor.desktop")

#undef VANTOR_LOGGING_CATEGORY
