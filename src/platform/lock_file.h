// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A lock that the kernel holds on a file for this process: taken with flock, so it goes when
// the process ends in any way, whatever the file says. What the file holds is never read.
class LockFile
{
public:
    enum class Outcome {
        Taken,         // this process holds it
        HeldElsewhere, // another open of the file, most likely another process, holds it
        InTheWay,      // something at the path that is not a lock this process may take
        CannotBeMade,  // nothing at the path, and no file can be made there (read-only folder)
    };

    // Why the lock file is in the way or cannot be made.
    enum class Obstacle {
        None,
        Folder,
        Link,
        Pipe,
        Device,
        Socket,
        OtherOwner,
        OtherNames,
        System
    };

    explicit LockFile(QString path);
    ~LockFile();
    LockFile(const LockFile &) = delete;
    LockFile &operator=(const LockFile &) = delete;

    // Opens the file without following a link and without waiting on it (made when missing),
    // refuses anything but a regular file of this user's with one name, and takes the lock
    // without waiting. A file the user may not write is opened for reading alone: the lock
    // needs no writing. Once taken it stays taken until release(), or until the object goes.
    Outcome tryTake();

    // Once taken: a file the user may write is rewritten with this process's id and host, for a
    // person to read.
    void noteHolder();

    bool isTaken() const { return m_fd >= 0; }
    void release();
    const QString &path() const { return m_path; }
    Obstacle obstacle() const { return m_obstacle; }
    // With Obstacle::System: the system's words for the failure.
    const QString &systemReason() const { return m_systemReason; }

private:
    Outcome refuse(Obstacle obstacle, int error = 0);

    QString m_path;
    int m_fd = -1;
    bool m_writable = false;
    Obstacle m_obstacle = Obstacle::None;
    QString m_systemReason;
};
