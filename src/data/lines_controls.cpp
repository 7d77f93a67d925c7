// Between the database lines and the main window: a group's matches, scores and places, and
// the knock-out scores. The fields and pop-ups on screen are the working copy of their lines.
#include "lines_controls.h"

#include "app/app.h"
#include "mainwindow/window1.h"
#include "platform/canvas.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/text.h"
#include "platform/text_field.h"
#include "settings_line.h"

#include <cmath>

namespace {

// Group g (1 to 4): the first of the five lines of match k (kick-off, home, away, home
// goals, away goals), and the line of place p + 1.
int matchLine(int g, int k)
{
    return 31 * g - 26 + 5 * k;
}

int placeLine(int g, int p)
{
    return 5 * g + 125 + p;
}

bool validGroup(int g)
{
    return g >= 1 && g <= 4;
}

// The knock-out score fields in line order: quarter-finals from 150, semi-finals from 159,
// the final from 164.
struct KnockOutStage
{
    const char *fields;
    int count;
    int firstLine;
};
constexpr KnockOutStage kStages[] = {
    {"RisultatoQuarti", 8, 150},
    {"RisultatoSemiFinali", 4, 159},
    {"RisultatoFinale", 2, 164},
};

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
    Window1 *w = Window1::existing();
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
                field->setText(Riga[line + 3 + j]);
        }
    }

    DisabilitaSensibilitaMenuQualifiche = true;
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
        if (!menu)
            continue;
        for (const QString &row : rows)
            menu->addRow(row);
    }
    for (int p = 0; p <= 3; ++p) {
        if (places[p])
            places[p]->setListIndex(placeRow(rows, Riga[placeLine(g, p)]));
    }
    DisabilitaSensibilitaMenuQualifiche = false;
}

void App::AggiornaDatiGruppo(int g)
{
    Window1 *w = Window1::existing();
    if (!w || !validGroup(g))
        return;
    for (int k = 0; k <= 5; ++k) {
        const int line = matchLine(g, k);
        for (int j = 0; j <= 1; ++j) {
            if (auto *field = w->find<TextField>(QStringLiteral("Risultato"), 2 * k + j))
                Riga[line + 3 + j] = scoreText(field->text());
        }
    }
    for (int p = 0; p <= 3; ++p) {
        if (auto *menu = w->find<PopupMenu>(QStringLiteral("MenuClassifica"), p))
            Riga[placeLine(g, p)] = menu->text();
    }
}

void App::DisegnaBandiereGruppo()
{
    Window1 *w = Window1::existing();
    if (!w)
        return;
    for (int i = 0; i <= 11; ++i) {
        if (Control *flag = w->find(QStringLiteral("Bandiera"), i))
            flag->setVisible(true);
    }
}

void App::LeggiRisultatiTabellone()
{
    Window1 *w = Window1::existing();
    if (!w)
        return;
    for (const KnockOutStage &stage : kStages) {
        for (int i = 0; i < stage.count; ++i) {
            if (auto *field = w->find<TextField>(QLatin1String(stage.fields), i))
                field->setText(Riga[stage.firstLine + i]);
        }
    }
}

void App::AggiornaRisultatiTabellone()
{
    Window1 *w = Window1::existing();
    if (!w)
        return;
    for (const KnockOutStage &stage : kStages) {
        for (int i = 0; i < stage.count; ++i) {
            if (auto *field = w->find<TextField>(QLatin1String(stage.fields), i))
                Riga[stage.firstLine + i] = scoreText(field->text());
        }
    }
}
