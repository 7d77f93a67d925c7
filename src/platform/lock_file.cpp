// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lock_file.h"

#include "file_locks.h"

#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

LockFile::Obstacle obstacleOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return LockFile::Obstacle::Folder;
    if (S_ISLNK(mode))
        return LockFile::Obstacle::Link;
    if (S_ISFIFO(mode))
        return LockFile::Obstacle::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return LockFile::Obstacle::Device;
    if (S_ISSOCK(mode))
        return LockFile::Obstacle::Socket;
    return LockFile::Obstacle::None;
}

} // namespace

LockFile::LockFile(QString path) : m_path(std::move(path))
{
}

LockFile::~LockFile()
{
    release();
}

void LockFile::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

LockFile::Outcome LockFile::refuse(Obstacle obstacle, int error)
{
    m_obstacle = obstacle;
    m_systemReason = error ? QString::fromLocal8Bit(std::strerror(error)) : QString();
    return Outcome::InTheWay;
}

LockFile::Outcome LockFile::tryTake()
{
    if (m_fd >= 0)
        return Outcome::Taken;
    m_obstacle = Obstacle::None;
    m_systemReason.clear();
    const QByteArray name = QFile::encodeName(m_path);

    // No link is followed and nothing is waited on: a pipe or a device opens at once, and is
    // then refused by what it is.
    constexpr int kOpening = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | kOpening, 0600);
    const bool writable = fd >= 0;
    if (fd < 0) {
        const int error = errno;
        // A lock file the user made read-only, or one on a read-only filesystem, is locked all
        // the same: flock needs no writing.
        if (error == EACCES || error == EROFS)
            fd = ::open(name.constData(), O_RDONLY | kOpening);
        if (fd < 0) {
            // Only a path that surely holds nothing is a lock that cannot be made yet; one that
            // cannot even be looked at (in a folder that can be listed but not entered) is in
            // the way.
            struct stat there = {};
            if (::lstat(name.constData(), &there) != 0) {
                if (errno != ENOENT)
                    return refuse(Obstacle::System, errno);
                m_obstacle = Obstacle::System;
                m_systemReason = QString::fromLocal8Bit(std::strerror(error));
                return Outcome::CannotBeMade;
            }
            const Obstacle kind = obstacleOf(there.st_mode);
            return kind != Obstacle::None ? refuse(kind) : refuse(Obstacle::System, error);
        }
    }

    struct stat info = {};
    Obstacle kind = Obstacle::None;
    int error = 0;
    if (::fstat(fd, &info) != 0) {
        kind = Obstacle::System;
        error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        kind = obstacleOf(info.st_mode);
        if (kind == Obstacle::None)
            kind = Obstacle::Device;
    } else if (info.st_uid != ::geteuid()) {
        // Another user could hold it for ever, and shut this one out.
        kind = Obstacle::OtherOwner;
    } else if (info.st_nlink != 1) {
        // Another name of the same file may be a file of the user's: it is never rewritten.
        kind = Obstacle::OtherNames;
    }
    if (kind != Obstacle::None) {
        ::close(fd);
        return refuse(kind, error);
    }

    if (const int failed = flockNow(fd)) {
        ::close(fd);
        if (failed == EWOULDBLOCK)
            return Outcome::HeldElsewhere;
        return refuse(Obstacle::System, failed);
    }
    m_fd = fd;
    // A file the user made read-only stays as it is, even for root.
    m_writable = writable && (info.st_mode & S_IWUSR);
    return Outcome::Taken;
}

// For a person who looks. Nothing ever reads it back, so a full disk that leaves it short
// changes nothing.
void LockFile::noteHolder()
{
    if (m_fd < 0 || !m_writable)
        return;
    const QByteArray holder =
        QByteArray::number(qint64(::getpid())) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(m_fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written =
            ::pwrite(m_fd, holder.constData(), size_t(holder.size()), 0);
    }
}
