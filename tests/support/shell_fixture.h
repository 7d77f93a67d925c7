// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fake_browser.h"
#include "fake_message_box.h"
#include "fake_random.h"
#include "temp_app.h"

#include <QList>
#include <QStringList>

class Window1;

// A real application object in the given language on a temporary data folder, its menu
// commands bound, the browser, message boxes and random numbers replaced by fakes, and the
// application's quitting recorded instead of done. start() runs the start-up as the splash's
// timer runs it. Every window goes when the fixture goes.
class ShellFixture
{
public:
    explicit ShellFixture(const QString &language = QStringLiteral("EN"));
    ~ShellFixture();
    ShellFixture(const ShellFixture &) = delete;
    ShellFixture &operator=(const ShellFixture &) = delete;

    App &app() { return temp.app; }
    // The results file as it would be on a first start, with some lines replaced (1-based).
    void writeDatabase(const QList<QPair<int, QString>> &changes);
    QStringList fileLines() const;

    // Splash, then its timer's work; true when the main window is open.
    bool start();
    Window1 &window();
    // Shows the main window and waits until it is the active window.
    bool showActive();

    TempApp temp;
    FakeBrowser browser;
    FakeMessageBox messages;
    FakeRandom random{0.1};
    QList<int> quits;
};
