// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/file_locks.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

// The kernel's locks as this process asks for them, while this lives: each recorded by the
// path of its file, as the kernel names it (links resolved), then failed with the error given
// for that path, as a filesystem that cannot lock fails it, or passed on to the kernel.
class RecordedLocks : public FileLocks
{
public:
    RecordedLocks() { FileLocks::install(this); }
    ~RecordedLocks() override { FileLocks::install(nullptr); }
    RecordedLocks(const RecordedLocks &) = delete;
    RecordedLocks &operator=(const RecordedLocks &) = delete;

    int lockNow(int fd) override
    {
        const QString path = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
        asked << path;
        return failures.value(path, 0) != 0 ? failures.value(path) : FileLocks::lockNow(fd);
    }

    QStringList asked;
    // By the path as the kernel names it: the error its lock fails with.
    QHash<QString, int> failures;
};
