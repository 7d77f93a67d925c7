// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

// A cooperative job: Run() schedules it, and it runs on the event loop's thread at the next
// turn of the loop, to completion, so no event handler ever runs in the middle of it. Jobs
// share a lane by name: starting a newer job on a lane supersedes an older one of that lane
// that has not run yet, which then never runs. A job may delete itself once it is done.
class Thread : public QObject
{
    Q_OBJECT

public:
    explicit Thread(QString lane, QObject *parent = nullptr);
    ~Thread() override;

    void Run();
    // The job of that lane that has not run yet, if any, never runs.
    static void supersede(const QString &lane);
    // Scheduled and neither run nor superseded yet.
    bool isPending() const { return m_pending; }
    // Free the object (deleteLater) once it has run or been superseded.
    void setDeleteWhenDone(bool on) { m_deleteWhenDone = on; }

signals:
    void done(bool ran);

protected:
    virtual void Event_Run() = 0;

private:
    void runIfLatest();
    void finish(bool ran);

    QString m_lane;
    bool m_pending = false;
    bool m_deleteWhenDone = false;
};
