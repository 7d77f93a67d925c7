// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/folder_lock.h"
#include "platform/lock_file.h"
#include "support/recorded_locks.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

class TestKernelLocks : public QObject
{
    Q_OBJECT

private slots:
    // What the kernel answers a lock with, as the lock file and the data folder's lock take it.
    // Only "would block" means that another holds it; any other failure (a filesystem that
    // cannot lock, as NFS without its lock service or some FUSE ones) means the lock cannot be
    // had here: the folder then goes without one, and the lock file is in the way, with the
    // system's words for why.
    void errorsToOutcomes_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<FolderLock::Outcome>("folder");
        QTest::addColumn<LockFile::Outcome>("lockFile");
        QTest::addColumn<QString>("reason");
        QTest::newRow("locked") << 0 << FolderLock::Outcome::Taken << LockFile::Outcome::Taken
                                << "";
        QTest::newRow("would block (held elsewhere)")
            << int(EWOULDBLOCK) << FolderLock::Outcome::HeldElsewhere
            << LockFile::Outcome::HeldElsewhere << "";
        QTest::newRow("no locks available (ENOLCK)")
            << int(ENOLCK) << FolderLock::Outcome::Unavailable << LockFile::Outcome::InTheWay
            << "No locks available";
        QTest::newRow("locks not supported (EINVAL)")
            << int(EINVAL) << FolderLock::Outcome::Unavailable << LockFile::Outcome::InTheWay
            << "Invalid argument";
        QTest::newRow("operation not supported (EOPNOTSUPP)")
            << int(EOPNOTSUPP) << FolderLock::Outcome::Unavailable << LockFile::Outcome::InTheWay
            << "Operation not supported";
    }
    void errorsToOutcomes()
    {
        QFETCH(int, error);
        QFETCH(FolderLock::Outcome, folder);
        QFETCH(LockFile::Outcome, lockFile);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString folderPath = QFileInfo(dir.path()).canonicalFilePath();
        const QString lockPath = QDir(folderPath).filePath(QStringLiteral("vantor2008.lock"));
        RecordedLocks locks;
        locks.failures.insert(folderPath, error);
        locks.failures.insert(lockPath, error);

        FolderLock folderLock(folderPath);
        QCOMPARE(folderLock.tryTake(), folder);
        QCOMPARE(folderLock.isTaken(), folder == FolderLock::Outcome::Taken);
        LockFile lock(lockPath);
        QCOMPARE(lock.tryTake(), lockFile);
        QCOMPARE(lock.isTaken(), lockFile == LockFile::Outcome::Taken);
        QCOMPARE(lock.obstacle(),
                 reason.isEmpty() ? LockFile::Obstacle::None : LockFile::Obstacle::System);
        QCOMPARE(lock.systemReason(), reason);
        QCOMPARE(locks.asked, (QStringList{folderPath, lockPath}));
    }
};

VANTOR_TEST(TestKernelLocks)
#include "test_kernel_locks.moc"
