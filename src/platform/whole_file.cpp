// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

qint64 DiskWrites::write(QFileDevice &file, const QByteArray &data)
{
    return file.write(data);
}

bool DiskWrites::flush(QFileDevice &file)
{
    return file.flush();
}

bool DiskWrites::sync(QFileDevice &file)
{
    return ::fsync(file.handle()) == 0;
}

template <> DiskWrites &Seam<DiskWrites>::standard()
{
    static DiskWrites disk;
    return disk;
}

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString notRegularFile()
{
    return QStringLiteral("it is not a regular file");
}

// Every byte of content into file, pushed out of it; false with the reason otherwise.
bool writeAll(QFileDevice &file, const QByteArray &content, QString &reason)
{
    DiskWrites &disk = DiskWrites::current();
    // A write cut short by a full disk sets no error; writing the rest once more either goes
    // on or fails with the system's own reason.
    qint64 written = 0;
    while (written < content.size()) {
        const qint64 n = disk.write(file, content.sliced(written));
        if (n <= 0)
            break;
        written += n;
    }
    if (written != content.size() || !disk.flush(file)) {
        reason = file.error() == QFileDevice::NoError
                     ? QStringLiteral("not every byte could be written")
                     : file.errorString();
        return false;
    }
    return true;
}

// The file is put in place by a rename over the name, or over the end of the links from it: only
// a regular file may be replaced so, or a name that holds nothing yet. A device, a pipe or a
// folder stays what it is, and a link that leads nowhere creates nothing where it points.
bool replaceableName(const QString &path, QString &reason)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    if (::stat(native.constData(), &info) == 0) {
        if (S_ISREG(info.st_mode))
            return true;
    } else if (errno != ENOENT) {
        reason = systemReason(errno);
        return false;
    } else if (::lstat(native.constData(), &info) != 0) {
        return true;
    }
    reason = notRegularFile();
    return false;
}

} // namespace

bool isWritingLeftover(const QString &fileName, const QString &writtenName)
{
    static const QRegularExpression tail(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(QLatin1String(kWritingMarker)) +
        QStringLiteral("[A-Za-z0-9]{6}")));
    return fileName.startsWith(writtenName) &&
           tail.match(QStringView(fileName).mid(writtenName.size())).hasMatch();
}

namespace {

// A file of our own beside path, named path, the marker and six random letters or digits,
// open for writing; -1 with the reason when none could be made.
int createBeside(const QString &path, QString &tempPath, QString &reason)
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = path + QLatin1String(kWritingMarker);
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
        const int fd = ::open(QFile::encodeName(name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            tempPath = name;
            return fd;
        }
        if (errno != EEXIST) {
            reason = systemReason(errno);
            return -1;
        }
    }
    reason = systemReason(EEXIST);
    return -1;
}

// Every byte of content into the open file fd, and on the disk.
bool writeToDisk(int fd, const QByteArray &content, QString &reason)
{
    QFile file;
    // Unbuffered, so a short write is seen here and not lost inside a flush.
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::DontCloseHandle)) {
        reason = file.errorString();
        return false;
    }
    if (!writeAll(file, content, reason))
        return false;
    // On the disk before anything relies on it.
    if (!DiskWrites::current().sync(file)) {
        reason = systemReason(errno);
        return false;
    }
    return true;
}

// Writes content under a temporary name beside path and hands that name on to place(), which
// gives the file its name; the temporary name goes whatever happens.
bool writeThenName(const QString &path, const QByteArray &content, QString &reason,
                   const std::function<bool(int fd, const QByteArray &temp)> &place)
{
    QString tempPath;
    const int fd = createBeside(path, tempPath, reason);
    if (fd < 0)
        return false;
    const QByteArray temp = QFile::encodeName(tempPath);
    const bool done = writeToDisk(fd, content, reason) && place(fd, temp);
    ::close(fd);
    if (!done)
        ::unlink(temp.constData());
    return done;
}

} // namespace

bool isReadOnlyFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    if (::stat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return (info.st_mode & 0222) == 0 ||
           (::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES);
}

QString readOnlyFolderOf(const QString &path)
{
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
    if (target.isEmpty())
        return {};
    const QString folder = QFileInfo(target).absolutePath();
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) ==
            0 ||
        (errno != EACCES && errno != EROFS))
        return {};
    return folder;
}

bool writeWholeFile(const QString &path, const QByteArray &content, QString &reason)
{
    if (!replaceableName(path, reason))
        return false;
    // A new file renamed over it would replace it all the same: its permissions say no.
    if (isReadOnlyFile(path)) {
        reason = QStringLiteral("it is read-only");
        return false;
    }
    // Through a link, the file it leads to is replaced and the link stays as it is.
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.canonicalFilePath() : path;
    if (target.isEmpty()) {
        reason = notRegularFile();
        return false;
    }
    const QByteArray native = QFile::encodeName(target);
    struct stat old = {};
    const bool replacing = ::stat(native.constData(), &old) == 0;
    return writeThenName(target, content, reason, [&](int fd, const QByteArray &temp) {
        // The new file keeps the old one's permissions.
        if (replacing)
            ::fchmod(fd, old.st_mode & 07777);
        if (::rename(temp.constData(), native.constData()) != 0) {
            reason = errno == EISDIR ? notRegularFile() : systemReason(errno);
            return false;
        }
        return true;
    });
}

namespace {

// Gives what lies at from the name to, in one step, only where nothing holds that name yet;
// false with errno set otherwise (EEXIST when something does).
bool nameWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A filesystem without that rename: a second name, made only where none is, and the first
    // one dropped.
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) {
        if (::link(from.constData(), to.constData()) != 0)
            return false;
        ::unlink(from.constData());
        return true;
    }
    return false;
}

} // namespace

bool writeNewFile(const QString &path, const QByteArray &content, QString &reason)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    // Nothing may hold the name, not even a link; the naming checks again, at once.
    if (::lstat(native.constData(), &info) == 0) {
        reason = systemReason(EEXIST);
        return false;
    }
    return writeThenName(path, content, reason, [&](int, const QByteArray &temp) {
        if (nameWithoutReplacing(temp, native))
            return true;
        reason = systemReason(errno);
        return false;
    });
}

bool renameToNewName(const QString &from, const QString &to, QString &reason)
{
    if (nameWithoutReplacing(QFile::encodeName(from), QFile::encodeName(to)))
        return true;
    reason = systemReason(errno);
    return false;
}

namespace {

// Whether dir, or one of the folders above it, is the folder of that device and inode.
bool folderAtOrAbove(const QString &dir, dev_t device, ino_t inode)
{
    QString current = QFileInfo(dir).absoluteFilePath();
    for (int depth = 0; depth < 4096; ++depth) {
        struct stat info = {};
        if (::stat(QFile::encodeName(current).constData(), &info) == 0 && info.st_dev == device &&
            info.st_ino == inode)
            return true;
        const QString canonical = QFileInfo(current).canonicalFilePath();
        if (!canonical.isEmpty() && canonical != current) {
            current = canonical;
            continue;
        }
        const QString parent = QFileInfo(current).absolutePath();
        if (parent == current)
            return false;
        current = parent;
    }
    return false;
}

} // namespace

bool liesWithinFolder(const QString &path, const QString &folder)
{
    struct stat home = {};
    if (folder.isEmpty() || ::stat(QFile::encodeName(folder).constData(), &home) != 0)
        return false;
    // What is written is the end of the links from the name: the file replaced, or the name
    // made.
    QFileInfo step(path);
    for (int links = 0; step.isSymLink(); ++links) {
        // A loop, or a longer chain than the system follows, leads nowhere: nothing can be
        // written through it, and the writer refuses it with the system's own reason.
        if (links == 64)
            return false;
        step = QFileInfo(step.symLinkTarget());
    }
    return folderAtOrAbove(step.absolutePath(), home.st_dev, home.st_ino);
}

WholeFileRead readWholeFile(const QString &path, qint64 maxBytes)
{
    WholeFileRead read;
    const auto refuse = [&read](WholeFileRead::Outcome outcome, const QString &reason) {
        read.outcome = outcome;
        read.reason = reason;
        read.content.clear();
        return read;
    };
    const auto tooLarge = [&] {
        return refuse(WholeFileRead::TooLarge,
                      QStringLiteral("it is larger than %1 bytes").arg(maxBytes));
    };
    // Opened without blocking, so a pipe with no writer cannot hold us; what is opened is
    // what is checked, so nothing can be swapped in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refuse(WholeFileRead::Refused, systemReason(errno));
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse(WholeFileRead::Refused, notRegularFile());
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        return tooLarge();
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(WholeFileRead::Refused, file.errorString());
    }
    // The file may have grown since it was measured: one byte more than measured tells, and
    // past the limit one byte more than allowed.
    read.content = file.read(qMin<qint64>(info.st_size, maxBytes) + 1);
    if (read.content.size() > info.st_size && read.content.size() <= maxBytes)
        read.content += file.read(maxBytes + 1 - read.content.size());
    if (file.error() != QFileDevice::NoError)
        return refuse(WholeFileRead::Refused, file.errorString());
    if (read.content.size() > maxBytes)
        return tooLarge();
    read.outcome = WholeFileRead::Read;
    return read;
}
