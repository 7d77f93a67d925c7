// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/static_text.h"
#include "platform/text_field.h"
#include "support/main_window_fixture.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

// Text of the index-th StaticText of the named set, as the window currently shows it.
QString nameIn(Window1 &w, const char *set, int index)
{
    return w.find<StaticText>(QString::fromLatin1(set), index)->text();
}

// Group places and knock-out scores as a saved file holds them: Switzerland-Croatia 2-1,
// Austria-Portugal 0-3, Romania-Spain 1-0, Greece-France 0-4; semi-finals 1-2 and 3-0;
// final 0-1.
void storeBracket(App &a)
{
    // Pairs of a.Riga index and the text written there; nothing is derived from them while
    // storing.
    const std::pair<int, const char *> lines[] = {
        {130, "Switzerland"}, {131, "Portugal"}, {135, "Austria"}, {136, "Croatia"},
        {140, "Romania"},     {141, "France"},   {145, "Greece"},  {146, "Spain"},
        {150, "2"},           {151, "1"},        {152, "0"},       {153, "3"},
        {154, "1"},           {155, "0"},        {156, "0"},       {157, "4"},
        {159, "1"},           {160, "2"},        {161, "3"},       {162, "0"},
        {164, "0"},           {165, "1"}};
    for (const auto &[line, text] : lines)
        a.Riga[line] = QString::fromLatin1(text);
}

} // namespace

// Stored scores are loaded without deriving anything; the pairing refresh with the later
// stages flagged then derives the whole bracket from them, as at the first visit after start.
class TestKnockOutRederivation : public QObject
{
    Q_OBJECT

private slots:
    // Flushes widgets queued for deferred deletion, so no window outlives its test.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void storedScoresReachTheRankingOnlyWhenFlagged()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        App &a = fixture.application();
        storeBracket(a);
        // Cleared first, so the last check proves the derivation itself set it.
        a.DatiModificati = false;
        // Raised only around the load; the refresh must not leave it set.
        a.SospendiSensibilitaTabellone = true;
        a.LeggiRisultatiTabellone();
        a.SospendiSensibilitaTabellone = false;

        // With the flag down the refresh only shows the loaded quarter-finals: Croatia stays in
        // its slot, the semi-finals stay empty and nothing counts as modified.
        a.AlberoTabelloneDaAggiornare = false;
        w.AggiornaTabellone();
        QCOMPARE(nameIn(w, "QuartiSquadra", 1), QStringLiteral("Croatia"));
        QCOMPARE(nameIn(w, "SemifinaleSquadra", 0), QString());
        QVERIFY(!a.DatiModificati);
        QVERIFY(!a.SospendiSensibilitaTabellone);

        // Flagged, the refresh plays the scores through: Switzerland beat Croatia 2-1, Portugal
        // Austria 3-0, Romania Spain 1-0, France Greece 4-0; Portugal then beat Switzerland 2-1
        // and Romania France 3-0; Romania wins the final 1-0.
        a.AlberoTabelloneDaAggiornare = true;
        w.AggiornaTabellone();
        QCOMPARE(nameIn(w, "SemifinaleSquadra", 0), QStringLiteral("Switzerland"));
        QCOMPARE(nameIn(w, "SemifinaleSquadra", 1), QStringLiteral("Portugal"));
        QCOMPARE(nameIn(w, "SemifinaleSquadra", 2), QStringLiteral("Romania"));
        QCOMPARE(nameIn(w, "SemifinaleSquadra", 3), QStringLiteral("France"));
        QCOMPARE(nameIn(w, "FinaleSquadra", 0), QStringLiteral("Portugal"));
        QCOMPARE(nameIn(w, "FinaleSquadra", 1), QStringLiteral("Romania"));
        QCOMPARE(nameIn(w, "ClassificaSquadra", 0), QStringLiteral("Romania"));
        QCOMPARE(nameIn(w, "ClassificaSquadra", 1), QStringLiteral("Portugal"));
        // The final's winner, in slot 1, is shown in red.
        QCOMPARE(w.find<StaticText>(QStringLiteral("FinaleSquadra"), 1)->textColor(),
                 QColor(220, 0, 0));
        QVERIFY(a.DatiModificati);
    }
};

VANTOR_TEST(TestKnockOutRederivation)
#include "test_knockout_rederivation.moc"
