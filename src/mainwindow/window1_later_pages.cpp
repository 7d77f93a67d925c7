// The donation button's handlers, until the application shell's code takes them over.
#include "window1.h"

#include "platform/bevel_button.h"

void Window1::BevelButton1_Open(BevelButton &)
{
}

void Window1::BevelButton1_Action(BevelButton &)
{
}
