// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The groups page's handlers: group switch, button, flag and ball painting, score fields,
// place pop-ups, and the English captions and moves.
#include "window1.h"

#include "app/app.h"
#include "data/picture_ids.h"
#include "data/pictures.h"
#include "platform/canvas.h"
#include "platform/control_design.h"
#include "platform/graphics.h"
#include "platform/group_box.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/text_field.h"

namespace {

bool validGroup(int group)
{
    return group >= 1 && group <= 4;
}

void markGroupEdited()
{
    App &a = app();
    a.DatiModificati = true;
    a.DatiGruppoModificati = true;
    a.StatisticheDaAggiornare = true;
}

} // namespace

void Window1::GroupBox1_Open(GroupBox &box)
{
    if (app().inEnglish())
        box.setCaption(QStringLiteral("Groups:"));
}

// One pixel narrower in either language.
void Window1::GroupBox2_Open(GroupBox &box)
{
    box.setWidth(box.width() - 1);
    if (app().inEnglish())
        box.setCaption(QStringLiteral("Matches:"));
}

void Window1::TestoPrimo_Open(StaticText &label)
{
    if (app().inEnglish())
        label.setText(QStringLiteral("1° Place:"));
}

void Window1::TestoSecondo_Open(StaticText &label)
{
    if (app().inEnglish())
        label.setText(QStringLiteral("2° Place:"));
}

// The English captions are shorter: the right-hand pair moves left to make room for wider
// pop-ups.
void Window1::TestoTerzo_Open(StaticText &label)
{
    if (!app().inEnglish())
        return;
    label.setText(QStringLiteral("3° Place:"));
    label.setLeft(label.left() - 20);
}

void Window1::TestoQuarto_Open(StaticText &label)
{
    if (!app().inEnglish())
        return;
    label.setText(QStringLiteral("4° Place:"));
    label.setLeft(label.left() - 20);
}

void Window1::MenuClassifica_Open(PopupMenu &menu)
{
    if (!app().inEnglish())
        return;
    menu.setWidth(menu.width() + 20);
    if (menu.index() == 2 || menu.index() == 3)
        menu.setLeft(menu.left() - 20);
}

// A place chosen: store the group at once and flag what depends on its places.
void Window1::MenuClassifica_Change(PopupMenu &)
{
    App &a = app();
    if (a.DisabilitaSensibilitaMenuQualifiche)
        return;
    a.DatiModificati = true;
    a.AggiornaDatiGruppo(a.GruppoAttivo);
    a.TabelloneDaAggiornare = true;
    a.AlberoTabelloneDaAggiornare = true;
    a.StatisticheDaAggiornare = true;
}

// Group switch: store the group in view, load the chosen one in its place.
bool Window1::TastoGruppo_MouseDown(Canvas &button, int, int)
{
    App &a = app();
    if (validGroup(a.GruppoAttivo))
        a.AggiornaDatiGruppo(a.GruppoAttivo);
    a.GruppoAttivo = button.index() + 1;
    refreshRect(30, 71, 48, 305, true);
    // The kick-off labels take the stored lines, then the user's times: only the times are
    // laid out and drawn.
    for (int k = 0; k < 6; ++k)
        m_ui.matchLabels[3 * k]->holdShownText();
    a.LeggiDatiGruppo(a.GruppoAttivo);
    a.DisegnaBandiereGruppo();
    a.AggiornaRigaImpostazioni();
    a.DatiModificati = true;
    ConvertiOrarioIncontri();
    for (int k = 0; k < 6; ++k)
        m_ui.matchLabels[3 * k]->releaseShownText();
    // The twelve flags' areas of the window, redrawn together: the same repaint as each flag's
    // own, without the toolkit tracking twelve widgets to repaint.
    QRegion flags;
    for (Canvas *flag : m_ui.groupFlags)
        flags += QRect(flag->left(), flag->top(), flag->width(), flag->height());
    refreshRegion(flags);
    return false;
}

void Window1::TastoGruppo_Paint(Canvas &button, Graphics &g)
{
    static constexpr PictureId selected[] = {PictureId::AP, PictureId::BP, PictureId::CP,
                                             PictureId::DP};
    static constexpr PictureId normal[] = {PictureId::AN, PictureId::BN, PictureId::CN,
                                           PictureId::DN};
    const int i = button.index();
    if (i < 0 || i > 3)
        return;
    const bool active = app().GruppoAttivo == i + 1;
    g.drawPicture(pictures::picture(active ? selected[i] : normal[i]), 0, 0);
}

void Window1::Risultato_GotFocus(TextField &field)
{
    field.selectAll();
}

bool Window1::Risultato_MouseDown(TextField &, int, int)
{
    return false;
}

void Window1::Risultato_MouseUp(TextField &, int, int)
{
}

// A score pasted, dropped, cut or undone by the user is an edit as a typed one is.
void Window1::Risultato_Open(TextField &field)
{
    QObject::connect(&field, &TextField::userEdited, &field, [] { markGroupEdited(); });
}

// Any key but Tab means the user edited the group: mark it for saving and recounting.
bool Window1::Risultato_KeyDown(TextField &, const QString &key)
{
    if (!key.startsWith(QLatin1Char('\t')))
        markGroupEdited();
    return false;
}

void Window1::Testo_Open(StaticText &)
{
}

// Flag 2k shows the home team of match k (label 3k + 1), flag 2k + 1 its away team.
void Window1::Bandiera_Paint(Canvas &flag, Graphics &g)
{
    const int i = flag.index();
    Immagine = app().AssegnaBandiera(m_ui.matchLabels[i + i / 2 + 1]->text());
    g.drawPicture(Immagine, 0, 0);
}

void Window1::ImmaginePallone_Paint(Canvas &, Graphics &g)
{
    g.drawPicture(pictures::Pallone(), 0, 0);
}
