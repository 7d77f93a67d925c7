// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_window.h"

#include "app.h"
#include "build_constants.h"
#include "data/pictures.h"
#include "platform/control_creation.h"
#include "platform/handler_table.h"
#include "platform/static_text.h"
#include "slogan.h"

#include <QMouseEvent>

namespace {

// Text colour for the credit line and the version label, written as 0xRRGGBB; the slogan label
// sets no colour of its own.
constexpr int kPale = 0xFCFFED;

// Three labels laid over the splash backdrop, each subscribed only to Ev::Open, which
// handlerTable() answers with the matching StaticTextN_Open; the "v x.x" text is only a
// placeholder until open.
constexpr ControlDesign kControls[] = {
    {.place = 1,
     .kind = Kind::StaticText,
     .name = "StaticText1",
     .rect = {7, 184, 240, 18},
     .parent = "",
     .text = buildconstants::kCreditLine,
     .textSize = 9,
     .textColor = kPale,
     .multiline = true,
     .events = {Ev::Open}},
    {.place = 2,
     .kind = Kind::StaticText,
     .name = "StaticText2",
     .rect = {243, 183, 38, 15},
     .parent = "",
     .text = "v x.x",
     .textSize = 10,
     .bold = true,
     .align = Align::Right,
     .textColor = kPale,
     .multiline = true,
     .events = {Ev::Open}},
    {.place = 3,
     .kind = Kind::StaticText,
     .name = "StaticText3",
     .rect = {11, 164, 274, 15},
     .parent = "",
     .text = "freeware, ma con contributo opzionale ;-)",
     .textSize = 10,
     .align = Align::Centre,
     .multiline = true,
     .events = {Ev::Open}},
};

} // namespace

const HandlerTable &AboutWindow::handlerTable()
{
    // Built once, on the first call, and shared by every AboutWindow.
    static const HandlerTable table{
        VANTOR_HANDLER(AboutWindow, StaticText1_Open),
        VANTOR_HANDLER(AboutWindow, StaticText2_Open),
        VANTOR_HANDLER(AboutWindow, StaticText3_Open),
    };
    return table;
}

void AboutWindow::Layout()
{
    WindowDesign design;
    design.title = QStringLiteral("Informazioni...");
    design.backdrop = [] { return pictures::Splash2008(); };
    design.width = 286;
    design.height = 199;
    design.frame = WindowFrame::MovableModal;
    design.closeButton = true;
    applyDesign(design);
}

void AboutWindow::CreateControls()
{
    // The filters go in after createControls so that the labels exist; with one on each label, a
    // press on a label also reaches eventFilter, not just a press on the bare window.
    createControls(*this, kControls, handlerTable());
    // A click on the window or on one of its labels.
    content()->installEventFilter(this);
    for (const auto &control : controls())
        control->widget()->installEventFilter(this);
}

// Nothing to do: the credit line comes straight from the design.
void AboutWindow::StaticText1_Open(StaticText &)
{
}

void AboutWindow::StaticText2_Open(StaticText &label)
{
    // AppVersion is filled in by App::Event_Open.
    label.setText(QStringLiteral("v ") + app().AppVersion);
}

void AboutWindow::StaticText3_Open(StaticText &label)
{
    // The design's text goes through drawSlogan on each open.
    label.setText(drawSlogan(label.text()));
}

void AboutWindow::Event_Open()
{
    // Layout set the Italian title; only English replaces it.
    if (app().inEnglish())
        setTitle(QStringLiteral("About ..."));
}

bool AboutWindow::Event_MouseDown(int, int)
{
    // Any press closes the window, wherever it lands, so the coordinates go unused.
    close();
    return false;
}

bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Once the window is closed, further presses fall through to the base filter instead of
    // calling close again.
    if (event->type() == QEvent::MouseButtonPress && !isClosed()) {
        // Mapping from the global position gives content coordinates whether the press hit the
        // window or one of its labels.
        const QPoint at =
            content()->mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        Event_MouseDown(at.x(), at.y());
        // Eating the press keeps the label or window from handling it as well.
        return true;
    }
    return Window::eventFilter(watched, event);
}
