// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/test_registry.h"
#include "tournament/knockout_result.h"

#include <QTest>

namespace {

// The draw marker and the label of an unknown side, passed to both functions; the rows below
// expect these exact strings back as names, or treat them as sides that cannot go through.
const KnockOutTexts kTexts{QStringLiteral("draws ?!!!"), QStringLiteral("(not fixed)")};

} // namespace

class TestKnockOutResult : public QObject
{
    Q_OBJECT

private slots:
    // Rows pair two sides and their scores, as the fields hold them, with the outcome kind and the
    // name that goes through.
    void outcome_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstScore");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondScore");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("advancing");
        // The kinds go in as plain ints, so the column and QCOMPARE deal with numbers, not with
        // the enum.
        const int unplayed = int(MatchOutcome::Kind::Unplayed);
        const int level = int(MatchOutcome::Kind::Level);
        const int decided = int(MatchOutcome::Kind::Decided);
        // A single empty score leaves the match unplayed, even when the other is filled in, and
        // nobody goes through.
        QTest::newRow("one score empty") << "Spain"
                                         << "2"
                                         << "Italy"
                                         << "" << unplayed << "";
        QTest::newRow("first wins") << "Spain"
                                    << "2"
                                    << "Italy"
                                    << "1" << decided << "Spain";
        // Scores compare as numbers: as text "10" would sort before "2".
        QTest::newRow("ten beats two, by number") << "Spain"
                                                  << "2"
                                                  << "Italy"
                                                  << "10" << decided << "Italy";
        QTest::newRow("level") << "Spain"
                               << "1"
                               << "Italy"
                               << "1" << level << "draws ?!!!";
        // A score that is not a number counts as nought, so "a" ties with 0 and loses to 1, as the
        // next row shows.
        QTest::newRow("letter against nought is level") << "Spain"
                                                        << "a"
                                                        << "Italy"
                                                        << "0" << level << "draws ?!!!";
        QTest::newRow("letter against one loses") << "Spain"
                                                  << "a"
                                                  << "Italy"
                                                  << "1" << decided << "Italy";
        // A tie names the draw marker whatever the sides are, an unknown one included.
        QTest::newRow("level with an unknown side") << "(not fixed)"
                                                    << "1"
                                                    << "Italy"
                                                    << "1" << level << "draws ?!!!";
        // In this and the next two rows the match is decided, yet nobody goes through, because one
        // side is unknown, empty or the draw marker itself; the kind stays Decided.
        QTest::newRow("winner against an unknown side") << "Spain"
                                                        << "3"
                                                        << "(not fixed)"
                                                        << "0" << decided << "";
        QTest::newRow("winner against an empty side") << ""
                                                      << "0"
                                                      << "Italy"
                                                      << "3" << decided << "";
        // Here the draw marker side has the higher score; winning does not let it through either.
        QTest::newRow("winner against the draw marker") << "draws ?!!!"
                                                        << "2"
                                                        << "Italy"
                                                        << "1" << decided << "";
    }
    void outcome()
    {
        QFETCH(QString, first);
        QFETCH(QString, firstScore);
        QFETCH(QString, second);
        QFETCH(QString, secondScore);
        QFETCH(int, kind);
        QFETCH(QString, advancing);
        const MatchOutcome result = knockOutOutcome(first, firstScore, second, secondScore, kTexts);
        QCOMPARE(int(result.kind), kind);
        QCOMPARE(result.advancing, advancing);
    }

    // Rows of a final: its two sides and scores, the winner and runner-up names, and the colours
    // the two sides should be painted in, as #rrggbb.
    void ranking_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstScore");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondScore");
        QTest::addColumn<QString>("winner");
        QTest::addColumn<QString>("runnerUp");
        QTest::addColumn<QString>("firstColor"); // "" when it stays
        QTest::addColumn<QString>("secondColor");
        // The winner is painted red and the loser black, whichever side wins, as the next row
        // shows mirrored.
        QTest::newRow("first wins") << "Spain"
                                    << "1"
                                    << "Germany"
                                    << "0"
                                    << "Spain"
                                    << "Germany"
                                    << "#dc0000"
                                    << "#000000";
        QTest::newRow("second wins") << "Spain"
                                     << "0"
                                     << "Germany"
                                     << "2"
                                     << "Germany"
                                     << "Spain"
                                     << "#000000"
                                     << "#dc0000";
        // A level final names the draw marker for both places and greys both sides.
        QTest::newRow("level final") << "Spain"
                                     << "1"
                                     << "Germany"
                                     << "1"
                                     << "draws ?!!!"
                                     << "draws ?!!!"
                                     << "#a0a0a0"
                                     << "#a0a0a0";
        // With one score erased no ranking is made and both colours are left as they were.
        QTest::newRow("score erased keeps colours") << "Spain"
                                                    << "1"
                                                    << "Germany"
                                                    << ""
                                                    << ""
                                                    << ""
                                                    << ""
                                                    << "";
        // Two undecided finalists still get red on both sides, but no winner or runner-up is
        // named, whatever the scores.
        QTest::newRow("both finalists undecided") << "draws ?!!!"
                                                  << "1"
                                                  << "draws ?!!!"
                                                  << "0"
                                                  << ""
                                                  << ""
                                                  << "#dc0000"
                                                  << "#dc0000";
        // One undecided finalist blanks both places; the undecided side keeps its colour and the
        // known side turns black, whether it scored more or less, as this row and the next show.
        QTest::newRow("first finalist undecided") << "draws ?!!!"
                                                  << "3"
                                                  << "Germany"
                                                  << "0"
                                                  << ""
                                                  << ""
                                                  << ""
                                                  << "#000000";
        QTest::newRow("second finalist undecided") << "Spain"
                                                   << "3"
                                                   << "draws ?!!!"
                                                   << "0"
                                                   << ""
                                                   << ""
                                                   << "#000000"
                                                   << "";
        // An empty name is ranked like any team: it wins 2-1, is named winner as an empty string,
        // and is painted red.
        QTest::newRow("an empty finalist takes part") << ""
                                                      << "2"
                                                      << "Germany"
                                                      << "1"
                                                      << ""
                                                      << "Germany"
                                                      << "#dc0000"
                                                      << "#000000";
    }
    void ranking()
    {
        QFETCH(QString, first);
        QFETCH(QString, firstScore);
        QFETCH(QString, second);
        QFETCH(QString, secondScore);
        QFETCH(QString, winner);
        QFETCH(QString, runnerUp);
        QFETCH(QString, firstColor);
        QFETCH(QString, secondColor);
        const FinalRanking r = finalRanking(first, firstScore, second, secondScore, kTexts);
        QCOMPARE(r.winner, winner);
        QCOMPARE(r.runnerUp, runnerUp);
        // An absent colour becomes an empty string and a present one its lower-case #rrggbb name,
        // so both compare against the column text.
        QCOMPARE(r.firstColor ? r.firstColor->name() : QString(), firstColor);
        QCOMPARE(r.secondColor ? r.secondColor->name() : QString(), secondColor);
    }
};

// Either builds its own test executable or joins the folder's shared runner, depending on
// VANTOR_GUILESS_TEST.
VANTOR_TEST(TestKnockOutResult)
#include "test_knockout_result.moc"
