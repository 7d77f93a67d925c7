// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seam.h"

// The kernel's flock locks on files: tests put in place one that records each lock asked for,
// or fails it as a filesystem that cannot lock does.
class FileLocks : public Seam<FileLocks>
{
public:
    virtual ~FileLocks() = default;
    // The exclusive lock on fd, without waiting: 0, or the error (EWOULDBLOCK while another
    // open of the file holds it).
    virtual int lockNow(int fd);
};

template <> FileLocks &Seam<FileLocks>::standard();

inline int flockNow(int fd)
{
    return FileLocks::current().lockNow(fd);
}
