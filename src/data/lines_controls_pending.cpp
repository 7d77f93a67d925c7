#include "app/app.h"

// The copies between the database lines and the main window come with the main window; until
// then they change nothing.
void App::LeggiDatiGruppo(int)
{
}
void App::AggiornaDatiGruppo(int)
{
}
void App::DisegnaBandiereGruppo()
{
}
void App::LeggiRisultatiTabellone()
{
}
void App::AggiornaRisultatiTabellone()
{
}
