// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "folder_lock.h"

#include "file_locks.h"
#include "lock_holders.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

FolderLock::FolderLock(QString path) : m_path(std::move(path))
{
}

FolderLock::~FolderLock()
{
    // Closing the descriptor on destruction drops the flock.
    release();
}

void FolderLock::release()
{
    // Closing the descriptor releases the lock, and resetting m_fd lets release be called twice
    // and lets tryTake open the folder again.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

FolderLock::Outcome FolderLock::tryTake()
{
    // A call while the lock is already held returns Taken without opening a second descriptor.
    if (m_fd >= 0)
        return Outcome::Taken;
    // O_DIRECTORY makes anything but a folder fail to open, and O_CLOEXEC keeps the descriptor,
    // and so the lock, out of programs this process runs.
    const int fd =
        ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Outcome::Unavailable;
    // EWOULDBLOCK means another open holds the lock; any other error counts as Unavailable. The
    // descriptor is closed so a failed try keeps nothing open.
    if (const int failed = flockNow(fd)) {
        ::close(fd);
        return failed == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unavailable;
    }
    m_fd = fd;
    return Outcome::Taken;
}

FolderLock::Holder FolderLock::holder() const
{
    struct stat folder = {};
    QFile locks(QStringLiteral("/proc/locks"));
    if (::stat(QFile::encodeName(m_path).constData(), &folder) != 0 ||
        !locks.open(QIODevice::ReadOnly))
        return Holder::Unknown;
    // lockHolders picks from /proc/locks the pids whose locks name this folder's device and inode.
    const QList<qint64> holders = lockHolders(locks.readAll(), folder.st_dev, folder.st_ino);
    if (holders.isEmpty())
        return Holder::Unknown;
    // The result starts as AnotherUser. A holder whose /proc entry cannot be read lowers it to
    // Unknown, and one owned by the effective uid returns ThisUser at once; for example, one other
    // user's pid plus an ended pid gives Unknown.
    Holder found = Holder::AnotherUser;
    for (const qint64 pid : holders) {
        struct stat process = {};
        // This user's own processes are always seen in /proc; one that ended since is unknown.
        if (pid <= 0 ||
            ::stat(QByteArray("/proc/" + QByteArray::number(pid)).constData(), &process) != 0)
            found = Holder::Unknown;
        else if (process.st_uid == ::geteuid())
            return Holder::ThisUser;
    }
    return found;
}
