// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

// Qt's own texts (the buttons of message boxes, the file dialog) in the program's language,
// installed while the object lives. Without the translation files, as on a machine that lacks
// them, Qt's texts stay English and nothing else changes.
class QtTranslations
{
public:
    // languageCode is the build's, such as "IT" or "EN"; folder holds Qt's qtbase_*.qm files.
    explicit QtTranslations(const QString &languageCode, const QString &folder = QLibraryInfo::path(
                                                             QLibraryInfo::TranslationsPath));
    ~QtTranslations();
    QtTranslations(const QtTranslations &) = delete;
    QtTranslations &operator=(const QtTranslations &) = delete;

    bool installed() const { return m_installed; }

private:
    QTranslator m_translator;
    bool m_installed = false;
};
