#include "lock_file.h"

#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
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
    if (m_fd >= 0)
        ::close(m_fd);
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
    const int fd = ::open(name.constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
        const int error = errno;
        struct stat there = {};
        if (::lstat(name.constData(), &there) != 0 && errno == ENOENT) {
            m_obstacle = Obstacle::System;
            m_systemReason = QString::fromLocal8Bit(std::strerror(error));
            return Outcome::CannotBeMade;
        }
        const Obstacle kind = obstacleOf(there.st_mode);
        return kind != Obstacle::None ? refuse(kind) : refuse(Obstacle::System, error);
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

    int locked;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Outcome::HeldElsewhere;
        return refuse(Obstacle::System, error);
    }
    m_fd = fd;

    // For a person who looks: the holder. Nothing ever reads it back, so a full disk that
    // leaves it short changes nothing.
    const QByteArray holder =
        QByteArray::number(qint64(::getpid())) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, holder.constData(), holder.size(), 0);
    }
    return Outcome::Taken;
}
