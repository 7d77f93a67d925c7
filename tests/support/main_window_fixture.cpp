// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_fixture.h"

#include "memory_credential_store.h"

#include <QApplication>
#include <QDir>
#include <QTest>

// Event_Open runs first and the data folder is set after it, so the folder the App uses is the
// temporary one. The store is installed before LeggiDatabase reads the database.
MainWindowFixture::MainWindowFixture(const QString &language)
    : m_app(std::make_unique<App>(language))
{
    m_app->Event_Open();
    m_app->DataFolder = m_folder.path();
    auto store = std::make_unique<MemoryCredentialStore>();
    // The App owns the store after the move, so this plain pointer stays valid only as long as
    // m_app does.
    m_store = store.get();
    m_app->setCredentialStore(std::move(store));
    m_app->LeggiDatabase();
    m_app->GruppoAttivo = 1;
    Window1::instance();
}

MainWindowFixture::~MainWindowFixture()
{
    // The window goes first, and its deferred deletions are then delivered. Anything it scheduled
    // with deleteLater is gone before the App it was built from is reset.
    destroyInstance<Window1>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_app.reset();
}

bool MainWindowFixture::showActive()
{
    Window1 &w = window();
    w.show();
    QApplication::setActiveWindow(w.frame());
    // False when the frame does not become active within qWaitForWindowActive's default wait.
    return QTest::qWaitForWindowActive(w.frame());
}

void MainWindowFixture::saveGrab(const QString &fileName)
{
    const QString folder = qEnvironmentVariable("VANTOR_ARTEFACTS");
    // With the variable unset or empty, no picture is taken.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window().frame()->grab().save(QDir(folder).filePath(fileName));
}
