// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The kernel's flock lock on a folder itself, opened for reading as a folder: nothing can be
// put in its way, and nothing in it is made or written for it. It goes when the process ends in
// any way.
class FolderLock
{
public:
    enum class Outcome {
        Taken,         // this process holds it
        HeldElsewhere, // another open of the folder holds it
        Unavailable,   // the folder cannot be opened, or its filesystem locks no folder
    };

    // Who holds it, when held elsewhere, as far as the kernel tells this process.
    enum class Holder {
        ThisUser,    // a process of this user's
        AnotherUser, // every holder named, and none of this user's
        Unknown,     // a holder the kernel does not name here, or none found
    };

    explicit FolderLock(QString path);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    Outcome tryTake();
    bool isTaken() const { return m_fd >= 0; }
    void release();
    const QString &path() const { return m_path; }

    // Read at once from /proc/locks. Another user who may read the folder can lock it too. A
    // holder in another pid namespace (this process in a sandbox), or with /proc/locks
    // unreadable, or on a filesystem whose device numbers differ from stat's, is Unknown.
    Holder holder() const;

private:
    QString m_path;
    int m_fd = -1;
};
