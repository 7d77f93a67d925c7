// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "finestra_registra.h"

#include "app.h"
#include "data/pictures.h"
#include "platform/canvas.h"
#include "platform/control_creation.h"
#include "platform/control_refs.h"
#include "platform/graphics.h"
#include "platform/handler_table.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "reader_names.h"

#include <QEvent>
#include <QWidget>

namespace {

// Showing a window clears its mark of a focus moved by keys: the prompt sets it again as it
// shows, so that the focus frame is drawn from its first paint.
class FocusFrameFromTheStart : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            static_cast<QWidget *>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};

constexpr ControlDesign kControls[] = {
    {.place = 1,
     .kind = Kind::StaticText,
     .name = "Messaggio",
     .rect = {83, 16, 259, 48},
     .parent = "",
     .text = "Registro le modifiche al database degli incontri ?",
     .textSize = 12,
     .bold = true,
     .multiline = true,
     .events = {Ev::Open}},
    {.place = 2,
     .kind = Kind::PushButton,
     .name = "BottoneNo",
     .rect = {27, 77, 120, 20},
     .parent = "",
     .text = "Non Registrare",
     .textSize = 12,
     .events = {Ev::Open, Ev::Action}},
    {.place = 3,
     .kind = Kind::PushButton,
     .name = "BottoneAnnulla",
     .rect = {190, 77, 70, 20},
     .parent = "",
     .text = "Annulla",
     .textSize = 12,
     .events = {Ev::Open, Ev::Action}},
    {.place = 4,
     .kind = Kind::PushButton,
     .name = "BottoneSi",
     .rect = {273, 77, 70, 20},
     .parent = "",
     .text = "Registra",
     .textSize = 12,
     .isDefault = true,
     .events = {Ev::Open, Ev::Action}},
    {.place = 5,
     .kind = Kind::Canvas,
     .name = "Canvas1",
     .rect = {32, 17, 32, 32},
     .parent = "",
     .picture = pictures::SystemAlert,
     .events = {Ev::Paint}},
};

} // namespace

const HandlerTable &FinestraRegistra::handlerTable()
{
    static const HandlerTable table{
        VANTOR_HANDLER(FinestraRegistra, Messaggio_Open),
        VANTOR_HANDLER(FinestraRegistra, BottoneNo_Open),
        VANTOR_HANDLER(FinestraRegistra, BottoneNo_Action),
        VANTOR_HANDLER(FinestraRegistra, BottoneAnnulla_Open),
        VANTOR_HANDLER(FinestraRegistra, BottoneAnnulla_Action),
        VANTOR_HANDLER(FinestraRegistra, BottoneSi_Open),
        VANTOR_HANDLER(FinestraRegistra, BottoneSi_Action),
        VANTOR_HANDLER(FinestraRegistra, Canvas1_Paint),
    };
    return table;
}

void FinestraRegistra::Layout()
{
    WindowDesign design;
    design.width = 360;
    design.height = 110;
    design.frame = WindowFrame::MovableModal;
    design.message = true;
    design.closeButton = false;
    applyDesign(design);
}

void FinestraRegistra::CreateControls()
{
    createControls(*this, kControls, handlerTable());
    ControlRefs refs(*this);
    refs.bind(m_question, "Messaggio");
    refs.bind(m_save, "BottoneSi");
    refs.requireAll("FinestraRegistra");
}

void FinestraRegistra::Event_Open()
{
    nameTextlessControls(*this);
    // The title bar is empty: a screen reader announces the prompt by its question.
    frame()->setAccessibleName(m_question->text());
    // Space presses the button with the focus: it starts on Save, which keeps the changes,
    // not on "Don't Save", the first in the Tab order; and it shows from the start, as after
    // a Tab.
    m_save->widget()->setFocus(Qt::OtherFocusReason);
    frame()->installEventFilter(new FocusFrameFromTheStart(frame()));
}

void FinestraRegistra::Messaggio_Open(StaticText &label)
{
    if (app().inEnglish())
        label.setText(QStringLiteral("Do you want to save the changes into the matches database?"));
}

void FinestraRegistra::BottoneNo_Open(PushButton &button)
{
    if (app().inEnglish())
        button.setCaption(QStringLiteral("Don't Save"));
}

void FinestraRegistra::BottoneNo_Action(PushButton &)
{
    app().NumeroBottone = 0;
    close();
}

void FinestraRegistra::BottoneAnnulla_Open(PushButton &button)
{
    if (app().inEnglish())
        button.setCaption(QStringLiteral("Cancel"));
}

void FinestraRegistra::BottoneAnnulla_Action(PushButton &)
{
    app().NumeroBottone = 1;
    close();
}

void FinestraRegistra::BottoneSi_Open(PushButton &button)
{
    if (app().inEnglish())
        button.setCaption(QStringLiteral("Save"));
}

void FinestraRegistra::BottoneSi_Action(PushButton &)
{
    app().NumeroBottone = 2;
    close();
}

void FinestraRegistra::Canvas1_Paint(Canvas &, Graphics &g)
{
    g.drawPicture(pictures::SystemAlert(), 0, 0);
}
