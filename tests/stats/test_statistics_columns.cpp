// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/results_layout.h"
#include "data/statistics_columns.h"
#include "platform/popup_menu.h"
#include "platform/rectangle.h"
#include "platform/static_text.h"
#include "platform/text_field.h"
#include "stats/shown_pages.h"
#include "stats/statistics_files.h"
#include "support/main_window_fixture.h"
#include "support/test_registry.h"

#include <QAccessible>
#include <QTest>

namespace {

QString inLanguage(bool english, const char *englishText, const char *italianText)
{
    return QString::fromUtf8(english ? englishText : italianText);
}

// What a group-stage count gives the winner of a 3-1, the only match played: a different
// value wherever the counts can differ.
QString countedForTheWinner(StatisticsKey key)
{
    switch (key) {
    case StatisticsKey::Points:
    case StatisticsKey::GoalsFor:
        return QStringLiteral("3");
    case StatisticsKey::Played:
    case StatisticsKey::Won:
    case StatisticsKey::GoalsAgainst:
        return QStringLiteral("1");
    case StatisticsKey::Drawn:
    case StatisticsKey::Lost:
        return QStringLiteral("0");
    }
    return {};
}

} // namespace

// Each number column of the statistics table is what its row of the column table says: on the
// page, in the count, in the sheet that the copy and the exports write, in the HTML page and
// to a screen reader.
class TestStatisticsColumns : public QObject
{
    Q_OBJECT

private slots:
    void columnAsTheTableDescribesIt_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("column");
        // What the user reads: the page's heading and legend, the sheet's heading.
        QTest::addColumn<QString>("headingText");
        QTest::addColumn<QString>("legendText");
        QTest::addColumn<QString>("sheetHeadingText");
        const struct
        {
            const char *heading;
            const char *legend;
            const char *sheetHeading;
        } english[] = {{"Pt", "Pt = points", "Group Points"},
                       {"M", "M = matches", "Matches"},
                       {"W", "W = wins", "Wins"},
                       {"D", "D = draws", "Draws"},
                       {"L", "L = losses", "Losses"},
                       {"GF", "GF = goals for", "Goals For"},
                       {"GA", "GA =goals against", "Goals Against"}},
          italian[] = {
              {"Pt", "Pt = punti", "Punti gruppo"},     {"I", "I = incontri", "Numero Incontri"},
              {"V", "V = vittorie", "Vittorie"},        {"P", "P = pareggi", "Pareggi"},
              {"S", "S = sconfitte", "Sconfitte"},      {"RF", "RF = reti fatte", "Reti Segnate"},
              {"RS", "RS = reti subite", "Reti Subite"}};
        static_assert(std::size(english) == kStatisticsColumns);
        for (const char *language : {"EN", "IT"}) {
            const auto *texts = language == QByteArrayView("EN") ? english : italian;
            for (int c = 0; c < kStatisticsColumns; ++c)
                QTest::addRow("%s %s", language, kStatisticsColumnTable[c].set)
                    << QString::fromLatin1(language) << c << QString::fromUtf8(texts[c].heading)
                    << QString::fromUtf8(texts[c].legend)
                    << QString::fromUtf8(texts[c].sheetHeading);
        }
    }
    void columnAsTheTableDescribesIt()
    {
        QFETCH(QString, language);
        QFETCH(int, column);
        QFETCH(QString, headingText);
        QFETCH(QString, legendText);
        QFETCH(QString, sheetHeadingText);
        const StatisticsColumn &described = kStatisticsColumnTable[column];
        const bool english = language == QLatin1String("EN");
        MainWindowFixture fixture(language);
        Window1 &w = fixture.window();
        App &a = fixture.application();
        // Group A is in view: its first match's score, as typed.
        w.ui().groupScores[0]->setText(QStringLiteral("3"));
        w.ui().groupScores[1]->setText(QStringLiteral("1"));
        a.DisegnaTabellaSquadreStat();
        // The group-stage kind, whose sheet has every column; choosing it counts.
        w.ui().statisticsKind->setListIndex(0);
        QCoreApplication::processEvents();
        const QString winner = a.Riga[results::matchLine(1, 0, results::Home)];
        const int team = a.NumeroSquadra(winner);
        QVERIFY(team >= 0 && team < 16);

        // The page.
        const auto *heading = w.find<StaticText>(QString::fromLatin1(described.headingName));
        QVERIFY(heading);
        QCOMPARE(heading->left(), described.headingLeft);
        QCOMPARE(heading->text(), headingText);
        QCOMPARE(inLanguage(english, described.englishHeading, described.italianHeading),
                 headingText);
        const QString legend = legendText;
        QCOMPARE(inLanguage(english, described.englishLegend, described.italianLegend), legend);
        const auto *legendLabel = w.find<StaticText>(QStringLiteral("Legenda"), column);
        QVERIFY(legendLabel);
        QCOMPARE(legendLabel->text(), legend);
        QCOMPARE(QRect(legendLabel->left(), legendLabel->top(), legendLabel->width(),
                       legendLabel->height()),
                 QRect(described.legendLeft, described.legendTop, described.legendWidth,
                       described.legendHeight));
        const auto *chip = w.find<Rectangle>(QStringLiteral("ColoreLegenda"), column);
        QVERIFY(chip);
        QCOMPARE(chip->top(), described.chipTop);
        QCOMPARE(chip->fillColor(), QColor(QRgb(described.chipFill)));
        for (int r = 0; r < 16; ++r) {
            const auto *cell = w.find<StaticText>(QString::fromLatin1(described.set), r);
            QVERIFY(cell);
            QCOMPARE(cell->left(), described.left);
            QCOMPARE(cell->top(), 116 + 20 * r);
        }

        // The count.
        const QString counted = countedForTheWinner(described.key);
        const auto *cell = w.find<StaticText>(QString::fromLatin1(described.set), team);
        QCOMPARE(cell->text(), counted);

        // The sheet of the copy and the exports, and the HTML page.
        const StatisticsSheet sheet = shownStatisticsSheet(w.ui());
        const QString sheetHeading = sheetHeadingText;
        QCOMPARE(inLanguage(english, described.englishSheetHeading, described.italianSheetHeading),
                 sheetHeading);
        QCOMPARE(sheet.headings.value(1 + column), sheetHeading);
        QCOMPARE(sheet.rows.at(std::size_t(team)).value(1 + column), counted);
        const QByteArray page = statisticsHtmlPage(sheet, language, a.AppName, a.AppVersion);
        QVERIFY(page.contains("<TD align='center' width='" + QByteArray(described.htmlWidth) +
                              "'><span class='tableheader'>" + sheetHeading.toLatin1() +
                              "</SPAN>"));

        // A screen reader: the team, the legend's word for the column, the value.
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(cell->widget());
        QVERIFY(reader);
        const QString word = legend.mid(legend.indexOf(QLatin1Char('=')) + 1).trimmed();
        QCOMPARE(reader->text(QAccessible::Name), winner + ", " + word + ": " + counted);
        QCOMPARE(reader->text(QAccessible::Description), legend);
    }
};

VANTOR_TEST(TestStatisticsColumns)
#include "test_statistics_columns.moc"
