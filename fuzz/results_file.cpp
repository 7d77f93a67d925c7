// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The results file as start-up finds it: any bytes at the file's path, read by the App, then
// its settings line taken in, then saved and read again as the next start would.
#include "fuzz_support.h"

#include "app/app.h"
#include "data/default_database.h"
#include "data/results_layout.h"
#include "data/results_reading.h"
#include "data/settings_line.h"
#include "fake_message_box.h"
#include "memory_credential_store.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// No read ever yields a line with a line end in it: what a line holds when nothing read it.
const QString &unread(int i)
{
    static const auto lines = [] {
        std::array<QString, App::kLastLine + 1> made;
        for (int n = 0; n <= App::kLastLine; ++n)
            made[n] = QStringLiteral("unread\n%1").arg(n);
        return made;
    }();
    return lines[i];
}

struct Settings
{
    int group;
    double seconds;
    QString server;
    QString user;
};

Settings settingsOf(const App &a)
{
    return {a.GruppoAttivo, a.TimeZoneSecondsDiff, a.ProxyServer, a.ProxyUserName};
}

QByteArray fileBytes(const App &a)
{
    QFile file(a.databasePath());
    FUZZ_CHECK(file.open(QIODevice::ReadOnly), a.databasePath());
    return file.readAll();
}

// The file's lines as they are on disk now, line ends of any kind, without the NUL bytes that
// a read drops.
QStringList fileLines(const App &a)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return QString::fromUtf8(fileBytes(a)).remove(QChar(0)).split(lineEnd);
}

void checkSettings(const App &a)
{
    FUZZ_CHECK(a.GruppoAttivo >= 1 && a.GruppoAttivo <= 4, QString::number(a.GruppoAttivo));
    FUZZ_CHECK(std::isfinite(a.TimeZoneSecondsDiff), QString::number(a.TimeZoneSecondsDiff));
    for (const QString &field : {a.ProxyServer, a.ProxyUserName})
        FUZZ_CHECK(!field.contains(QLatin1String("<->")) && !field.contains(QLatin1Char('\n')) &&
                       !field.contains(QLatin1Char('\r')),
                   field);
}

// An accepted read fills exactly the file's 165 lines, each one line; a refused one changes
// no line and says why.
bool readChecked(App &a)
{
    for (int i = 1; i <= App::kLastLine; ++i)
        a.Riga[i] = unread(i);
    const QByteArray before = fileBytes(a);
    if (!a.LeggiDatabase()) {
        FUZZ_CHECK(!a.lastFileError().isEmpty(), QStringLiteral("refused without a reason"));
        for (int i = 1; i <= App::kLastLine; ++i)
            FUZZ_CHECK(a.Riga[i] == unread(i),
                       QStringLiteral("a refused read changed line %1").arg(i));
        FUZZ_CHECK(fileBytes(a) == before, QStringLiteral("a refused read changed the file"));
        return false;
    }
    FUZZ_CHECK(a.lastFileError().isEmpty(), a.lastFileError());
    for (int i = 1; i <= App::kFileLines; ++i)
        FUZZ_CHECK(!a.Riga[i].contains(QLatin1Char('\n')) && !a.Riga[i].contains(QLatin1Char('\r')),
                   QStringLiteral("line %1 is %2").arg(i).arg(a.Riga[i]));
    for (int i = App::kFileLines + 1; i <= App::kLastLine; ++i)
        FUZZ_CHECK(a.Riga[i] == unread(i), QStringLiteral("the read changed line %1").arg(i));
    FUZZ_CHECK(fileBytes(a) == before, QStringLiteral("a read changed the file"));
    return true;
}

// A start of its own for each input: what the store is known to hold, and what was told of it,
// belong to one run.
struct Fixture
{
    App app{QStringLiteral("EN")};
    MemoryCredentialStore *store = nullptr;
    // The store's answers are told in message boxes, which no one answers here.
    FakeMessageBox messages;

    Fixture()
    {
        app.Event_Open();
        app.DataFolder = fuzzsupport::scratchFolder();
        auto memory = std::make_unique<MemoryCredentialStore>();
        store = memory.get();
        app.setCredentialStore(std::move(memory));
    }
};

// One start on the file, with a credential store that answers or one that cannot be reached.
void startOn(const QByteArray &bytes, bool storeReachable)
{
    Fixture fixture;
    App &a = fixture.app;
    fixture.store->entries.clear();
    fixture.store->canReach = storeReachable;
    a.startUpNotices.clear();
    // Each start in an empty folder, as each input is a start of its own: the copies that a
    // save keeps of a damaged file would pile up input after input, and every start would look
    // through them all for a free name.
    QDir folder(a.DataFolder);
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        FUZZ_CHECK(folder.remove(name), name);
    {
        QFile file(a.databasePath());
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                       file.write(bytes) == bytes.size(),
                   a.databasePath());
    }
    if (!readChecked(a))
        return;

    const QString oldField = lineField(a.Riga[3], 5);
    const QString decoded = parseSettingsLine(a.Riga[3]).legacyPassword;
    a.LeggiRigaImpostazioni();
    checkSettings(a);
    // The store answers: what it does with an old password reaches the file now.
    fixture.store->settle();
    FUZZ_CHECK(!a.passwordState().waiting(), QStringLiteral("an answer is still due"));
    // An old password moves into the store, which only a proxy needs; until the store takes
    // it the file keeps it as it was, and this run has it either way.
    const bool keptInFile = !oldField.isEmpty() && !storeReachable && !a.ProxyServer.isEmpty();
    if (!oldField.isEmpty()) {
        FUZZ_CHECK(a.ProxyPassword == decoded, a.ProxyPassword);
        // Kept in the file, it is not for this run only: the next start reads it there again.
        FUZZ_CHECK(!a.passwordOnlyForThisRun(), a.Riga[3]);
        FUZZ_CHECK(fixture.messages.shown.isEmpty() == !keptInFile,
                   fixture.messages.shown.join(QLatin1Char('\n')));
        FUZZ_CHECK(lineField(a.Riga[3], 5) == (keptInFile ? oldField : QString()), a.Riga[3]);
        // Kept, the file stays as it was, its settings line wherever it stands; taken, the file
        // is rewritten in the layout, without it.
        if (keptInFile)
            FUZZ_CHECK(fileBytes(a) == bytes, QStringLiteral("the file keeping it changed"));
        else
            FUZZ_CHECK(lineField(fileLines(a).value(2), 5).isEmpty(), fileLines(a).value(2));
    }

    // What a save writes, the next start reads back unchanged, and quietly: the read put every
    // line where it belongs, the heading and the labels too, and the save changes none.
    std::array<QString, App::kFileLines + 1> saved;
    a.AggiornaRigaImpostazioni();
    for (int i = 1; i <= App::kFileLines; ++i)
        saved[i] = a.Riga[i];
    const Settings before = settingsOf(a);
    FUZZ_CHECK(a.ScriviDatabase(), a.lastFileError());
    fixture.store->settle();
    for (int i = 1; i <= App::kFileLines; ++i)
        FUZZ_CHECK(a.Riga[i] == saved[i],
                   QStringLiteral("the save changed line %1 from \"%2\" to \"%3\"")
                       .arg(i)
                       .arg(saved[i], a.Riga[i]));
    const QList<int> outOfForm = linesNotOfTheirForm(QStringList(saved.cbegin() + 1, saved.cend()),
                                                     a.resultsFileRules(), 1, App::kFileLines);
    FUZZ_CHECK(
        outOfForm.isEmpty(),
        QStringLiteral("the save left line %1 out of its place's form").arg(outOfForm.value(0)));
    a.startUpNotices.clear();
    FUZZ_CHECK(readChecked(a), a.lastFileError());
    FUZZ_CHECK(a.startUpNotices.isEmpty(), a.startUpNotices.join(QLatin1Char('\n')));
    for (int i = 1; i <= App::kFileLines; ++i)
        FUZZ_CHECK(a.Riga[i] == saved[i],
                   QStringLiteral("line %1 was saved as \"%2\" and read back as \"%3\"")
                       .arg(i)
                       .arg(saved[i], a.Riga[i]));
    a.LeggiRigaImpostazioni();
    checkSettings(a);
    fixture.store->settle();
    const Settings after = settingsOf(a);
    FUZZ_CHECK(after.group == before.group && after.server == before.server &&
                   after.user == before.user,
               a.Riga[3]);
    FUZZ_CHECK(std::abs(after.seconds - before.seconds) <= 1e-9 * std::abs(before.seconds),
               QStringLiteral("the difference %1 s was read back as %2 s")
                   .arg(before.seconds, 0, 'g', 17)
                   .arg(after.seconds, 0, 'g', 17));
    if (keptInFile)
        FUZZ_CHECK(a.ProxyPassword == decoded && lineField(a.Riga[3], 5) == oldField, a.Riga[3]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzzsupport::bytes(data, size);
    startOn(bytes, true);
    startOn(bytes, false);
    return 0;
}
