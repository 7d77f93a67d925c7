#pragma once

#include "platform/window.h"

// The time-zone setting window: so far its frame and its title only; its requests and
// controls are still to come.
class FinestraImpostaFuso : public Window, public OneInstance<FinestraImpostaFuso>
{
    Q_OBJECT

public:
    void Event_Open() override;

protected:
    void Layout() override;
};
