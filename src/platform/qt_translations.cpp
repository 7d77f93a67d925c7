// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_translations.h"

#include <QCoreApplication>
#include <QLocale>

QtTranslations::QtTranslations(const QString &languageCode, const QString &folder)
{
    // Qt's texts are written in English: there is nothing to load for it.
    const QLocale locale(languageCode.toLower());
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return;
    if (m_translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        m_installed = QCoreApplication::installTranslator(&m_translator);
}

QtTranslations::~QtTranslations()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}
