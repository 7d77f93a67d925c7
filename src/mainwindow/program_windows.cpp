// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_windows.h"

#include "app/about_window.h"
#include "app/dialog1.h"
#include "app/finestra_registra.h"
#include "online/finestra_aggiorna_db.h"
#include "online/finestra_imposta_fuso.h"
#include "online/finestra_proxy.h"
#include "window1.h"

#include <QCoreApplication>

void destroyProgramWindows()
{
    // Each call ends that window type's instance if one exists. Window1 goes second to last, with
    // only Dialog1 after it.
    destroyInstance<AboutWindow>();
    destroyInstance<FinestraRegistra>();
    destroyInstance<FinestraAggiornaDB>();
    destroyInstance<FinestraImpostaFuso>();
    destroyInstance<FinestraProxy>();
    destroyInstance<Window1>();
    destroyInstance<Dialog1>();
    // Runs the deleteLater deletions that the destroyed windows queued, so they finish before this
    // returns rather than at a later event-loop turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
