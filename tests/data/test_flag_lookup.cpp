// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "data/pictures.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

// Zero means AssegnaBandiera gave a null image. flagOf returns -1 instead when a non-null image
// matches none of the scanned pictures, so QCOMPARE output tells "no flag" apart from "an unknown
// image".
constexpr int kNoPicture = 0;

// Turns a PictureId into an int, so it can sit in an int test-data column and compare with
// flagOf's result.
int id(PictureId picture)
{
    return static_cast<int>(picture);
}

// The flag of a name in a build of the given language, as a picture identifier (0 for none).
int flagOf(const QString &language, const QString &name)
{
    // A fresh App is built and opened for every lookup, so no state set by one row reaches the
    // next. Event_Open runs before the lookup, as the other tests here also do.
    App a(language);
    a.Event_Open();
    // The flag is matched back to an id through QImage::cacheKey. The key is equal only for images
    // that share the same data, so a match needs AssegnaBandiera to hand out the very image that
    // pictures::picture returns for that id.
    const QImage flag = a.AssegnaBandiera(name);
    if (flag.isNull())
        return kNoPicture;
    // Scans picture ids 169 through 241 in order and returns the first whose cacheKey equals the
    // flag's.
    for (int candidate = 169; candidate <= 241; ++candidate)
        if (pictures::picture(candidate).cacheKey() == flag.cacheKey())
            return candidate;
    return -1;
}

} // namespace

class TestFlagLookup : public QObject
{
    Q_OBJECT

private slots:
    // One row per team, with its Italian name, its English name and the expected picture. The
    // English name is the row tag, so English names must stay unique in this table.
    void everyTeamInBothLanguages_data()
    {
        QTest::addColumn<QString>("italian");
        QTest::addColumn<QString>("english");
        QTest::addColumn<int>("picture");
        const struct
        {
            const char *italian, *english;
            PictureId picture;
        } teams[] = {
            {"Argentina", "Argentina", PictureId::Argentina},
            {"Belgio", "Belgium", PictureId::Belgium},
            {"Brasile", "Brazil", PictureId::Brazil},
            {"Camerun", "Cameroon", PictureId::Cameroon},
            {"Cina", "China", PictureId::China},
            {"Costa Rica", "Costa Rica", PictureId::CostaRica},
            {"Croazia", "Croatia", PictureId::Croatia},
            {"Danimarca", "Denmark", PictureId::Denmark},
            {"Ecuador", "Ecuador", PictureId::Ecuador},
            {"Inghilterra", "England", PictureId::England},
            {"Francia", "France", PictureId::France},
            {"Germania", "Germany", PictureId::Germany},
            {"Irlanda", "Rep. of Ireland", PictureId::Ireland},
            {"Italia", "Italy", PictureId::Italy},
            {"Giappone", "Japan", PictureId::Japan},
            {"Corea del Sud", "Korea Republic", PictureId::SouthKorea},
            {"Messico", "Mexico", PictureId::Mexico},
            {"Nigeria", "Nigeria", PictureId::Nigeria},
            {"Paraguay", "Paraguay", PictureId::Paraguay},
            {"Polonia", "Poland", PictureId::Poland},
            {"Portogallo", "Portugal", PictureId::Portugal},
            {"Russia", "Russia", PictureId::Russia},
            {"Arabia Saudita", "Saudi Arabia", PictureId::SaudiArabia},
            {"Senegal", "Senegal", PictureId::Senegal},
            {"Slovenia", "Slovenia", PictureId::Slovenia},
            {"Sudafrica", "South Africa", PictureId::SouthAfrica},
            {"Spagna", "Spain", PictureId::Spain},
            {"Svezia", "Sweden", PictureId::Sweden},
            {"Tunisia", "Tunisia", PictureId::Tunisia},
            {"Turchia", "Turkey", PictureId::Turkey},
            {"Uruguay", "Uruguay", PictureId::Uruguay},
            {"USA", "USA", PictureId::UnitedStates},
            {"Trinidad Tobago", "Trinidad Tobago", PictureId::Trinidadtobago},
            {"Costa d'Avorio", "Cote d'Ivoire", PictureId::CotedIvoire},
            {"Olanda", "Netherlands", PictureId::Netherlands},
            {"Serbia Montenegro", "Serbia Montenegro", PictureId::SerbiaMontenegro},
            {"Iran", "Iran", PictureId::Iran},
            {"Angola", "Angola", PictureId::Angola},
            {"Ghana", "Ghana", PictureId::Ghana},
            {"Repubblica Ceca", "Czech Republic", PictureId::CzechRepublic},
            {"Australia", "Australia", PictureId::Australia},
            {"Svizzera", "Switzerland", PictureId::Switzerland},
            {"Togo", "Togo", PictureId::Togo},
            {"Ucraina", "Ukraine", PictureId::Ukraine},
            {"Grecia", "Greece", PictureId::Greece},
            {"Austria", "Austria", PictureId::Austria},
            {"Romania", "Romania", PictureId::Romania},
        };
        // Every name here is plain ASCII, so fromLatin1 gives the same text as the literal.
        for (const auto &t : teams)
            QTest::newRow(t.english) << QString::fromLatin1(t.italian)
                                     << QString::fromLatin1(t.english) << id(t.picture);
    }
    // Both languages must give the same picture for a team. A team missing from either language's
    // list fails here.
    void everyTeamInBothLanguages()
    {
        QFETCH(QString, italian);
        QFETCH(QString, english);
        QFETCH(int, picture);
        QCOMPARE(flagOf(QStringLiteral("IT"), italian), picture);
        QCOMPARE(flagOf(QStringLiteral("EN"), english), picture);
    }

    // Rows that must miss or must match. The other language's spelling, other English names for a
    // team, part of a name, an accented spelling, blanks around a name, empty text and the
    // undetermined placeholder all give no flag. Letter case is ignored.
    void namesAndMisses_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("picture");
        QTest::newRow("EN Italian name") << "EN"
                                         << "Italia" << kNoPicture;
        QTest::newRow("EN other Ireland") << "EN"
                                          << "Ireland" << kNoPicture;
        QTest::newRow("EN other Korea") << "EN"
                                        << "South Korea" << kNoPicture;
        QTest::newRow("EN other USA") << "EN"
                                      << "United States" << kNoPicture;
        QTest::newRow("EN accented Ivory Coast") << "EN"
                                                 << "Côte d'Ivoire" << kNoPicture;
        // Each language has its own draw text that maps to BandieraAlert. The other language's
        // draw text gives nothing.
        QTest::newRow("EN draw marker") << "EN"
                                        << "draws ?!!!" << id(PictureId::BandieraAlert);
        QTest::newRow("EN Italian draw marker") << "EN"
                                                << "pareggio ?!!!" << kNoPicture;
        QTest::newRow("EN undetermined") << "EN"
                                         << "(not fixed)" << kNoPicture;
        QTest::newRow("EN empty") << "EN"
                                  << "" << kNoPicture;
        // Names are compared whole and untrimmed, so a blank on either side is a miss.
        QTest::newRow("EN trailing blank") << "EN"
                                           << "Italy " << kNoPicture;
        QTest::newRow("EN leading blank") << "EN"
                                          << " Italy" << kNoPicture;
        QTest::newRow("EN part of a name") << "EN"
                                           << "Costa" << kNoPicture;
        // The comparison ignores letter case: "ITALY" finds Italy, and "DRAWS ?!!!" still finds
        // the alert picture.
        QTest::newRow("EN other letter case") << "EN"
                                              << "ITALY" << id(PictureId::Italy);
        QTest::newRow("EN marker other case") << "EN"
                                              << "DRAWS ?!!!" << id(PictureId::BandieraAlert);
        QTest::newRow("IT English name") << "IT"
                                         << "Netherlands" << kNoPicture;
        QTest::newRow("IT English Korea") << "IT"
                                          << "Korea Republic" << kNoPicture;
        QTest::newRow("IT draw marker") << "IT"
                                        << "pareggio ?!!!" << id(PictureId::BandieraAlert);
        QTest::newRow("IT English draw marker") << "IT"
                                                << "draws ?!!!" << kNoPicture;
        QTest::newRow("IT undetermined") << "IT"
                                         << "(da stabilire)" << kNoPicture;
        QTest::newRow("IT empty") << "IT"
                                  << "" << kNoPicture;
        QTest::newRow("IT trailing blank") << "IT"
                                           << "Italia " << kNoPicture;
        QTest::newRow("IT other letter case") << "IT"
                                              << "olanda" << id(PictureId::Netherlands);
        // FR has no name list, so nothing matches, not even the English draw text.
        QTest::newRow("other language") << "FR"
                                        << "Italy" << kNoPicture;
        QTest::newRow("other language marker") << "FR"
                                               << "draws ?!!!" << kNoPicture;
    }
    void namesAndMisses()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(int, picture);
        QCOMPARE(flagOf(language, name), picture);
    }

    // The Italian column's marker is whatever text the knock-out table writes for a draw.
    void italianMarkerFollowsTheAppText()
    {
        // The draw text is changed after Event_Open. The test expects the lookup to follow
        // MsgPareggioImpossibile's current value: "pari" then gives the alert picture, and the
        // former text gives nothing.
        App a(QStringLiteral("IT"));
        a.Event_Open();
        a.MsgPareggioImpossibile = QStringLiteral("pari");
        QCOMPARE(a.AssegnaBandiera(QStringLiteral("pari")).cacheKey(),
                 pictures::BandieraAlert().cacheKey());
        QVERIFY(a.AssegnaBandiera(QStringLiteral("pareggio ?!!!")).isNull());
    }

    void emptyMarkerMatchesNoEmptyName()
    {
        App a(QStringLiteral("IT"));
        a.Event_Open();
        // With the draw text cleared, an empty name must still give a null image, so an empty
        // marker never counts as a match.
        a.MsgPareggioImpossibile.clear();
        QVERIFY(a.AssegnaBandiera(QString()).isNull());
    }
};

VANTOR_TEST(TestFlagLookup)
#include "test_flag_lookup.moc"
