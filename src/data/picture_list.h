// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every picture of the program once, in identifier order (also the order of the final
// release): F(Name, identifier, width, height, look). The look is Opaque, Flag (an opaque
// flag with its edge) or Transparent (pure white drawn see-through). Each list of pictures
// (identifiers, accessors, the registry, the generator, its tests) expands this one.
// clang-format off
#define VANTOR_FOR_EACH_PICTURE(F) \
    F(Gralvetto, 169, 42, 83, Opaque)                   \
    F(GrigliaStatistiche, 170, 160, 321, Opaque)        \
    F(InternetBig, 171, 32, 32, Transparent)            \
    F(Pallone, 173, 15, 15, Transparent)                \
    F(SystemAlert, 174, 32, 32, Transparent)            \
    F(TimeZoneWIN, 177, 16, 16, Transparent)            \
    F(WorldTimer, 178, 32, 32, Transparent)             \
    F(Argentina, 179, 25, 16, Flag)                     \
    F(BandieraAlert, 180, 25, 16, Flag)                 \
    F(Belgium, 181, 25, 16, Flag)                       \
    F(Brazil, 182, 25, 16, Flag)                        \
    F(Cameroon, 184, 25, 16, Flag)                      \
    F(China, 185, 25, 16, Flag)                         \
    F(CostaRica, 186, 25, 16, Flag)                     \
    F(Croatia, 187, 25, 16, Flag)                       \
    F(CzechRepublic, 188, 25, 16, Flag)                 \
    F(Denmark, 189, 25, 16, Flag)                       \
    F(Ecuador, 190, 25, 16, Flag)                       \
    F(England, 191, 25, 16, Flag)                       \
    F(Germany, 192, 25, 16, Flag)                       \
    F(Greece, 193, 25, 16, Flag)                        \
    F(Ireland, 194, 25, 16, Flag)                       \
    F(Italy, 195, 25, 16, Flag)                         \
    F(Japan, 196, 25, 16, Flag)                         \
    F(Mexico, 198, 25, 16, Flag)                        \
    F(Nigeria, 199, 25, 16, Flag)                       \
    F(Paraguay, 200, 25, 16, Flag)                      \
    F(Poland, 201, 25, 16, Flag)                        \
    F(Portugal, 202, 25, 16, Flag)                      \
    F(Russia, 203, 25, 16, Flag)                        \
    F(SaudiArabia, 204, 25, 16, Flag)                   \
    F(Senegal, 205, 25, 16, Flag)                       \
    F(Slovenia, 206, 25, 16, Flag)                      \
    F(SouthAfrica, 207, 25, 16, Flag)                   \
    F(SouthKorea, 208, 25, 16, Flag)                    \
    F(Spain, 209, 25, 16, Flag)                         \
    F(Sweden, 210, 25, 16, Flag)                        \
    F(Switzerland, 211, 25, 16, Flag)                   \
    F(Tunisia, 212, 25, 16, Flag)                       \
    F(Turkey, 213, 25, 16, Flag)                        \
    F(UnitedStates, 214, 25, 16, Flag)                  \
    F(Uruguay, 215, 25, 16, Flag)                       \
    F(Trinidadtobago, 216, 25, 16, Flag)                \
    F(CotedIvoire, 217, 25, 16, Flag)                   \
    F(SerbiaMontenegro, 218, 25, 16, Flag)              \
    F(Iran, 219, 25, 16, Flag)                          \
    F(Angola, 220, 25, 16, Flag)                        \
    F(Togo, 221, 25, 16, Flag)                          \
    F(Australia, 222, 25, 16, Flag)                     \
    F(Ghana, 223, 25, 16, Flag)                         \
    F(Ukraine, 224, 25, 16, Flag)                       \
    F(logopaypalcombo, 225, 40, 30, Opaque)             \
    F(GironiABCD, 226, 175, 321, Opaque)                \
    F(LineeQuartiSemiFinali, 227, 19, 364, Transparent) \
    F(LineeSemiFinaliFinale, 228, 19, 284, Transparent) \
    F(France, 229, 25, 16, Flag)                        \
    F(Austria, 230, 25, 16, Flag)                       \
    F(Romania, 231, 25, 16, Flag)                       \
    F(Splash2008, 232, 286, 199, Opaque)                \
    F(DP, 233, 48, 48, Opaque)                          \
    F(CP, 234, 48, 48, Opaque)                          \
    F(BP, 235, 48, 48, Opaque)                          \
    F(AP, 236, 48, 48, Opaque)                          \
    F(AN, 237, 48, 48, Opaque)                          \
    F(BN, 238, 48, 48, Opaque)                          \
    F(CN, 239, 48, 48, Opaque)                          \
    F(DN, 240, 48, 48, Opaque)                          \
    F(Netherlands, 241, 25, 16, Flag)
// clang-format on
