// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app.h"
#include "single_copy.h"

#include "platform/log_categories.h"

#include <QApplication>

void App::Quit(int exitCode)
{
    // A write or removal unanswered is seen to its end (its prompt may be open), for a while:
    // the run ends once the answer has been told, or when the wait is over. The windows are
    // closed already. The start's read loses nothing and is not waited for.
    if (m_password.mayLose()) {
        m_quitWhenAnswered = exitCode;
        // The results are written and nothing more will be: a start meanwhile runs, rather
        // than asking this run, which has no window left to show, to come to the front.
        if (singleCopy)
            singleCopy->release();
        m_closingTimer.disconnect();
        m_closingTimer.setSingleShot(true);
        m_closingTimer.callOnTimeout([this] {
            qCDebug(lcStore, "closed: no answer to a write or removal within %lld ms",
                    qlonglong(closingWait.count()));
            tellOfUnansweredAtTheEnd();
            endOnceAnswered();
        });
        m_closingTimer.start(closingWait);
        return;
    }
    quitNow(exitCode);
}

// The run ends when the store has answered what might be lost, or the wait is over; an answer
// told in a message box meanwhile leaves the end to that box's teller.
void App::endOnceAnswered()
{
    if (!m_quitWhenAnswered || QApplication::activeModalWidget())
        return;
    if (m_password.mayLose() && m_closingTimer.isActive())
        return;
    quitNow(*std::exchange(m_quitWhenAnswered, std::nullopt));
}

void App::quitNow(int exitCode)
{
    m_closingTimer.stop();
    if (quitHandler)
        quitHandler(exitCode);
    else
        QCoreApplication::exit(exitCode);
}
