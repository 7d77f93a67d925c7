// The main window's own events and its page switch stand empty here until the application
// shell's code replaces this file.
#include "window1.h"

#include "platform/tab_panel.h"

void Window1::TabPanel1_Change(TabPanel &)
{
}

void Window1::Event_Open()
{
}

void Window1::Event_Close()
{
}

bool Window1::Event_CancelClose(bool)
{
    return false;
}

void Window1::Event_EnableMenuItems()
{
}
