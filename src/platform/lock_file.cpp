#include "lock_file.h"

#include <QFile>
#include <QList>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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

// The kernel's lock, without waiting: 0, or the error.
int lockNow(int fd)
{
    int locked;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    return locked == 0 ? 0 : errno;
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

    if (const int failed = lockNow(fd)) {
        ::close(fd);
        if (failed == EWOULDBLOCK)
            return Outcome::HeldElsewhere;
        return refuse(Obstacle::System, failed);
    }
    m_fd = fd;
    // A file the user made read-only stays as it is, even for root.
    if (!writable || !(info.st_mode & S_IWUSR))
        return Outcome::Taken;

    // For a person who looks: the holder. Nothing ever reads it back, so a full disk that
    // leaves it short changes nothing.
    const QByteArray holder =
        QByteArray::number(qint64(::getpid())) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, holder.constData(), holder.size(), 0);
    }
    return Outcome::Taken;
}

FolderLock::FolderLock(QString path) : m_path(std::move(path))
{
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FolderLock::Outcome FolderLock::tryTake()
{
    if (m_fd >= 0)
        return Outcome::Taken;
    const int fd =
        ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Outcome::Unavailable;
    if (const int failed = lockNow(fd)) {
        ::close(fd);
        return failed == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unavailable;
    }
    m_fd = fd;
    return Outcome::Taken;
}

bool FolderLock::mayBeHeldByThisUser() const
{
    struct stat folder = {};
    QFile locks(QStringLiteral("/proc/locks"));
    if (::stat(QFile::encodeName(m_path).constData(), &folder) != 0 ||
        !locks.open(QIODevice::ReadOnly))
        return true;
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; a waiter's line has "->" before
    // FLOCK, and holds nothing.
    const QByteArray id = QByteArray::number(major(folder.st_dev), 16).rightJustified(2, '0') +
                          ':' +
                          QByteArray::number(minor(folder.st_dev), 16).rightJustified(2, '0') +
                          ':' + QByteArray::number(quint64(folder.st_ino));
    bool holderSeen = false;
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        const qsizetype kind = words.indexOf("FLOCK");
        if (kind < 1 || words.at(kind - 1) == "->" || kind + 4 >= words.size() ||
            words.at(kind + 4) != id)
            continue;
        holderSeen = true;
        const QByteArray pid = words.at(kind + 3);
        struct stat process = {};
        // A holder in another process namespace has no number here; this user's own processes
        // are always seen in /proc.
        if (pid.toLongLong() <= 0 ||
            (::stat(QByteArray("/proc/" + pid).constData(), &process) == 0 &&
             process.st_uid == ::geteuid()))
            return true;
    }
    return !holderSeen;
}
