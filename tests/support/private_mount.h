// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Runs one test function of this executable again, in a private mount namespace where a small
// tmpfs of its own is mounted; the function finds the mount point in the environment variable
// that privateMountPoint() reads. Needs the right to mount (root in CI).
namespace privatemount {

// True when a tmpfs can be mounted in a private mount namespace here.
bool permitted();

// Mounts a tmpfs with the mount options (e.g. "size=64k") and runs testClass::function inside;
// true when it passed. output receives what it printed.
bool runInside(const QString &options, const char *testClass, const char *function,
               QByteArray &output);

// Inside: the mount point; empty in the normal run.
QString mountPoint();

// Runs testClass::function in a private mount namespace where the file (a library, say) is
// empty and unreadable as what it was: /dev/null is mounted over it. Needs the right to mount.
bool runWithFileHidden(const QString &file, const char *testClass, const char *function,
                       QByteArray &output);

// Inside: the file hidden; empty in the normal run.
QString hiddenFile();

// True when a private network namespace with its loopback up can be made here.
bool networkPermitted();

// Runs testClass::function in a private network namespace of its own, where only the loopback
// is up and every port of 127.0.0.1 is free, the privileged ones included; true when it passed.
bool runInPrivateNetwork(const char *testClass, const char *function, QByteArray &output);

// Inside: true; false in the normal run.
bool inPrivateNetwork();

} // namespace privatemount
