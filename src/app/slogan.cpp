// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "slogan.h"

#include "app.h"
#include "data/language.h"
#include "platform/random.h"

namespace {

struct Slogan
{
    const char *italian;
    const char *english;
};

constexpr Slogan kSlogans[] = {
    {"freeware, ma con contributo opzionale ;-)", "freeware, but with optional contribution ;-)"},
    {"supporta gli sviluppatori del software che ti piace ;-)",
     "support developers of software that you like ;-)"},
    {"il tuo contributo mantiene il software gratuito ;-)",
     "your donation keep the software free ;-)"},
};

} // namespace

QString sloganText(double r, const QString &language, const QString &designText)
{
    // The draw picks the row: r = 0.3 gives the first, 0.5 the second, and 0.8 the third.
    const Slogan &row = r <= 0.4 ? kSlogans[0] : r <= 0.7 ? kSlogans[1] : kSlogans[2];
    QString text = designText;
    // A language that is neither Italian nor English keeps designText; English is tested last, so
    // it wins if both tests hold.
    if (isItalian(language))
        text = QString::fromUtf8(row.italian);
    if (isEnglish(language))
        text = QString::fromUtf8(row.english);
    return text;
}

QString drawSlogan(const QString &designText)
{
    // The draw comes from Random::current(), so a test that installs its own Random decides the
    // row.
    return sloganText(Random::current().uniform(), app().AppLanguage, designText);
}
