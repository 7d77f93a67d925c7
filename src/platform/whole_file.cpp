#include "whole_file.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    } else if (::lstat(native.constData(), &info) != 0) {
        return true;
    }
    reason = notRegularFile();
    return false;
}

} // namespace

bool writeWholeFile(const QString &path, const QByteArray &content, QString &reason)
{
    if (!replaceableName(path, reason))
        return false;
    QSaveFile file(path);
    // Unbuffered, so a short write is seen here and not lost inside a flush that commit()
    // does not check.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
        return false;
    }
    if (!writeAll(file, content, reason)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        reason = file.error() == QFileDevice::UnspecifiedError
                     ? QStringLiteral("the file could not be replaced")
                     : file.errorString();
        return false;
    }
    return true;
}

bool writeNewFile(const QString &path, const QByteArray &content, QString &reason)
{
    QFile file(path);
    // Created only where nothing holds the name, not even a link.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
        return false;
    }
    bool written = writeAll(file, content, reason);
    // On the disk before anything relies on it.
    if (written && !DiskWrites::current().sync(file)) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        written = false;
    }
    file.close();
    if (!written)
        file.remove();
    return written;
}

bool readWholeFile(const QString &path, qint64 maxBytes, QByteArray &content, QString &reason)
{
    // Opened without blocking, so a pipe with no writer cannot hold us; what is opened is
    // what is checked, so nothing can be swapped in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        reason = notRegularFile();
        return false;
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        reason = QStringLiteral("it is larger than %1 bytes").arg(maxBytes);
        return false;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        reason = file.errorString();
        return false;
    }
    // The file may have grown since it was measured: one byte more than measured tells, and
    // past the limit one byte more than allowed.
    content = file.read(qMin<qint64>(info.st_size, maxBytes) + 1);
    if (content.size() > info.st_size && content.size() <= maxBytes)
        content += file.read(maxBytes + 1 - content.size());
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return false;
    }
    if (content.size() > maxBytes) {
        reason = QStringLiteral("it is larger than %1 bytes").arg(maxBytes);
        return false;
    }
    return true;
}
