// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seam.h"

#include <QByteArray>
#include <QString>

class QFileDevice;

// Both writers below write the whole content under a temporary name beside the file, and give
// it the file's name only once every byte is on the disk. The temporary name is the file's
// name, kWritingMarker and six letters or digits: what a write killed part-way leaves behind
// carries the marker, so nothing else is ever taken for such a leftover.
inline constexpr char kWritingMarker[] = ".vantor-save-";

// True when fileName is one that a write to a file named writtenName goes through.
bool isWritingLeftover(const QString &fileName, const QString &writtenName);

// Replaces the file at path with content in one step. Every byte is checked on its way to the
// disk before the old file is replaced, so a full disk or a failing device leaves the old file
// byte for byte. Only a regular file that may be written, or a link to one, is replaced, and a
// new name created; anything else (a read-only file, a device, a pipe, a folder, a link to one
// or to nothing) is left alone and refused. On failure, reason says why, in the system's words.
bool writeWholeFile(const QString &path, const QByteArray &content, QString &reason);

// True when the regular file at path, or the one the links from it lead to, may not be written
// by its permissions: not by this user, or by nobody at all (which root, who could, honours
// too). writeWholeFile refuses such a file.
bool isReadOnlyFile(const QString &path);

// The folder in which a write of path makes its new file (beside the file the links from path
// lead to), when no file can be made there: a folder this user may not write, or one on a
// read-only filesystem. Empty otherwise.
QString readOnlyFolderOf(const QString &path);

// Creates a file at path holding content, only when nothing of that name exists yet (a link
// included): an earlier file is never replaced. The name appears only with every byte in it
// and on the disk; a file that could not be written whole leaves nothing behind.
bool writeNewFile(const QString &path, const QByteArray &content, QString &reason);

// Gives the file, folder or link at from the name to, only when nothing holds that name (a link
// included): an earlier file is never replaced, and nothing is copied. On failure, reason says
// why, in the system's words.
bool renameToNewName(const QString &from, const QString &to, QString &reason);

// True when the file that path names, or the one the links from it end at, would lie in
// folder or below it, however either is reached: through links, or another mount of the same
// folder. A name that does not exist yet counts by the folder it would be made in; links that
// lead nowhere in the end (a loop) lie nowhere.
bool liesWithinFolder(const QString &path, const QString &folder);

// The disk under writeWholeFile and writeNewFile: how bytes reach the new file and are pushed
// out of it. Tests put one in place that fails part-way, as a full disk does.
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

// What reading a file whole gave: its bytes, or why not.
struct WholeFileRead
{
    enum Outcome {
        Read,
        TooLarge, // a regular file larger than allowed
        Refused,  // anything else that could not be read
    };
    Outcome outcome = Refused;
    QByteArray content; // the file's bytes, when read
    QString reason;     // why it was not, in the system's words
};

// Reads the regular file at path whole, when it holds at most maxBytes. Anything else (a
// device, a pipe, a folder, a larger file) is refused without waiting on it.
WholeFileRead readWholeFile(const QString &path, qint64 maxBytes);
