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

#include <array>

namespace {

bool english()
{
    return sameText(app().AppLanguage, QStringLiteral("EN"));
}

KnockOutTexts knockOutTexts()
{
    return {app().MsgPareggioImpossibile, app().DaStabilireTxt};
}

// One knock-out stage: its name labels and score fields, the labels its results go to, and
// where the flag of each of those labels stands.
struct Stage
{
    const char *names;
    const char *scores;
    const char *results;
    std::array<QPoint, 4> resultFlags;
};

const Stage kQuarterFinals{
    results::kQuarterFinals.names,
    results::kQuarterFinals.scores,
    results::kSemiFinals.names,
    {QPoint(216, 122), QPoint(216, 141), QPoint(216, 330), QPoint(216, 349)}};
const Stage kSemiFinals{results::kSemiFinals.names,
                        results::kSemiFinals.scores,
                        results::kFinal.names,
                        {QPoint(391, 211), QPoint(391, 234)}};
const QPoint kRankingFlags[] = {QPoint(446, 391), QPoint(446, 424)};

const QColor kDrawRed(200, 0, 0);

} // namespace

void Window1::Sfondo_Open(Rectangle &box)
{
    box.setFillColor(Qt::white);
}

// Every flag canvas draws the flag of the name beside it, looked up at each paint.
static void paintFlagOf(Window1 &w, const char *names, Canvas &flag, Graphics &g)
{
    const auto *name = w.find<StaticText>(QString::fromLatin1(names), flag.index());
    w.Immagine = name ? app().AssegnaBandiera(name->text()) : QImage();
    g.drawPicture(w.Immagine, 0, 0);
}

void Window1::BandieraQuarti_Paint(Canvas &flag, Graphics &g)
{
    paintFlagOf(*this, "QuartiSquadra", flag, g);
}

void Window1::BandieraSemiFinali_Paint(Canvas &flag, Graphics &g)
{
    paintFlagOf(*this, "SemifinaleSquadra", flag, g);
}

void Window1::BandieraFinale_Paint(Canvas &flag, Graphics &g)
{
    paintFlagOf(*this, "FinaleSquadra", flag, g);
}

void Window1::BandieraClassifica_Paint(Canvas &flag, Graphics &g)
{
    paintFlagOf(*this, "ClassificaSquadra", flag, g);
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
    if (english())
        label.setText(QStringLiteral("FINAL"));
}

void Window1::StaticText3_Open(StaticText &label)
{
    if (english())
        label.setText(QStringLiteral("FINAL RANK"));
}

// The Basel matches (quarter-finals 0 and 2, semi-final 0) name the city in English; the
// rest of the label, " - Ore " included, stays as designed.
void Window1::TestoDatatabellone_Open(StaticText &label)
{
    if (!sameText(app().AppLanguage, QStringLiteral("en")))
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
static int carryResult(Window1 &w, const Stage &stage, int i)
{
    const int match = i / 2;
    const int j = 2 * match;
    const auto name = [&w, &stage](int index) {
        const auto *label = w.find<StaticText>(QString::fromLatin1(stage.names), index);
        return label ? label->text() : QString();
    };
    const auto score = [&w, &stage](int index) {
        const auto *field = w.find<TextField>(QString::fromLatin1(stage.scores), index);
        return field ? field->text() : QString();
    };
    const MatchOutcome outcome =
        knockOutOutcome(name(j), score(j), name(j + 1), score(j + 1), knockOutTexts());

    if (auto *result = w.find<StaticText>(QString::fromLatin1(stage.results), match)) {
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
    }
    const QPoint flag = stage.resultFlags[match];
    w.refreshRect(flag.x(), flag.y(), 25, 16, true);
    return match;
}

// Assigning a field its own text runs its change handler again.
static void rerun(Window1 &w, const char *scores, int index)
{
    if (auto *field = w.find<TextField>(QString::fromLatin1(scores), index))
        field->setText(field->text());
}

void Window1::RisultatoQuarti_TextChange(TextField &field)
{
    if (!markScoreChange(field))
        return;
    const int quarter = carryResult(*this, kQuarterFinals, field.index());
    rerun(*this, "RisultatoSemiFinali", quarter);
    rerun(*this, "RisultatoFinale", quarter / 2);
}

void Window1::RisultatoSemiFinali_TextChange(TextField &field)
{
    if (!markScoreChange(field))
        return;
    const int semi = carryResult(*this, kSemiFinals, field.index());
    rerun(*this, "RisultatoFinale", semi);
}

// The final ranks the two finalists and colours their names; either field decides alike.
void Window1::RisultatoFinale_TextChange(TextField &field)
{
    if (!markScoreChange(field))
        return;
    const auto finalist = [this](int i) {
        return find<StaticText>(QStringLiteral("FinaleSquadra"), i);
    };
    const auto score = [this](int i) {
        const auto *f = find<TextField>(QStringLiteral("RisultatoFinale"), i);
        return f ? f->text() : QString();
    };
    StaticText *first = finalist(0);
    StaticText *second = finalist(1);
    const FinalRanking ranking =
        finalRanking(first ? first->text() : QString(), score(0),
                     second ? second->text() : QString(), score(1), knockOutTexts());
    if (first && ranking.firstColor)
        first->setTextColor(*ranking.firstColor);
    if (second && ranking.secondColor)
        second->setTextColor(*ranking.secondColor);
    if (auto *winner = find<StaticText>(QStringLiteral("ClassificaSquadra"), 0))
        winner->setText(ranking.winner);
    if (auto *runnerUp = find<StaticText>(QStringLiteral("ClassificaSquadra"), 1))
        runnerUp->setText(ranking.runnerUp);
    for (const QPoint &flag : kRankingFlags)
        refreshRect(flag.x(), flag.y(), 25, 16, true);
}

// Quarter-finals from the stored places: 1A-2B, 1B-2A, 1C-2D, 1D-2C. Each quarter-final's
// first score is given its own text again: with the later rounds flagged that carries every
// result through to the final; otherwise the handlers only mark and fit the scores.
void Window1::AggiornaTabellone()
{
    static constexpr auto kPlaceLines = results::quarterFinalPlaceLines();
    App &a = app();
    for (int k = 0; k < results::kQuarterFinals.members(); ++k)
        if (auto *name = find<StaticText>(QString::fromLatin1(results::kQuarterFinals.names), k))
            name->setText(a.Riga[kPlaceLines[k]]);
    refreshRect(41, 74, 25, 400, true);
    if (!a.AlberoTabelloneDaAggiornare)
        a.SospendiSensibilitaTabellone = true;
    for (int k = 0; k <= 6; k += 2)
        rerun(*this, "RisultatoQuarti", k);
    if (!a.AlberoTabelloneDaAggiornare)
        a.SospendiSensibilitaTabellone = false;
}
