// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog1.h"

#include "app.h"
#include "build_constants.h"
#include "data/pictures.h"
#include "platform/control_creation.h"
#include "platform/handler_table.h"
#include "platform/message_box.h"
#include "platform/static_text.h"
#include "slogan.h"

#include <utility>

namespace {

// The controls before the timer, and after it.
constexpr ControlDesign kBeforeTimer[] = {
    {.place = 1,
     .kind = Kind::StaticText,
     .name = "StaticText1",
     .rect = {6, 184, 240, 18},
     .parent = "",
     .text = buildconstants::kCreditLine,
     .textSize = 9,
     .textColor = 0xFFFFFF,
     .multiline = true,
     .events = {Ev::Open}},
};
// Created only after the timer is armed, so the creation order follows the places: the credit line
// (place 1) comes before the timer, and these two labels (places 3 and 4) after it.
constexpr ControlDesign kAfterTimer[] = {
    {.place = 3,
     .kind = Kind::StaticText,
     .name = "StaticText2",
     .rect = {238, 183, 38, 15},
     .parent = "",
     .text = "v x.x",
     .textSize = 10,
     .bold = true,
     .align = Align::Right,
     .textColor = 0xFFFFFF,
     .multiline = true,
     .events = {Ev::Open}},
    {.place = 4,
     .kind = Kind::StaticText,
     .name = "StaticText3",
     .rect = {6, 164, 274, 15},
     .parent = "",
     .text = "freeware, ma con contributo opzionale ;-)",
     .textSize = 10,
     .align = Align::Centre,
     .multiline = true,
     .events = {Ev::Open}},
};

} // namespace

const HandlerTable &Dialog1::handlerTable()
{
    // Function-local static: built on the first call and shared by both createControls calls in
    // CreateControls, each control finding its Open handler here.
    static const HandlerTable table{
        VANTOR_HANDLER(Dialog1, StaticText1_Open),
        VANTOR_HANDLER(Dialog1, StaticText2_Open),
        VANTOR_HANDLER(Dialog1, StaticText3_Open),
    };
    return table;
}

void Dialog1::Layout()
{
    WindowDesign design;
    // Given as a callable that returns the picture, not as the picture itself.
    design.backdrop = [] { return pictures::Splash2008(); };
    design.width = 286;
    design.height = 199;
    design.frame = WindowFrame::Modal;
    design.closeButton = false;
    design.centred = true;
    applyDesign(design);
}

void Dialog1::CreateControls()
{
    createControls(*this, kBeforeTimer, handlerTable());
    // The timer counts from its creation.
    m_timer1.setPeriod(kTimerPeriod);
    m_timer1.setAction([this] { Timer1_Action(); });
    // Armed only after its action is set, so the first firing already runs Timer1_Action.
    m_timer1.arm();
    createControls(*this, kAfterTimer, handlerTable());
}

// Empty: the credit line keeps its designed text, and the handler is here only because the design
// lists an Open event for it.
void Dialog1::StaticText1_Open(StaticText &)
{
}

void Dialog1::StaticText2_Open(StaticText &label)
{
    // Replaces the designed placeholder; for an AppVersion of 1.0 the label reads "v 1.0".
    label.setText(QStringLiteral("v ") + app().AppVersion);
}

void Dialog1::StaticText3_Open(StaticText &label)
{
    // The designed text goes through drawSlogan, and its result becomes the label's text.
    label.setText(drawSlogan(label.text()));
}

void Dialog1::Timer1_Action()
{
    // On success the main window is already shown, and there is nothing more to do here.
    if (Inizializzazione())
        return;
    // Without its results file the program has nothing to show: say why and stop.
    MessageBox::current().inform(frame(), app().lastFileError());
    // Closed before Quit, which may wait for the password store and counts on the windows being
    // closed already; exit code 1 marks the failed start.
    close();
    app().Quit(1);
}

bool Dialog1::Inizializzazione()
{
    App &a = app();
    // Returns before any flag is set, so on failure the application is left as it was.
    if (!a.LeggiDatabase())
        return false;

    // A damaged file's reading differs from the file: it can be saved at once, and closing
    // asks.
    a.DatiModificati = a.damagedReadingUnsaved();
    // Group edits start clean, while the knock-out, statistics and first-click flags start raised,
    // so PageSwitch::run builds each of those pages the first time it comes into view.
    a.DatiGruppoModificati = false;
    a.DisabilitaSensibilitaMenuQualifiche = false;
    a.DatiTabelloneModificati = true;
    a.TabelloneDaAggiornare = true;
    a.AlberoTabelloneDaAggiornare = true;
    a.PrimoClickSulTabellone = true;
    a.PrimoClickSulleStatistiche = true;
    a.StatisticheDaAggiornare = true;
    a.SospendiSensibilitaTabellone = false;

    // Settings are read after the database and before the main window is made.
    a.LeggiRigaImpostazioni();

    Window &main = a.openMainWindow();
    // Placed at (3, 48) before it is shown, so it appears there without moving.
    main.setLeft(3);
    main.setTop(48);
    main.show();
    // std::exchange empties startUpNotices and the loop walks the old list, so each notice is
    // shown once over the main window, and a notice added meanwhile goes into the new, empty list.
    for (const QString &notice : std::exchange(a.startUpNotices, {}))
        MessageBox::current().inform(main.frame(), notice);
    return true;
}
