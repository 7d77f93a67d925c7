#include "app/app.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantor 2008"));
    QApplication::setOrganizationName(QStringLiteral("Vantor"));

    App theApp;
    theApp.Event_Open();
    // Without its results file the program has nothing to show: say why and stop.
    if (!theApp.LeggiDatabase()) {
        QMessageBox::critical(nullptr, theApp.AppName, theApp.lastFileError());
        return 1;
    }
    theApp.LeggiRigaImpostazioni();
    return 0;
}
