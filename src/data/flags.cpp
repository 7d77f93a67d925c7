// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "data/pictures.h"
#include "platform/text.h"

#include <QHash>

namespace {

struct FlagName
{
    const char *italian;
    const char *english;
    PictureId picture;
};

// The 47 national teams whose flags the program knows, in the order they are searched.
constexpr FlagName kFlagNames[] = {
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

// The flags by case-folded team name, in one language's column.
const QHash<QString, PictureId> &flagsByName(bool italian)
{
    static const auto byName = [](const char *FlagName::*column) {
        QHash<QString, PictureId> names;
        for (const FlagName &row : kFlagNames)
            names.insert(QString::fromLatin1(row.*column).toCaseFolded(), row.picture);
        return names;
    };
    static const QHash<QString, PictureId> italianNames = byName(&FlagName::italian);
    static const QHash<QString, PictureId> englishNames = byName(&FlagName::english);
    return italian ? italianNames : englishNames;
}

} // namespace

bool App::knownTeam(const QString &team) const
{
    return (inItalian() || inEnglish()) && flagsByName(inItalian()).contains(team.toCaseFolded());
}

// The flag shown beside a team name: the team's flag, the warning flag for the draw marker, or
// no picture. Only the build language's column is searched, with whole-text equality.
QImage App::AssegnaBandiera(const QString &team) const
{
    // Flags are looked up for every cell the schedule paints: by the case-folded name, once
    // folded, rather than by comparing with each of the names.
    const QHash<QString, PictureId> &italian = flagsByName(true);
    const QHash<QString, PictureId> &english = flagsByName(false);
    const QString folded = team.toCaseFolded();

    if (inItalian()) {
        if (const auto found = italian.constFind(folded); found != italian.cend())
            return pictures::picture(*found);
        // The marker is empty only before the texts are set; an empty name must not match it.
        if (!MsgPareggioImpossibile.isEmpty() && sameText(team, MsgPareggioImpossibile))
            return pictures::BandieraAlert();
    }
    if (inEnglish()) {
        if (const auto found = english.constFind(folded); found != english.cend())
            return pictures::picture(*found);
        if (sameText(team, QStringLiteral("draws ?!!!")))
            return pictures::BandieraAlert();
    }
    return {};
}
