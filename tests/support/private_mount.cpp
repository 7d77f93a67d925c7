#include "private_mount.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace privatemount {

namespace {

const char *const kVariable = "VANTOR_PRIVATE_MOUNT";

// A shell script in a private mount namespace; its exit code, -1 when it did not end.
int inNamespace(const QString &script, const QStringList &arguments, QByteArray *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("unshare"),
                  QStringList{QStringLiteral("--mount"), QStringLiteral("--propagation"),
                              QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"),
                              script} +
                      arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output)
        *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

bool permitted()
{
    QTemporaryDir point;
    return inNamespace(QStringLiteral("mount -t tmpfs -o size=64k vantor-test \"$0\" && "
                                      "umount \"$0\""),
                       {point.path()}, nullptr) == 0;
}

bool runInside(const QString &options, const char *testClass, const char *function,
               QByteArray &output)
{
    QTemporaryDir point;
    qputenv(kVariable, point.path().toLocal8Bit());
    const int code = inNamespace(
        QStringLiteral("mount -t tmpfs -o \"$1\" vantor-test \"$0\" && shift && exec \"$@\""),
        {point.path(), options, QCoreApplication::applicationFilePath(), QStringLiteral("-only"),
         QString::fromLatin1(testClass), QString::fromLatin1(function)},
        &output);
    qunsetenv(kVariable);
    const QByteArray passed = QByteArray("PASS   : ") + testClass + "::" + function + "()";
    return code == 0 && output.contains(passed);
}

QString mountPoint()
{
    return qEnvironmentVariable(kVariable);
}

} // namespace privatemount
