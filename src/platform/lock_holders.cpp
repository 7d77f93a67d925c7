// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lock_holders.h"

#include <QByteArray>

#include <sys/sysmacros.h>

namespace {

// "08:11:5678": whether it names the device and the inode.
bool namesFile(const QByteArray &id, dev_t device, ino_t inode)
{
    const QList<QByteArray> parts = id.split(':');
    if (parts.size() != 3)
        return false;
    bool majorRead = false;
    bool minorRead = false;
    bool inodeRead = false;
    const qulonglong majorNumber = parts.at(0).toULongLong(&majorRead, 16);
    const qulonglong minorNumber = parts.at(1).toULongLong(&minorRead, 16);
    const qulonglong inodeNumber = parts.at(2).toULongLong(&inodeRead, 10);
    return majorRead && minorRead && inodeRead && majorNumber == major(device) &&
           minorNumber == minor(device) && inodeNumber == inode;
}

} // namespace

QList<qint64> lockHolders(QByteArrayView locks, dev_t device, ino_t inode)
{
    QList<qint64> holders;
    for (const QByteArray &line : locks.toByteArray().split('\n')) {
        // "1:", the kind, ADVISORY, WRITE or READ, the pid, the file, the range.
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() < 6 || words.at(1) != "FLOCK" || !namesFile(words.at(5), device, inode))
            continue;
        bool pidRead = false;
        const qint64 pid = words.at(4).toLongLong(&pidRead);
        holders << (pidRead ? pid : 0);
    }
    return holders;
}
