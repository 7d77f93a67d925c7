// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "thread.h"

#include <QHash>
#include <QPointer>

namespace {

// The newest job of each lane that has not run yet.
QHash<QString, QPointer<Thread>> &newestPending()
{
    static QHash<QString, QPointer<Thread>> jobs;
    return jobs;
}

} // namespace

Thread::Thread(QString lane, QObject *parent) : QObject(parent), m_lane(std::move(lane))
{
}

Thread::~Thread()
{
    auto &jobs = newestPending();
    if (jobs.value(m_lane) == this)
        jobs.remove(m_lane);
}

void Thread::Run()
{
    auto &jobs = newestPending();
    if (Thread *older = jobs.value(m_lane); older && older != this)
        older->finish(false);
    jobs.insert(m_lane, this);
    m_pending = true;
    QMetaObject::invokeMethod(this, &Thread::runIfLatest, Qt::QueuedConnection);
}

void Thread::supersede(const QString &lane)
{
    if (Thread *pending = newestPending().take(lane))
        pending->finish(false);
}

void Thread::runIfLatest()
{
    // A superseded job, or one started twice, has its extra turns come here too.
    if (!m_pending || newestPending().value(m_lane) != this)
        return;
    newestPending().remove(m_lane);
    m_pending = false;
    Event_Run();
    finish(true);
}

void Thread::finish(bool ran)
{
    m_pending = false;
    emit done(ran);
    if (m_deleteWhenDone)
        deleteLater();
}
