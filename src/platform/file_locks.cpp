// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_locks.h"

#include <cerrno>
#include <sys/file.h>

int FileLocks::lockNow(int fd)
{
    int locked;
    // A flock interrupted by a signal is tried again; any other failure returns its errno.
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    return locked == 0 ? 0 : errno;
}

template <> FileLocks &Seam<FileLocks>::standard()
{
    // This function-local static is made on the first call and is the same object on every later
    // one.
    static FileLocks kernel;
    return kernel;
}
