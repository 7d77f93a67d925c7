// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Between the database lines and the main window: a group's matches, scores and places, and
// the knock-out scores. The fields and pop-ups on screen are the working copy of their lines.
#include "lines_controls.h"

#include "app/app.h"
#include "leading_number.h"
#include "platform/canvas.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/text.h"
#include "platform/text_field.h"
#include "results_layout.h"
#include "settings_line.h"
#include "window1_controls.h"

#include <QScopedValueRollback>

#include <cmath>

namespace {

using namespace results;

// Each knock-out score field of the main window, with the line that stores it.
template <class F> void forEachKnockOutScore(F &&visit)
{
    const Window1Controls *ui = app().mainControls();
    if (!ui)
        return;
    for (std::size_t s = 0; s < ui->stages.size(); ++s) {
        for (int i = 0; i < kKnockOutStages[s].members(); ++i)
            visit(*ui->stages[s].scores[std::size_t(i)], kKnockOutStages[s].firstScoreLine + i);
    }
}

} // namespace

QString scoreText(const QString &field)
{
    if (field.isEmpty())
        return {};
    return decimalText(std::abs(countableNumber(field)));
}

QString storedScore(const QString &field, const QString &line)
{
    return field == line ? line : scoreText(field);
}

int placeRow(const QStringList &rows, const QString &storedPlace)
{
    for (int row = 0; row < rows.size(); ++row) {
        if (sameText(rows.at(row), storedPlace))
            return row;
    }
    return 0;
}

void App::LeggiDatiGruppo(int g)
{
    const Window1Controls *ui = mainControls();
    if (!ui || !validGroup(g))
        return;
    for (int k = 0; k <= 5; ++k) {
        const int line = matchLine(g, k);
        for (int j = 0; j <= 2; ++j)
            ui->matchLabels[3 * k + j]->setText(Riga[line + j]);
        for (int j = 0; j <= 1; ++j)
            ui->groupScores[2 * k + j]->setText(Riga[line + HomeGoals + j]);
    }

    const QScopedValueRollback hold(DisabilitaSensibilitaMenuQualifiche, true);
    const std::array<PopupMenu *, 4> &places = ui->places;
    for (PopupMenu *menu : places)
        menu->deleteAllRows();
    // The group's four teams are those of its first two matches, as the labels show them.
    const QStringList rows{DaStabilireTxt, ui->matchLabels[1]->text(), ui->matchLabels[2]->text(),
                           ui->matchLabels[4]->text(), ui->matchLabels[5]->text()};
    for (PopupMenu *menu : places)
        menu->addRows(rows);
    for (int p = 0; p <= 3; ++p)
        places[p]->setListIndex(placeRow(rows, Riga[placeLine(g, p)]));
}

void App::AggiornaDatiGruppo(int g)
{
    const Window1Controls *ui = mainControls();
    if (!ui || !validGroup(g))
        return;
    for (int k = 0; k <= 5; ++k) {
        const int line = matchLine(g, k);
        for (int j = 0; j <= 1; ++j)
            Riga[line + HomeGoals + j] =
                storedScore(ui->groupScores[2 * k + j]->text(), Riga[line + HomeGoals + j]);
    }
    for (int p = 0; p <= 3; ++p)
        Riga[placeLine(g, p)] = ui->places[p]->text();
}

void App::DisegnaBandiereGruppo()
{
    const Window1Controls *ui = mainControls();
    if (!ui)
        return;
    for (Canvas *flag : ui->groupFlags)
        flag->setVisible(true);
}

void App::LeggiRisultatiTabellone()
{
    forEachKnockOutScore([this](TextField &field, int line) { field.setText(Riga[line]); });
}

void App::AggiornaRisultatiTabellone()
{
    forEachKnockOutScore(
        [this](TextField &field, int line) { Riga[line] = storedScore(field.text(), Riga[line]); });
}
