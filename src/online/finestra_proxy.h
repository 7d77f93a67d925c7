#pragma once

#include "platform/window.h"

// The proxy settings window: so far its frame and its title only; its requests and
// controls are still to come.
class FinestraProxy : public Window, public OneInstance<FinestraProxy>
{
    Q_OBJECT

public:
    void Event_Open() override;

protected:
    void Layout() override;
};
