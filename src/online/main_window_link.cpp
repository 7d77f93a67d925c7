#include "main_window_link.h"

namespace {

MainWindowLink::Opener g_opener = nullptr;

} // namespace

std::unique_ptr<MainWindowLink> MainWindowLink::open()
{
    return g_opener ? g_opener() : nullptr;
}

void MainWindowLink::setOpener(Opener opener)
{
    g_opener = opener;
}
