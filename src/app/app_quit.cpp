// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app.h"
#include "single_copy.h"

#include <QCoreApplication>

void App::Quit(int exitCode)
{
    // A store request unanswered is seen to its end (its prompt may be open): the run ends
    // once the answer has been told. The windows are closed already.
    if (m_password.waiting()) {
        m_quitWhenAnswered = exitCode;
        // The results are written and nothing more will be: a start meanwhile runs, rather
        // than asking this run, which has no window left to show, to come to the front.
        if (singleCopy)
            singleCopy->release();
        return;
    }
    if (quitHandler)
        quitHandler(exitCode);
    else
        QCoreApplication::exit(exitCode);
}
