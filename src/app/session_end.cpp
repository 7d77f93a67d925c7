#include "session_end.h"

#include "app.h"
#include "mainwindow/window1.h"

bool closeForEndOfSession(const std::function<bool()> &askUser)
{
    Window1 *main = Window1::existing();
    if (!main)
        return true;
    if (app().DatiModificati && !askUser())
        return false;
    return main->close(true);
}
