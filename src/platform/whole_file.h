#pragma once

#include "seam.h"

#include <QByteArray>
#include <QString>

class QFileDevice;

// Replaces the file at path with content in one step. Every byte is checked on its way to the
// disk before the old file is replaced, so a full disk or a failing device leaves the old file
// byte for byte. Only a regular file, or a link to one, is replaced, and a new name created;
// anything else (a device, a pipe, a folder, a link to one or to nothing) is left alone and
// refused. On failure, reason says why, in the system's words.
bool writeWholeFile(const QString &path, const QByteArray &content, QString &reason);

// Creates a file at path holding content, only when nothing of that name exists yet (a link
// included): an earlier file is never replaced. Every byte is checked and on the disk before
// it returns true; a file that could not be written whole is removed again.
bool writeNewFile(const QString &path, const QByteArray &content, QString &reason);

// The disk under writeWholeFile and writeNewFile: how bytes reach the new file and are pushed out of it. Tests
// put one in place that fails part-way, as a full disk does.
class DiskWrites : public Seam<DiskWrites>
{
public:
    virtual ~DiskWrites() = default;
    // The count of bytes the device took, -1 on an error (the device's error string says it).
    virtual qint64 write(QFileDevice &file, const QByteArray &data);
    virtual bool flush(QFileDevice &file);
    // Pushes what the file holds onto the device itself; false with errno set on a failure.
    virtual bool sync(QFileDevice &file);
};

// The disk in use: the real one, unless a test installed another.
template <> DiskWrites &Seam<DiskWrites>::standard();

// Reads the regular file at path whole, when it holds at most maxBytes. Anything else (a
// device, a pipe, a folder, a larger file) is refused without waiting on it; reason then says
// why, in the system's words.
bool readWholeFile(const QString &path, qint64 maxBytes, QByteArray &content, QString &reason);
