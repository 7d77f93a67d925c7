// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app.h"

#include <QCoreApplication>

void App::Quit(int exitCode)
{
    // A store request unanswered is seen to its end (its prompt may be open): the run ends
    // once the answer has been told. The windows are closed already.
    if (m_password.waiting()) {
        m_quitWhenAnswered = exitCode;
        return;
    }
    if (quitHandler)
        quitHandler(exitCode);
    else
        QCoreApplication::exit(exitCode);
}
