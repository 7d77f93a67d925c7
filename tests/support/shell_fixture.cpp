// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell_fixture.h"

#include "app/dialog1.h"
#include "data/default_database.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/window1.h"

#include <QApplication>
#include <QFile>
#include <QTest>

ShellFixture::ShellFixture(const QString &language) : temp(language)
{
    temp.app.quitHandler = [this](int code) { quits << code; };
    temp.app._ApplicationAddMenuHandlers();
}

ShellFixture::~ShellFixture()
{
    // Runs at the start of the destructor body, before any member is destroyed, so every window
    // goes while the application and its temporary folder still exist.
    destroyProgramWindows();
}

void ShellFixture::writeDatabase(const QList<QPair<int, QString>> &changes)
{
    QStringList lines = defaultDatabaseLines(temp.app);
    // Line numbers are 1-based: a change {1, "x"} replaces lines[0].
    for (const auto &[line, text] : changes)
        lines[line - 1] = text;
    // Lines are joined with '\n' and a final '\n', so the file ends with a newline.
    temp.writeFile((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

QStringList ShellFixture::fileLines() const
{
    QString text = QString::fromUtf8(temp.fileBytes());
    // One trailing newline is chopped so that split yields no empty last entry: "a\nb\n" gives
    // ["a", "b"]; an empty file gives [""].
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

bool ShellFixture::start()
{
    // Calls the splash timer's action directly, with no wait for the timer.
    Dialog1::instance().Timer1_Action();
    return Window1::existing() != nullptr;
}

Window1 &ShellFixture::window()
{
    return Window1::instance();
}

bool ShellFixture::showActive()
{
    Window1 &w = window();
    w.show();
    QApplication::setActiveWindow(w.frame());
    return QTest::qWaitForWindowActive(w.frame());
}
