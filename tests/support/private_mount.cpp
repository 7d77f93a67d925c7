// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "private_mount.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace privatemount {

namespace {

// These variables are set for the child run only; mountPoint, hiddenFile and inPrivateNetwork read
// them inside it.
const char *const kVariable = "VANTOR_PRIVATE_MOUNT";
const char *const kNetworkVariable = "VANTOR_PRIVATE_NETWORK";
const char *const kHiddenVariable = "VANTOR_HIDDEN_FILE";

// With private propagation, mounts made inside the namespace do not spread back to this machine's
// mount table.
const QStringList kMountNamespace{QStringLiteral("--mount"), QStringLiteral("--propagation"),
                                  QStringLiteral("private")};
const QStringList kNetworkNamespace{QStringLiteral("--net")};
const QString kLoopbackUp = QStringLiteral("ip link set lo up");

// A shell script in the private namespaces that unshare's options make; its exit code, -1 when
// it did not end.
int inNamespace(const QStringList &namespaces, const QString &script, const QStringList &arguments,
                QByteArray *output)
{
    QProcess process;
    // Standard error is merged into standard output, so the output holds everything the child
    // printed.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // For sh -c, the words after the script become $0, $1 and so on, in that order.
    process.start(QStringLiteral("unshare"),
                  namespaces + QStringList{QStringLiteral("sh"), QStringLiteral("-c"), script} +
                      arguments);
    // The child gets 60 seconds. After that it is killed and waited for, -1 is returned, and
    // output is left as it was.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output)
        *output = process.readAll();
    // A crash counts as -1 rather than as whatever exit code the crash left.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Whether the child's output reports the function passed.
bool passedIn(const QByteArray &output, const char *testClass, const char *function)
{
    // The child is a QTest run, and its pass line has the form "PASS   : " followed by the class,
    // two colons, the function and "()".
    return output.contains(QByteArray("PASS   : ") + testClass + "::" + function + "()");
}

// Runs testClass::function of this executable again in the private namespaces, after a shell
// set-up that reads its arguments as $0, $1 and so on; the variable, set to the value, tells
// the function that it runs inside.
bool runAgain(const QStringList &namespaces, const QString &setUp, const QStringList &arguments,
              const char *variable, const QByteArray &value, const char *testClass,
              const char *function, QByteArray &output)
{
    // The variable is set in this process so that the child inherits it, and it is unset right
    // after so that the normal run never sees it.
    qputenv(variable, value);
    // exec "$@" replaces the shell with the words from $1 on, so the executable must come after
    // the set-up's own arguments. In runInside, $0 is the mount point and $1 the options; the
    // set-up's shift drops $1, so "$@" starts at the executable.
    const int code = inNamespace(
        namespaces, setUp + QStringLiteral(" && exec \"$@\""),
        arguments + QStringList{QCoreApplication::applicationFilePath(), QStringLiteral("-only"),
                                QString::fromLatin1(testClass), QString::fromLatin1(function)},
        &output);
    qunsetenv(variable);
    // A zero exit alone is not enough: the child must also have printed the function's pass line.
    return code == 0 && passedIn(output, testClass, function);
}

} // namespace

bool permitted()
{
    // The temporary directory serves as the mount point, and it is removed when it goes out of
    // scope.
    QTemporaryDir point;
    // A 64k tmpfs is mounted and at once unmounted; a zero exit shows that mounting is allowed
    // here.
    return inNamespace(kMountNamespace,
                       QStringLiteral("mount -t tmpfs -o size=64k vantor-test \"$0\" && "
                                      "umount \"$0\""),
                       {point.path()}, nullptr) == 0;
}

bool runInside(const QString &options, const char *testClass, const char *function,
               QByteArray &output)
{
    QTemporaryDir point;
    return runAgain(kMountNamespace,
                    QStringLiteral("mount -t tmpfs -o \"$1\" vantor-test \"$0\" && shift"),
                    {point.path(), options}, kVariable, point.path().toLocal8Bit(), testClass,
                    function, output);
}

QString mountPoint()
{
    // Empty in the normal run, where the variable is unset.
    return qEnvironmentVariable(kVariable);
}

bool runWithFileHidden(const QString &file, const char *testClass, const char *function,
                       QByteArray &output)
{
    // Only $0 is taken, and "$@" already starts at the executable, so no shift is needed. The bind
    // mount exists only inside the namespace.
    return runAgain(kMountNamespace, QStringLiteral("mount --bind /dev/null \"$0\""), {file},
                    kHiddenVariable, file.toLocal8Bit(), testClass, function, output);
}

QString hiddenFile()
{
    return qEnvironmentVariable(kHiddenVariable);
}

bool networkPermitted()
{
    // Only bringing the loopback up is tried, with no further arguments.
    return inNamespace(kNetworkNamespace, kLoopbackUp, {}, nullptr) == 0;
}

bool runInPrivateNetwork(const char *testClass, const char *function, QByteArray &output)
{
    // The set-up takes no arguments, so "sh" only fills $0 and "$@" starts at the executable.
    return runAgain(kNetworkNamespace, kLoopbackUp, {QStringLiteral("sh")}, kNetworkVariable, "1",
                    testClass, function, output);
}

bool inPrivateNetwork()
{
    // Only the variable's presence is checked; its value "1" is never read.
    return qEnvironmentVariableIsSet(kNetworkVariable);
}

} // namespace privatemount
