#pragma once

#include "platform/window.h"

// The proxy settings window: so far its frame and its title only; its requests and
// controls are still to come.
class FinestraProxy : public Window
{
    Q_OBJECT

public:
    // The open instance, or a new one when none is open.
    static FinestraProxy &instance();
    static FinestraProxy *existing();

    void Event_Open() override;

protected:
    void Layout() override;
};
