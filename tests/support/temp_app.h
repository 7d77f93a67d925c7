// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/app.h"
#include "memory_credential_store.h"

#include <QFile>
#include <QTemporaryDir>

// An application object of the given language, opened, on a data folder of its own and with
// a credential store in memory.
struct TempApp
{
    QTemporaryDir folder;
    App app;
    MemoryCredentialStore *store;

    explicit TempApp(const QString &language = QStringLiteral("EN")) : app(language)
    {
        app.Event_Open();
        app.DataFolder = folder.path();
        auto memory = std::make_unique<MemoryCredentialStore>();
        store = memory.get();
        app.setCredentialStore(std::move(memory));
    }

    QString path() const { return app.databasePath(); }

    QByteArray fileBytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeFile(const QByteArray &bytes) const
    {
        QFile file(path());
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};
