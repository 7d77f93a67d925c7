// Placeholders for the transfers between database lines and main-window controls, the
// settings-line build and the flag lookup, so the main window links before they land. The
// real definitions replace this file.
#include "app/app.h"

void App::LeggiDatiGruppo(int)
{
}

void App::AggiornaDatiGruppo(int)
{
}

void App::DisegnaBandiereGruppo()
{
}

void App::AggiornaRigaImpostazioni()
{
}

QImage App::AssegnaBandiera(const QString &) const
{
    return {};
}
