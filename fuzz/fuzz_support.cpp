// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzzsupport {

void broken(const char *condition, const QString &what, const char *file, int line)
{
    // Control characters (a NUL above all) are shown, not sent to the terminal.
    QString shown;
    for (const QChar c : what)
        shown += c.unicode() < 0x20
                     ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                     : QString(c);
    std::fprintf(stderr, "\n%s:%d: promise broken: %s\n  %s\n", file, line, condition,
                 qPrintable(shown));
    std::abort();
}

QByteArray bytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

QString scratchFolder()
{
    // Under the folder scripts/fuzz.sh removes after its run, so that a target that ends in a
    // finding leaves nothing behind; else in memory when the system has it.
    static const auto folder = [] {
        QString base = qEnvironmentVariable("VANTOR_FUZZ_SCRATCH");
        if (base.isEmpty())
            base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                             : QDir::tempPath();
        auto dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/vantor-fuzz-XXXXXX"));
        if (!dir->isValid())
            broken("dir->isValid()", base, __FILE__, __LINE__);
        return dir;
    }();
    return folder->path();
}

} // namespace fuzzsupport

// Every target runs inside a Qt application object, as the program's readers do.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}
