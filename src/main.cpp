#include "app/app.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantor 2008"));
    QApplication::setOrganizationName(QStringLiteral("Vantor"));

    App theApp;
    theApp.Event_Open();
    return 0;
}
