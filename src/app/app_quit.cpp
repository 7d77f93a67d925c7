#include "app.h"

#include <QCoreApplication>

void App::Quit(int exitCode)
{
    if (quitHandler)
        quitHandler(exitCode);
    else
        QCoreApplication::exit(exitCode);
}
