#pragma once

#include "platform/window.h"

// The online results update window: so far its frame and its title only; its requests and
// controls are still to come.
class FinestraAggiornaDB : public Window
{
    Q_OBJECT

public:
    // The open instance, or a new one when none is open.
    static FinestraAggiornaDB &instance();
    static FinestraAggiornaDB *existing();

    void Event_Open() override;

protected:
    void Layout() override;
};
