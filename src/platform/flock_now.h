#pragma once

#include <cerrno>
#include <sys/file.h>

// The kernel's exclusive flock on fd, without waiting: 0, or the error (EWOULDBLOCK while
// another open of the file holds it).
inline int flockNow(int fd)
{
    int locked;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    return locked == 0 ? 0 : errno;
}
