// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/app.h"
#include "mainwindow/window1.h"

#include <QTemporaryDir>
#include <memory>

class Control;
class MemoryCredentialStore;

// A real App in the given language on a temporary data folder (its default database read,
// group A active, the proxy password kept in memory), and the main window made from it
// offscreen; both go when the fixture goes.
class MainWindowFixture
{
public:
    explicit MainWindowFixture(const QString &language = QStringLiteral("EN"));
    ~MainWindowFixture();
    MainWindowFixture(const MainWindowFixture &) = delete;
    MainWindowFixture &operator=(const MainWindowFixture &) = delete;

    App &application() { return *m_app; }
    MemoryCredentialStore &store() { return *m_store; }
    Window1 &window() { return Window1::instance(); }

    // Shows the window and waits until it has the focus.
    bool showActive();
    // Saves a picture of the window into the folder named by VANTOR_ARTEFACTS, if set.
    void saveGrab(const QString &fileName);

private:
    QTemporaryDir m_folder;
    std::unique_ptr<App> m_app;
    MemoryCredentialStore *m_store = nullptr;
};
