// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/lock_holders.h"
#include "support/test_registry.h"

#include <QTest>

#include <sys/sysmacros.h>

// Checks lockHolders case by case: given the text of /proc/locks, a device number built with
// makedev and an inode, it must return the pids holding a flock lock on that file. holders_data
// lists each case with its expected pids and holders feeds them in. The cases cover other lock
// kinds, waiters, device and inode mismatches, hexadecimal device fields past two digits, 64-bit
// inodes, pids 0 and -1, and empty or cut-short text.
class TestLockHolders : public QObject
{
    Q_OBJECT

private slots:
    // The holders of a flock lock on one file, by the lines of /proc/locks: only a FLOCK line
    // that names the file's device and inode holds it.
    void holders_data()
    {
        QTest::addColumn<QByteArray>("locks");
        QTest::addColumn<uint>("majorNumber");
        QTest::addColumn<uint>("minorNumber");
        QTest::addColumn<qulonglong>("inode");
        QTest::addColumn<QList<qint64>>("holders");
        // Fields: ordinal, lock kind, ADVISORY, access, pid, then major:minor:inode with major and
        // minor in hex, then the range; here pid 1234 holds device 8:1, inode 5678.
        const QByteArray holder = "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF\n";
        QTest::newRow("a holder") << holder << 8u << 1u << 5678ull << QList<qint64>{1234};
        QTest::newRow("a holder of a shared lock")
            << QByteArray("7: FLOCK  ADVISORY  READ 99 08:01:5678 0 EOF\n") << 8u << 1u << 5678ull
            << QList<qint64>{99};
        // The "->" marks a process waiting for the lock, not holding it, so its pid is not
        // expected.
        QTest::newRow("a waiter") << QByteArray(
                                         "1: -> FLOCK  ADVISORY  WRITE 1236 08:01:5678 0 EOF\n")
                                  << 8u << 1u << 5678ull << QList<qint64>{};
        QTest::newRow("a holder and its waiter")
            << holder + "1: -> FLOCK  ADVISORY  WRITE 1236 08:01:5678 0 EOF\n"
            << 8u << 1u << 5678ull << QList<qint64>{1234};
        QTest::newRow("a POSIX lock")
            << QByteArray("2: POSIX  ADVISORY  WRITE 1235 08:01:5678 0 EOF\n") << 8u << 1u
            << 5678ull << QList<qint64>{};
        QTest::newRow("an OFD lock")
            << QByteArray("3: OFDLCK ADVISORY  READ  -1 08:01:5678 0 EOF\n") << 8u << 1u << 5678ull
            << QList<qint64>{};
        QTest::newRow("another inode") << holder << 8u << 1u << 5679ull << QList<qint64>{};
        // 567 is a prefix of 5678: the inode must match as a whole number.
        QTest::newRow("an inode that only begins the same")
            << holder << 8u << 1u << 567ull << QList<qint64>{};
        QTest::newRow("another device") << holder << 8u << 2u << 5678ull << QList<qint64>{};
        // Where stat's device differs from the kernel's own for the file (btrfs), no line
        // names it.
        QTest::newRow("stat's device differs from the line's")
            << QByteArray("1: FLOCK  ADVISORY  WRITE 1234 00:2d:256 0 EOF\n") << 0u << 48u << 256ull
            << QList<qint64>{};
        // The minor field "10" is hex for 16.
        QTest::newRow("a minor of 16, in hex")
            << QByteArray("1: FLOCK  ADVISORY  WRITE 41 00:10:5678 0 EOF\n") << 0u << 16u << 5678ull
            << QList<qint64>{41};
        // Hex 16 is 22, so minor 16 must not match here.
        QTest::newRow("a minor of 16 read as decimal is not 16")
            << QByteArray("1: FLOCK  ADVISORY  WRITE 41 00:16:5678 0 EOF\n") << 0u << 16u << 5678ull
            << QList<qint64>{};
        // 12c in hex is 300.
        QTest::newRow("a minor past 255")
            << QByteArray("1: FLOCK  ADVISORY  WRITE 41 00:12c:5678 0 EOF\n") << 0u << 300u
            << 5678ull << QList<qint64>{41};
        // 103 in hex is 259.
        QTest::newRow("a major past 255")
            << QByteArray("1: FLOCK  ADVISORY  WRITE 41 103:02:5678 0 EOF\n") << 259u << 2u
            << 5678ull << QList<qint64>{41};
        // 8589934597 is 2^33 + 5, so the inode must be read into 64 bits.
        QTest::newRow("an inode past 32 bits")
            << QByteArray("1: FLOCK  ADVISORY  WRITE 41 fd:00:8589934597 0 EOF\n") << 253u << 0u
            << 8589934597ull << QList<qint64>{41};
        // Pids 0 and -1 are expected back as they stand, not dropped.
        QTest::newRow("a holder not named here: pid 0")
            << QByteArray("1: FLOCK  ADVISORY  WRITE 0 08:01:5678 0 EOF\n") << 8u << 1u << 5678ull
            << QList<qint64>{0};
        QTest::newRow("a holder not named here: pid -1")
            << QByteArray("1: FLOCK  ADVISORY  WRITE -1 08:01:5678 0 EOF\n") << 8u << 1u << 5678ull
            << QList<qint64>{-1};
        // Only 702 counts: 700 is POSIX, 701 is on inode 9999, 703 waits, and the OFD lock and the
        // lease are other kinds.
        QTest::newRow("a whole file")
            << QByteArray("1: POSIX  ADVISORY  WRITE 700 08:01:5678 0 EOF\n"
                          "2: FLOCK  ADVISORY  WRITE 701 08:01:9999 0 EOF\n"
                          "3: FLOCK  ADVISORY  WRITE 702 08:01:5678 0 EOF\n"
                          "3: -> FLOCK  ADVISORY  WRITE 703 08:01:5678 0 EOF\n"
                          "4: OFDLCK ADVISORY  WRITE -1 08:01:5678 0 EOF\n"
                          "5: LEASE  ACTIVE    READ 704 08:01:5678 0 EOF\n")
            << 8u << 1u << 5678ull << QList<qint64>{702};
        QTest::newRow("nothing") << QByteArray() << 8u << 1u << 5678ull << QList<qint64>{};
        // The line ends before the device field, so nothing can match.
        QTest::newRow("a line cut short") << QByteArray("1: FLOCK  ADVISORY  WRITE 1234") << 8u
                                          << 1u << 5678ull << QList<qint64>{};
    }
    void holders()
    {
        QFETCH(QByteArray, locks);
        QFETCH(uint, majorNumber);
        QFETCH(uint, minorNumber);
        QFETCH(qulonglong, inode);
        QFETCH(QList<qint64>, holders);
        QCOMPARE(lockHolders(locks, makedev(majorNumber, minorNumber), ino_t(inode)), holders);
    }
};

VANTOR_TEST(TestLockHolders)
#include "test_lock_holders.moc"
