#pragma once

#include "platform/window.h"

// The time-zone setting window: so far its frame and its title only; its requests and
// controls are still to come.
class FinestraImpostaFuso : public Window
{
    Q_OBJECT

public:
    // The open instance, or a new one when none is open.
    static FinestraImpostaFuso &instance();
    static FinestraImpostaFuso *existing();

    void Event_Open() override;

protected:
    void Layout() override;
};
