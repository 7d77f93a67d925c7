// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "on_this_machine.h"
#include "test_registry.h"

#include "platform/look.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace testsupport {

std::vector<std::pair<const char *, TestFactory>> &registeredTests()
{
    static std::vector<std::pair<const char *, TestFactory>> tests;
    return tests;
}

} // namespace testsupport

namespace {

// The class running now, for the crash report.
const char *volatile runningClass = nullptr;

void writeOut(const char *text)
{
    if (!text)
        return;
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, std::strlen(text));
}

// QtTest's own handler serves one qExec a process; here every class of a folder runs in one
// process, so a crash is reported here, at once, by class and function, and the program then
// dies of its signal.
void reportCrash(int signal)
{
    writeOut("\nCRASH: signal ");
    writeOut(strsignal(signal));
    writeOut(" in ");
    writeOut(runningClass ? runningClass : "no test class");
    if (runningClass && QTest::currentTestFunction()) {
        writeOut("::");
        writeOut(QTest::currentTestFunction());
        writeOut("()");
    }
    writeOut("\n");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void reportCrashes()
{
    // Its own stack, so that a stack overflow is reported too.
    static char stack[64 * 1024];
    stack_t alternate = {};
    alternate.ss_sp = stack;
    alternate.ss_size = sizeof stack;
    sigaltstack(&alternate, nullptr);
    struct sigaction action = {};
    action.sa_handler = reportCrash;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        sigaction(signal, &action, nullptr);
}

} // namespace

// Runs every registered class; "-only Name" picks one, "-except Name" leaves one out, other
// arguments go to QtTest.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantor 2008 tests"));
    QStandardPaths::setTestModeEnabled(true);
    keepTestsOnThisMachine();
    // What the program shows, whatever the machine's desktop.
    applyOwnLook();

    QStringList arguments = QApplication::arguments();
    const auto option = [&arguments](const QString &name) {
        QString value;
        const qsizetype at = arguments.indexOf(name);
        if (at >= 0 && at + 1 < arguments.size()) {
            value = arguments.at(at + 1);
            arguments.remove(at, 2);
        }
        return value;
    };
    const QString only = option(QStringLiteral("-only"));
    const QString except = option(QStringLiteral("-except"));
    arguments.insert(1, QStringLiteral("-nocrashhandler"));
    reportCrashes();

    int failures = 0;
    bool found = false;
    for (const auto &[name, factory] : testsupport::registeredTests()) {
        if ((!only.isEmpty() && only != QLatin1String(name)) || except == QLatin1String(name))
            continue;
        found = true;
        std::unique_ptr<QObject> test = factory();
        runningClass = name;
        failures += QTest::qExec(test.get(), arguments);
        runningClass = nullptr;
    }
    // A name that matches nothing runs nothing: that is a failure, not a pass.
    if (!found) {
        qCritical("No test class is named \"%s\".", qPrintable(only));
        return 1;
    }
    return failures == 0 && !testsTriedToLeaveTheMachine() ? 0 : 1;
}
