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
    static const auto folder = [] {
        const QString memory = QStringLiteral("/dev/shm");
        auto dir =
            QDir(memory).exists()
                ? std::make_unique<QTemporaryDir>(memory + QStringLiteral("/vantor-fuzz-XXXXXX"))
                : std::make_unique<QTemporaryDir>();
        if (!dir->isValid())
            broken("dir->isValid()", QStringLiteral("no scratch folder"), __FILE__, __LINE__);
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
