#include "on_this_machine.h"
#include "test_registry.h"

#include "platform/look.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

namespace testsupport {

std::vector<std::pair<const char *, TestFactory>> &registeredTests()
{
    static std::vector<std::pair<const char *, TestFactory>> tests;
    return tests;
}

} // namespace testsupport

// Runs every registered class; "-only Name" picks one, other arguments go to QtTest.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantor 2008 tests"));
    QStandardPaths::setTestModeEnabled(true);
    keepTestsOnThisMachine();
    // What the program shows, whatever the machine's desktop.
    applyOwnLook();

    QStringList arguments = QApplication::arguments();
    QString only;
    const qsizetype at = arguments.indexOf(QStringLiteral("-only"));
    if (at >= 0 && at + 1 < arguments.size()) {
        only = arguments.at(at + 1);
        arguments.remove(at, 2);
    }

    int failures = 0;
    for (const auto &[name, factory] : testsupport::registeredTests()) {
        if (!only.isEmpty() && only != QLatin1String(name))
            continue;
        std::unique_ptr<QObject> test = factory();
        failures += QTest::qExec(test.get(), arguments);
    }
    return failures == 0 && !testsTriedToLeaveTheMachine() ? 0 : 1;
}
