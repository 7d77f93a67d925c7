// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "app/dialog1.h"
#include "app/session_end.h"
#include "app/single_copy.h"
#include "data/pictures.h"
#include "mainwindow/program_windows.h"
#include "platform/look.h"
#include "platform/qt_translations.h"

#include <QApplication>
#include <QSessionManager>

namespace {

// A logout that would lose unsaved changes the user was not asked about, or whose prompt the
// user cancelled, is cancelled where the session allows it.
void endOfSession(QSessionManager &manager)
{
    if (!closeForEndOfSession([&manager] { return manager.allowsInteraction(); }))
        manager.cancel();
    manager.release();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantor 2008"));
    QApplication::setOrganizationName(QStringLiteral("Vantor"));
    QApplication::setDesktopFileName(QStringLiteral("vantor2008"));
    applyOwnLook();
    // The program ends only when its main window closes, not when the splash goes.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &endOfSession);

    int exitCode = 0;
    {
        App theApp;
        theApp.Event_Open();
        const QtTranslations qtTexts(theApp.AppLanguage);
        // A second copy on the same data says so and ends before it reads anything.
        SingleCopy copy;
        if (!copy.claim(theApp))
            return 0;
        theApp._ApplicationAddMenuHandlers();
        // The splash's timer goes on to read the database and open the main window; without a
        // usable results file it says why and the program ends.
        Dialog1::instance().show();
        exitCode = QApplication::exec();

        destroyProgramWindows();
    }
    pictures::releaseAll();
    return exitCode;
}
