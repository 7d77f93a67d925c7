// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/lines_controls.h"
#include "support/test_registry.h"

#include <QTest>

class TestLinesControls : public QObject
{
    Q_OBJECT

private slots:
    // scoreText turns what was typed in a score field into the stored text. An empty field stays
    // empty. Anything else is read as a number and written back without leading zeros or sign:
    // "-2" gives "2", a trailing point is cut, and text with no number gives "0".
    void scoreText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::newRow("not played") << ""
                                    << "";
        QTest::newRow("one digit") << "3"
                                   << "3";
        QTest::newRow("leading zero") << "07"
                                      << "7";
        QTest::newRow("negative") << "-2"
                                  << "2";
        QTest::newRow("trailing point") << "1."
                                        << "1";
        QTest::newRow("no number") << "a"
                                   << "0";
        QTest::newRow("blank") << " "
                               << "0";
        QTest::newRow("two digits") << "12"
                                    << "12";
    }
    // The :: prefix calls the free function, because the slot of the same name hides it inside the
    // class.
    void scoreText()
    {
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QCOMPARE(::scoreText(field), stored);
    }

    // A field that still shows its stored line keeps that line as it stood, whatever the
    // count makes of it; a changed field stores its score text.
    void storedScore_data()
    {
        // Columns are the field text, the line as stored before, and the expected result. When the
        // field still equals the line, the line is kept exactly as it was, even where scoreText
        // would rewrite it: too long to count, not digits, or with a leading zero.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("stored");
        QTest::newRow("above the countable, as stored") << "12345678901"
                                                        << "12345678901"
                                                        << "12345678901";
        QTest::newRow("just above the countable, as stored") << "10000001"
                                                             << "10000001"
                                                             << "10000001";
        QTest::newRow("not digits, as stored") << "2-1"
                                               << "2-1"
                                               << "2-1";
        QTest::newRow("leading zero, as stored") << "07"
                                                 << "07"
                                                 << "07";
        // Once the field differs from the line, scoreText decides. "5" over a stored text gives
        // "5", letters give "0", an emptied field clears the line, and "07" typed over an empty
        // line becomes "7".
        QTest::newRow("typed over a stored text") << "5"
                                                  << "12345678901"
                                                  << "5";
        QTest::newRow("typed letters") << "a"
                                       << "3"
                                       << "0";
        QTest::newRow("emptied") << ""
                                 << "2-1"
                                 << "";
        QTest::newRow("typed with a leading zero") << "07"
                                                   << ""
                                                   << "7";
    }
    void storedScore()
    {
        QFETCH(QString, field);
        QFETCH(QString, line);
        QFETCH(QString, stored);
        // The free function is called through ::, as in scoreText(), because the slot's own name
        // hides it.
        QCOMPARE(::storedScore(field, line), stored);
    }

    // placeRow looks up a stored place in a list whose row 0 is the undetermined text. Letter case
    // is ignored, the first of two equal rows wins, and an unknown or empty place gives 0, not the
    // last row.
    void placeRow_data()
    {
        const QStringList rows{"(not fixed)", "Spain", "Russia", "Greece", "Sweden"};
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("row");
        QTest::newRow("undetermined") << rows << "(not fixed)" << 0;
        QTest::newRow("a team") << rows << "Greece" << 3;
        QTest::newRow("last team") << rows << "Sweden" << 4;
        QTest::newRow("other letter case") << rows << "RUSSIA" << 2;
        QTest::newRow("no such team: undetermined, not the last row") << rows << "Italy" << 0;
        QTest::newRow("empty place") << rows << "" << 0;
        QTest::newRow("a team twice: the first")
            << QStringList{"(not fixed)", "Spain", "Spain", "Greece", "Sweden"} << "Spain" << 1;
        // An empty team line still matches an empty place, so the row found is 2, not the fallback
        // 0.
        QTest::newRow("empty team line matches an empty place")
            << QStringList{"(not fixed)", "Spain", "", "Greece", "Sweden"} << "" << 2;
    }
    void placeRow()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, stored);
        QFETCH(int, row);
        QCOMPARE(::placeRow(rows, stored), row);
    }
};

VANTOR_TEST(TestLinesControls)
#include "test_lines_controls.moc"
