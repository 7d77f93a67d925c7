// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QList>

#include <sys/types.h>

// The processes that hold a flock lock on one file, read from the bytes of the kernel's
// /proc/locks ("1: FLOCK  ADVISORY  WRITE 1234 08:11:5678 0 EOF": the device as major:minor in
// hex, then the inode). A waiter's line ("1: -> FLOCK ...") holds nothing, and POSIX and OFD
// locks never stand in flock's way. A holder the kernel does not name to this process has the
// pid 0 or -1.
//
// It matters only where another user may open the file, as a data folder others can read: the
// lock may then be theirs. On a filesystem whose device numbers differ from stat's (btrfs
// subvolumes) no line names the file, and no holder is found.
QList<qint64> lockHolders(QByteArrayView locks, dev_t device, ino_t inode);
