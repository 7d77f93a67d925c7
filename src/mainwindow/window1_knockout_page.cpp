// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The knock-out page's handlers: white match boxes, English captions and city names, flag,
// bracket and trophy painting, the score fields, the pairing refresh and the carrying of
// each winner through to the final ranking.
#include "window1.h"

#include "app/app.h"
#include "data/pictures.h"
#include "data/results_layout.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/rectangle.h"
#include "platform/static_text.h"
#include "platform/text.h"
#include "platform/text_field.h"
#include "tournament/knockout_result.h"

#include <QColor>
#include <QPoint>
#include <QScopedValueRollback>

#include <array>

namespace {

KnockOutTexts knockOutTexts()
{
    return {app().MsgPareggioImpossibile, app().DaStabilireTxt};
}

// The stages as Window1Controls::stages holds them.
enum StageIndex { Quarters = 0, Semis = 1, Final = 2 };

// Where the flags of the labels that a stage's winners go to stand: the semi-finals', the
// final's, the ranking's.
const std::array<QPoint, 4> kResultFlags[] = {
    {QPoint(216, 122), QPoint(216, 141), QPoint(216, 330), QPoint(216, 349)},
    {QPoint(391, 211), QPoint(391, 234)},
    {QPoint(446, 391), QPoint(446, 424)}};

const QColor kDrawRed(200, 0, 0);

} // namespace

void Window1::Sfondo_Open(Rectangle &box)
{
    box.setFillColor(Qt::white);
}

// Every flag canvas draws the flag of the name beside it, looked up at each paint.
static void paintFlagOf(Window1 &w, const StaticText *name, Graphics &g)
{
    w.Immagine = app().AssegnaBandiera(name->text());
    g.drawPicture(w.Immagine, 0, 0);
}

void Window1::BandieraQuarti_Paint(Canvas &flag, Graphics &g)
{
    paintFlagOf(*this, m_ui.stages[Quarters].names[flag.index()], g);
}

void Window1::BandieraSemiFinali_Paint(Canvas &flag, Graphics &g)
{
    paintFlagOf(*this, m_ui.stages[Semis].names[flag.index()], g);
}

void Window1::BandieraFinale_Paint(Canvas &flag, Graphics &g)
{
    paintFlagOf(*this, m_ui.stages[Final].names[flag.index()], g);
}

void Window1::BandieraClassifica_Paint(Canvas &flag, Graphics &g)
{
    paintFlagOf(*this, m_ui.ranking[flag.index()], g);
}

// The pictures are also the canvases' backdrops; each paint draws them once more.
void Window1::Canvas2_Paint(Canvas &, Graphics &g)
{
    g.drawPicture(pictures::LineeQuartiSemiFinali(), 0, 0);
}

void Window1::Canvas3_Paint(Canvas &, Graphics &g)
{
    g.drawPicture(pictures::LineeSemiFinaliFinale(), 0, 0);
}

void Window1::Canvas4_Paint(Canvas &, Graphics &g)
{
    g.drawPicture(pictures::Gralvetto(), 0, 0);
}

void Window1::StaticText8_Open(StaticText &label)
{
    if (app().inEnglish())
        label.setText(QStringLiteral("FINAL"));
}

void Window1::StaticText3_Open(StaticText &label)
{
    if (app().inEnglish())
        label.setText(QStringLiteral("FINAL RANK"));
}

// The Basel matches (quarter-finals 0 and 2, semi-final 0) name the city in English; the
// rest of the label, " - Ore " included, stays as designed.
void Window1::TestoDatatabellone_Open(StaticText &label)
{
    if (!app().inEnglish())
        return;
    if (label.index() != 0 && label.index() != 2 && label.index() != 4)
        return;
    QString text = label.text();
    const qsizetype at = findText(text, QStringLiteral("Basilea"));
    if (at >= 0) {
        text.replace(at, 7, QStringLiteral("Basel"));
        label.setText(text);
    }
}

void Window1::QuartiSquadra_Open(StaticText &)
{
}

void Window1::SemifinaleSquadra_Open(StaticText &)
{
}

void Window1::FinaleSquadra_Open(StaticText &)
{
}

void Window1::ClassificaSquadra_Open(StaticText &)
{
}

void Window1::RisultatoQuarti_Open(TextField &)
{
}

void Window1::RisultatoSemiFinali_Open(TextField &)
{
}

void Window1::RisultatoFinale_Open(TextField &)
{
}

// Entering a score field selects its score, so the next key replaces it.
void Window1::RisultatoQuarti_GotFocus(TextField &field)
{
    field.selectAll();
}

void Window1::RisultatoSemiFinali_GotFocus(TextField &field)
{
    field.selectAll();
}

void Window1::RisultatoFinale_GotFocus(TextField &field)
{
    field.selectAll();
}

bool Window1::RisultatoQuarti_MouseDown(TextField &, int, int)
{
    return false;
}

bool Window1::RisultatoSemiFinali_MouseDown(TextField &, int, int)
{
    return false;
}

bool Window1::RisultatoFinale_MouseDown(TextField &, int, int)
{
    return false;
}

void Window1::RisultatoQuarti_MouseUp(TextField &, int, int)
{
}

void Window1::RisultatoSemiFinali_MouseUp(TextField &, int, int)
{
}

void Window1::RisultatoFinale_MouseUp(TextField &, int, int)
{
}

// What every score change does first: mark, and fit the text. True when the change is to be
// carried on, that is when no stored scores are being loaded.
static bool markScoreChange(TextField &field)
{
    App &a = app();
    a.DatiTabelloneModificati = true;
    a.StatisticheDaAggiornare = true;
    field.setTextSize(field.text().size() > 1 ? 10 : 12);
    if (a.SospendiSensibilitaTabellone)
        return false;
    a.DatiModificati = true;
    return true;
}

// Puts the result of the stage's match that holds score field i into the next stage's label
// and redraws that label's flag; returns the match's number within its stage.
static int carryResult(Window1 &w, StageIndex s, int i)
{
    const Window1Controls::Stage &stage = w.ui().stages[s];
    const int match = i / 2;
    const int j = 2 * match;
    const MatchOutcome outcome =
        knockOutOutcome(stage.names[j]->text(), stage.scores[j]->text(), stage.names[j + 1]->text(),
                        stage.scores[j + 1]->text(), knockOutTexts());

    StaticText *result = w.ui().stages[s + 1].names[match];
    switch (outcome.kind) {
    case MatchOutcome::Kind::Unplayed:
        break;
    case MatchOutcome::Kind::Level:
        result->setTextSize(9);
        result->setTextColor(kDrawRed);
        break;
    case MatchOutcome::Kind::Decided:
        result->setTextSize(11);
        result->setTextColor(Qt::black);
        break;
    }
    result->setText(outcome.advancing);
    const QPoint flag = kResultFlags[s][match];
    w.refreshRect(flag.x(), flag.y(), 25, 16, true);
    return match;
}

// Assigning a field its own text runs its change handler again.
static void rerun(Window1 &w, StageIndex s, int index)
{
    TextField *field = w.ui().stages[s].scores[index];
    field->setText(field->text());
}

void Window1::RisultatoQuarti_TextChange(TextField &field)
{
    if (!markScoreChange(field))
        return;
    // The semi-final's handler carries the change on to the final.
    const int quarter = carryResult(*this, Quarters, field.index());
    rerun(*this, Semis, quarter);
}

void Window1::RisultatoSemiFinali_TextChange(TextField &field)
{
    if (!markScoreChange(field))
        return;
    const int semi = carryResult(*this, Semis, field.index());
    rerun(*this, Final, semi);
}

// The final ranks the two finalists and colours their names; either field decides alike.
void Window1::RisultatoFinale_TextChange(TextField &field)
{
    if (!markScoreChange(field))
        return;
    const Window1Controls::Stage &final = m_ui.stages[Final];
    StaticText *first = final.names[0];
    StaticText *second = final.names[1];
    const FinalRanking ranking =
        finalRanking(first->text(), final.scores[0]->text(), second->text(),
                     final.scores[1]->text(), knockOutTexts());
    if (ranking.firstColor)
        first->setTextColor(*ranking.firstColor);
    if (ranking.secondColor)
        second->setTextColor(*ranking.secondColor);
    m_ui.ranking[0]->setText(ranking.winner);
    m_ui.ranking[1]->setText(ranking.runnerUp);
    for (int i = 0; i < 2; ++i)
        refreshRect(kResultFlags[Final][i].x(), kResultFlags[Final][i].y(), 25, 16, true);
}

// Quarter-finals from the stored places: 1A-2B, 1B-2A, 1C-2D, 1D-2C. Each quarter-final's
// first score is given its own text again: with the later rounds flagged that carries every
// result through to the final; otherwise the handlers only mark and fit the scores.
void Window1::AggiornaTabellone()
{
    static constexpr auto kPlaceLines = results::quarterFinalPlaceLines();
    App &a = app();
    for (int k = 0; k < results::kQuarterFinals.members(); ++k)
        m_ui.stages[Quarters].names[k]->setText(a.Riga[kPlaceLines[k]]);
    refreshRect(41, 74, 25, 400, true);
    // Unless the later rounds are flagged, the reruns only mark and fit the scores.
    const QScopedValueRollback hold(a.SospendiSensibilitaTabellone,
                                    a.SospendiSensibilitaTabellone ||
                                        !a.AlberoTabelloneDaAggiornare);
    for (int k = 0; k <= 6; k += 2)
        rerun(*this, Quarters, k);
}
