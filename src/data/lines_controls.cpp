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
#include "platform/window.h"
#include "results_layout.h"
#include "settings_line.h"

#include <QScopedValueRollback>

#include <cmath>

namespace {

using namespace results;

// Each knock-out score field of the main window, with the line that stores it.
template <class F> void forEachKnockOutScore(F &&visit)
{
    Window *w = app().mainWindow();
    if (!w)
        return;
    for (const KnockOutStage &stage : kKnockOutStages) {
        for (int i = 0; i < stage.members(); ++i) {
            if (auto *field = w->find<TextField>(QLatin1String(stage.scores), i))
                visit(*field, stage.firstScoreLine + i);
        }
    }
}

QString textOf(const StaticText *label)
{
    return label ? label->text() : QString();
}

} // namespace

QString scoreText(const QString &field)
{
    if (field.isEmpty())
        return {};
    return decimalText(std::abs(countableNumber(field)));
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
    Window *w = mainWindow();
    if (!w || !validGroup(g))
        return;
    const QString label = QStringLiteral("Testo");
    const QString score = QStringLiteral("Risultato");
    for (int k = 0; k <= 5; ++k) {
        const int line = matchLine(g, k);
        for (int j = 0; j <= 2; ++j) {
            if (auto *text = w->find<StaticText>(label, 3 * k + j))
                text->setText(Riga[line + j]);
        }
        for (int j = 0; j <= 1; ++j) {
            if (auto *field = w->find<TextField>(score, 2 * k + j))
                field->setText(Riga[line + HomeGoals + j]);
        }
    }

    const QScopedValueRollback hold(DisabilitaSensibilitaMenuQualifiche, true);
    std::array<PopupMenu *, 4> places{};
    for (int p = 0; p <= 3; ++p) {
        places[p] = w->find<PopupMenu>(QStringLiteral("MenuClassifica"), p);
        if (places[p])
            places[p]->deleteAllRows();
    }
    // The group's four teams are those of its first two matches, as the labels show them.
    const QStringList rows{DaStabilireTxt, textOf(w->find<StaticText>(label, 1)),
                           textOf(w->find<StaticText>(label, 2)),
                           textOf(w->find<StaticText>(label, 4)),
                           textOf(w->find<StaticText>(label, 5))};
    for (PopupMenu *menu : places) {
        if (menu)
            menu->addRows(rows);
    }
    for (int p = 0; p <= 3; ++p) {
        if (places[p])
            places[p]->setListIndex(placeRow(rows, Riga[placeLine(g, p)]));
    }
}

void App::AggiornaDatiGruppo(int g)
{
    Window *w = mainWindow();
    if (!w || !validGroup(g))
        return;
    for (int k = 0; k <= 5; ++k) {
        const int line = matchLine(g, k);
        for (int j = 0; j <= 1; ++j) {
            if (auto *field = w->find<TextField>(QStringLiteral("Risultato"), 2 * k + j))
                Riga[line + HomeGoals + j] = scoreText(field->text());
        }
    }
    for (int p = 0; p <= 3; ++p) {
        if (auto *menu = w->find<PopupMenu>(QStringLiteral("MenuClassifica"), p))
            Riga[placeLine(g, p)] = menu->text();
    }
}

void App::DisegnaBandiereGruppo()
{
    Window *w = mainWindow();
    if (!w)
        return;
    for (int i = 0; i <= 11; ++i) {
        if (Control *flag = w->find(QStringLiteral("Bandiera"), i))
            flag->setVisible(true);
    }
}

void App::LeggiRisultatiTabellone()
{
    forEachKnockOutScore([this](TextField &field, int line) { field.setText(Riga[line]); });
}

void App::AggiornaRisultatiTabellone()
{
    forEachKnockOutScore(
        [this](TextField &field, int line) { Riga[line] = scoreText(field.text()); });
}
