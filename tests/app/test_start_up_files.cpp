// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/menu.h"
#include "data/default_database.h"
#include "mainwindow/window1.h"
#include "platform/menu_bar.h"
#include "platform/text_field.h"
#include "platform/whole_file.h"
#include "support/fake_clock.h"
#include "support/lacking_rights.h"
#include "support/private_mount.h"
#include "support/shell_fixture.h"
#include "support/test_registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString scoreShown(Window1 &w, int field)
{
    return w.find<TextField>(QStringLiteral("Risultato"), field)->text();
}

// A folder that can be read but not written, holding a results file with 3 as the first score:
// the start-up shows the data, and a save says which file could not be written and why.
void startInReadOnlyFolder(ShellFixture &f, const std::function<void()> &makeReadOnly)
{
    f.writeDatabase({{8, QStringLiteral("3")}});
    const QByteArray before = f.temp.fileBytes();
    makeReadOnly();
    QVERIFY(f.start());
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(scoreShown(f.window(), 0), QStringLiteral("3"));

    QVERIFY(f.showActive());
    auto *edit = f.window().find<TextField>(QStringLiteral("Risultato"), 0)->lineEdit();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_5);
    QVERIFY(Menu().choose(QStringLiteral("SaveDatabase")));
    QCOMPARE(f.messages.shown.size(), 1);
    // The folder is what cannot be written, and the message says so.
    QCOMPARE(f.messages.shown.first(),
             QStringLiteral("The results could not be saved to “%1”: its folder “%2” is "
                            "read-only.")
                 .arg(QDir::toNativeSeparators(f.temp.path()),
                      QDir::toNativeSeparators(QFileInfo(f.app().DataFolder).absoluteFilePath())));
    QVERIFY(f.app().DatiModificati);
    QCOMPARE(f.temp.fileBytes(), before);
}

// Runs check on a data folder that it fills and then makes read-only with makeReadOnly: as a
// user, a folder without the right to write; as root, who may write anywhere, a filesystem
// mounted read-only, in a private mount namespace where the test function named runs again.
void inReadOnlyFolder(
    const char *function, const QString &mountOptions,
    const std::function<void(ShellFixture &, const std::function<void()> &)> &check)
{
    const QString inside = privatemount::mountPoint();
    if (!inside.isEmpty()) {
        ShellFixture f;
        f.app().DataFolder = inside;
        check(f, [&] {
            QCOMPARE(
                QProcess::execute(QStringLiteral("mount"),
                                  {QStringLiteral("-o"), QStringLiteral("remount,ro"), inside}),
                0);
        });
        return;
    }
    if (::geteuid() != 0) {
        ShellFixture f;
        check(f, [&] {
            QVERIFY(QFile::setPermissions(f.app().DataFolder, QFile::ReadOwner | QFile::ExeOwner));
        });
        QFile::setPermissions(f.app().DataFolder,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return;
    }
    if (!privatemount::permitted())
        SKIP_FOR_WANT_OF_RIGHTS("As root every folder can be written, and mounting a read-only "
                                "filesystem in a private mount namespace is not permitted here.");
    QByteArray output;
    QVERIFY2(privatemount::runInside(mountOptions, "TestStartUpFiles", function, output),
             output.constData());
}

} // namespace

class TestStartUpFiles : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Only a regular file of at most 1 MiB is read; anything else is refused at once.
    void onlyARegularFileIsRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe without a writer") << "fifo"
                                               << "not a regular file";
        QTest::newRow("link to an endless device") << "zero"
                                                   << "not a regular file";
        QTest::newRow("folder") << "folder"
                                << "not a regular file";
    }
    void onlyARegularFileIsRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        ShellFixture f;
        QVERIFY(QDir().mkpath(f.app().DataFolder));
        const QString path = f.temp.path();
        const QByteArray native = QFile::encodeName(path);
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        else if (kind == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else
            QVERIFY(QDir().mkpath(path));

        QElapsedTimer clock;
        clock.start();
        QVERIFY(!f.start());
        QVERIFY(clock.elapsed() < 3000);
        QCOMPARE(f.messages.shown.size(), 1);
        const QString message = f.messages.shown.first();
        QVERIFY2(message.contains(QStringLiteral("could not be read")), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QCOMPARE(f.quits, QList<int>{1});
        // Nothing was put in its place.
        QVERIFY(!QFileInfo(path).isFile());
    }

    // A file larger than the limit (a stray paste) is moved aside at once under the damaged
    // copy's name, the first free one, and the program starts from its own schedule, saying
    // where the file went; through a link, the link is moved and what it leads to stays.
    void aFileTooLargeIsMovedAside_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        const QString english =
            QStringLiteral("The results file “%2” is larger than 1 MiB, more than a results file "
                           "ever holds, so it was not read: it has been kept as it was, as “%1”. "
                           "What is shown is the program's own schedule (team names, kick-off "
                           "times and venues, without scores). To have the results back, trim "
                           "the kept file to its 165 lines and, with the program closed, put it "
                           "back in place of “%2”.");
        QTest::newRow("1 MiB and a byte") << "EN" << App::kLargestFile + 1 << "file" << english;
        QTest::newRow("2 MiB, Italian")
            << "IT" << 2 * App::kLargestFile << "file"
            << QStringLiteral(
                   "Il file dei risultati “%2” è più grande di 1 MiB, più di quanto un "
                   "file dei risultati contenga mai, quindi non è stato letto: è stato "
                   "conservato com’era, come “%1”. Viene mostrato il "
                   "calendario del programma (squadre, orari e sedi delle partite, "
                   "senza risultati). Per riavere i risultati, riduci il file conservato alle "
                   "sue 165 righe e, a programma chiuso, rimettilo al posto di “%2”.");
        QTest::newRow("the copy's name taken")
            << "EN" << App::kLargestFile + 1 << "taken" << english;
        QTest::newRow("a link to a large file")
            << "EN" << App::kLargestFile + 1 << "link" << english;
    }
    void aFileTooLargeIsMovedAside()
    {
        QFETCH(QString, language);
        QFETCH(qint64, size);
        QFETCH(QString, kind);
        QFETCH(QString, said);
        FakeClock clock(QDateTime(QDate(2008, 6, 29), QTime(20, 45, 7)));
        ShellFixture f(language);
        f.writeDatabase({{8, QStringLiteral("3")}});
        QByteArray large = f.temp.fileBytes();
        large += QByteArray(size - large.size(), '\n');
        const QString base = f.temp.path() + QStringLiteral(".damaged-20080629-2045");
        QString copy = base + QStringLiteral("07");
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("large.tdb"));
        if (kind == QLatin1String("link")) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(large);
            file.close();
            QVERIFY(QFile::remove(f.temp.path()));
            QVERIFY(QFile::link(target, f.temp.path()));
        } else {
            f.temp.writeFile(large);
        }
        if (kind == QLatin1String("taken")) {
            QFile earlier(copy);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("an earlier copy");
            earlier.close();
            copy = base + QStringLiteral("08");
        }

        QVERIFY(f.start());
        QVERIFY(f.quits.isEmpty());
        QCOMPARE(f.messages.shown.size(), 1);
        const QString message = f.messages.shown.first();
        QCOMPARE(message,
                 said.arg(QDir::toNativeSeparators(copy), QDir::toNativeSeparators(f.temp.path())));
        // Moved, not copied: the same file under the copy's name.
        if (kind == QLatin1String("link")) {
            QCOMPARE(QFileInfo(copy).symLinkTarget(), target);
            QCOMPARE(QFileInfo(target).size(), size);
        } else {
            QCOMPARE(QFileInfo(copy).size(), size);
        }
        if (kind == QLatin1String("taken"))
            QCOMPARE(QFileInfo(base + QStringLiteral("07")).size(), qint64(15));
        // In its place, a first start's file: the schedule, no scores.
        QVERIFY(!QFileInfo(f.temp.path()).isSymLink());
        QCOMPARE(f.fileLines(), defaultDatabaseLines(f.app()));
        QCOMPARE(scoreShown(f.window(), 0), QString());
    }

    // Where the large file cannot be moved aside (a read-only data folder), the start ends,
    // saying why and naming the name it tried, and the file stays as it was.
    void aFileTooLargeInAReadOnlyFolderEndsTheStart()
    {
        inReadOnlyFolder(
            "aFileTooLargeInAReadOnlyFolderEndsTheStart", QStringLiteral("size=4m"),
            [](ShellFixture &f, const std::function<void()> &makeReadOnly) {
                FakeClock clock(QDateTime(QDate(2008, 6, 29), QTime(20, 45, 7)));
                f.writeDatabase({{8, QStringLiteral("3")}});
                QByteArray large = f.temp.fileBytes();
                large += QByteArray(App::kLargestFile + 1 - large.size(), '\n');
                f.temp.writeFile(large);
                makeReadOnly();
                QVERIFY(!f.start());
                QCOMPARE(f.quits, QList<int>{1});
                QCOMPARE(f.messages.shown.size(), 1);
                const QString message = f.messages.shown.first();
                const QString copy = f.temp.path() + QStringLiteral(".damaged-20080629-204507");
                // Which right is missing is the system's to say; the file and the name tried are
                // ours.
                QVERIFY2(message.startsWith(
                             QStringLiteral("The results file “%1” could not be read: it is larger "
                                            "than 1 MiB, and it could not be moved aside as “%2”: ")
                                 .arg(QDir::toNativeSeparators(f.temp.path()),
                                      QDir::toNativeSeparators(copy))),
                         qPrintable(message));
                QCOMPARE(f.temp.fileBytes(), large);
                QVERIFY(!QFileInfo::exists(copy));
            });
    }

    // A file of the kernel's measures 0 bytes and holds more, as a file that grows after it
    // was measured does: all of it is read, up to the limit and no further.
    void aFileLargerThanMeasuredIsReadWhole_data()
    {
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<bool>("read");
        QTest::newRow("within the limit") << qint64(App::kLargestFile) << true;
        QTest::newRow("past the limit") << qint64(4) << false;
    }
    void aFileLargerThanMeasuredIsReadWhole()
    {
        QFETCH(qint64, maxBytes);
        QFETCH(bool, read);
        const QString path = QStringLiteral("/proc/self/cmdline");
        QCOMPARE(QFileInfo(path).size(), 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        QVERIFY(whole.size() > 4);
        const WholeFileRead got = readWholeFile(path, maxBytes);
        QCOMPARE(got.outcome, read ? WholeFileRead::Read : WholeFileRead::TooLarge);
        if (read)
            QCOMPARE(got.content, whole);
        else
            QCOMPARE(got.reason, QStringLiteral("it is larger than 4 bytes"));
    }

    // The largest file read: its first 165 lines count, whatever follows.
    void fileOfExactly1MiBIsRead()
    {
        ShellFixture f;
        f.writeDatabase({{8, QStringLiteral("4")}});
        QByteArray bytes = f.temp.fileBytes();
        bytes += QByteArray(App::kLargestFile - bytes.size(), 'x');
        f.temp.writeFile(bytes);
        QVERIFY(f.start());
        QCOMPARE(scoreShown(f.window(), 0), QStringLiteral("4"));
    }

    // What a killed save leaves beside the results file or its damaged copy, named with the
    // writer's mark, goes; nothing else does, the user's own copies least of all.
    void leftoversOfAKilledSaveGo()
    {
        ShellFixture f;
        f.writeDatabase({});
        const QDir folder(f.app().DataFolder);
        const QString name = f.app().NomeDB;
        const QStringList leftovers{
            name + QStringLiteral(".vantor-save-AbqdEr"),
            name + QStringLiteral(".vantor-save-x1Y2z3"),
            name + QStringLiteral(".damaged-20080629-204507.vantor-save-Ab12Cd")};
        const QStringList others{name + QStringLiteral(".Backup"),
                                 name + QStringLiteral(".OldOne"),
                                 name + QStringLiteral(".AbqdEr"),
                                 name + QStringLiteral(".backup"),
                                 name + QStringLiteral(".ab3de"),
                                 name + QStringLiteral(".Ab3dE9"),
                                 name + QStringLiteral(".BACKUP"),
                                 name + QStringLiteral(".damaged-20080629-204507"),
                                 name + QStringLiteral(".vantor-save-AbqdE"),
                                 name + QStringLiteral(".vantor-save-AbqdErs"),
                                 name + QStringLiteral(".vantor-save-Abq-Er"),
                                 name + QStringLiteral(".Backup.vantor-save-AbqdEr"),
                                 name + QStringLiteral(".damaged-2008.vantor-save-AbqdEr"),
                                 QStringLiteral("other.tdb.vantor-save-AbqdEr"),
                                 name + QStringLiteral("x.vantor-save-AbqdEr")};
        for (const QString &file : leftovers + others) {
            QFile copy(folder.filePath(file));
            QVERIFY(copy.open(QIODevice::WriteOnly));
            copy.write(f.temp.fileBytes());
        }
        // A link named like a leftover is not ours: it and what it points at stay.
        const QString target = folder.filePath(QStringLiteral("kept.txt"));
        QFile(target).open(QIODevice::WriteOnly);
        QVERIFY(QFile::link(target, folder.filePath(name + QStringLiteral(".vantor-save-LnkQrs"))));

        QVERIFY(f.start());
        QStringList expected = others;
        expected << name << QStringLiteral("kept.txt")
                 << name + QStringLiteral(".vantor-save-LnkQrs");
        expected.sort();
        QStringList present = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
        present.sort();
        QCOMPARE(present.join(QLatin1Char('|')), expected.join(QLatin1Char('|')));
    }

    // Stored scores the count cannot take are shown and saved as they stood, through edits
    // of other scores, a group switch and the knock-out page, not as "0".
    void uncountableScoresAreSavedAsTheyStood()
    {
        ShellFixture f;
        f.writeDatabase({{8, QStringLiteral("12345678901")},
                         {9, QStringLiteral("2-1")},
                         {39, QStringLiteral("10000001")},
                         {150, QStringLiteral("99999999")},
                         {165, QStringLiteral("3 x")}});
        QVERIFY(f.start());
        QCOMPARE(scoreShown(f.window(), 0), QStringLiteral("12345678901"));
        QCOMPARE(scoreShown(f.window(), 1), QStringLiteral("2-1"));

        QVERIFY(f.showActive());
        auto *edit = f.window().find<TextField>(QStringLiteral("Risultato"), 2)->lineEdit();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_4);
        // To group B and back: each stores the group it leaves.
        f.app().AggiornaDatiGruppo(1);
        f.app().GruppoAttivo = 2;
        f.app().LeggiDatiGruppo(2);
        QCOMPARE(scoreShown(f.window(), 0), QStringLiteral("10000001"));
        f.app().AggiornaDatiGruppo(2);
        f.app().GruppoAttivo = 1;
        f.app().LeggiDatiGruppo(1);
        QVERIFY(Menu().choose(QStringLiteral("SaveDatabase")));
        QVERIFY(f.messages.shown.isEmpty());
        const QStringList lines = f.fileLines();
        QCOMPARE(lines.at(7), QStringLiteral("12345678901"));
        QCOMPARE(lines.at(8), QStringLiteral("2-1"));
        QCOMPARE(lines.at(12), QStringLiteral("4"));
        QCOMPARE(lines.at(38), QStringLiteral("10000001"));
        QCOMPARE(lines.at(149), QStringLiteral("99999999"));
        QCOMPARE(lines.at(164), QStringLiteral("3 x"));
    }

    // A data folder that can be read but not written: as a user, a folder without the right
    // to write; as root, who may write anywhere, a filesystem mounted read-only.
    void readOnlyDataFolder()
    {
        inReadOnlyFolder("readOnlyDataFolder", QStringLiteral("size=1m"), startInReadOnlyFolder);
    }

    // A results file its owner made read-only keeps that protection: the save is refused,
    // saying so, and the file stays as it was, permissions and all.
    void readOnlyResultsFileIsNotReplaced_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("0444") << "EN" << 0444
                              << "The results could not be saved to “%1”: it is read-only.";
        QTest::newRow("0400") << "EN" << 0400
                              << "The results could not be saved to “%1”: it is read-only.";
        QTest::newRow("0440, Italian")
            << "IT" << 0440 << "Impossibile salvare i risultati in “%1”: è di sola lettura.";
    }
    void readOnlyResultsFileIsNotReplaced()
    {
        QFETCH(QString, language);
        QFETCH(int, mode);
        QFETCH(QString, message);
        ShellFixture f(language);
        f.writeDatabase({{8, QStringLiteral("3")}});
        const QByteArray before = f.temp.fileBytes();
        const QByteArray native = QFile::encodeName(f.temp.path());
        QCOMPARE(::chmod(native.constData(), mode_t(mode)), 0);
        struct stat old = {};
        QCOMPARE(::stat(native.constData(), &old), 0);
        QVERIFY(f.start());
        QVERIFY(f.messages.shown.isEmpty());

        f.app().DatiModificati = true;
        QVERIFY(Menu().choose(QStringLiteral("SaveDatabase")));
        QCOMPARE(f.messages.shown,
                 QStringList{message.arg(QDir::toNativeSeparators(f.temp.path()))});
        QVERIFY(f.app().DatiModificati);
        QCOMPARE(f.temp.fileBytes(), before);
        struct stat now = {};
        QCOMPARE(::stat(native.constData(), &now), 0);
        QCOMPARE(now.st_ino, old.st_ino);
        QCOMPARE(now.st_mode & 07777, mode_t(mode));
        QCOMPARE(QDir(f.app().DataFolder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{f.app().NomeDB});
    }

    // A results file that became a link to a pipe while the program ran is not saved over:
    // the save says so and the pipe stays.
    void saveOntoALinkToAPipe()
    {
        ShellFixture f;
        f.writeDatabase({});
        QVERIFY(f.start());
        const QString pipe = QDir(f.app().DataFolder).filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(QFile::remove(f.temp.path()));
        QVERIFY(QFile::link(pipe, f.temp.path()));
        f.app().DatiModificati = true;
        QVERIFY(Menu().choose(QStringLiteral("SaveDatabase")));
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown.first(),
                 QStringLiteral("The results could not be saved to “%1”: it is not a regular file.")
                     .arg(QDir::toNativeSeparators(f.temp.path())));
        QVERIFY(f.app().DatiModificati);
        QVERIFY(QFileInfo(f.temp.path()).isSymLink());
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(pipe).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }

    // A password that stays in the file is told about once, when the main window shows.
    void keptLegacyPasswordIsToldOnce()
    {
        ShellFixture f;
        f.temp.store->canReach = false;
        f.writeDatabase({{3, QStringLiteral("1<->0<->proxy.lan<->anna<->c2VjcmV0")}});
        const QByteArray before = f.temp.fileBytes();
        QVERIFY(f.start());
        f.temp.store->settle();
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(f.messages.shown.first().contains(QStringLiteral("still kept")));
        QVERIFY(f.messages.shown.first().contains(QDir::toNativeSeparators(f.temp.path())));
        QCOMPARE(f.temp.fileBytes(), before);
        QVERIFY(!f.app().DatiModificati);
        // A save says nothing more and keeps the field as it stood.
        f.app().DatiModificati = true;
        QVERIFY(Menu().choose(QStringLiteral("SaveDatabase")));
        f.temp.store->settle();
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.fileLines().at(2), QStringLiteral("1<->0<->proxy.lan<->anna<->c2VjcmV0"));
    }
};

VANTOR_TEST(TestStartUpFiles)
#include "test_start_up_files.moc"
