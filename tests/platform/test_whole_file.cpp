// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/whole_file.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// What lies at path, links not followed, then what the links lead to.
QString kindAt(const QString &path)
{
    // This gives the path's local 8-bit bytes, which are what the POSIX calls take.
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    // lstat reads the name itself, so a dangling link still counts as something here.
    if (::lstat(native.constData(), &info) != 0)
        return QStringLiteral("nothing");
    QString kind = S_ISLNK(info.st_mode) ? QStringLiteral("link to ") : QString();
    // stat follows the links, so a dangling link, or one that loops back to itself, reads "link to
    // nothing".
    if (::stat(native.constData(), &info) != 0)
        return kind + QStringLiteral("nothing");
    if (S_ISREG(info.st_mode))
        return kind + QStringLiteral("file");
    if (S_ISFIFO(info.st_mode))
        return kind + QStringLiteral("pipe");
    if (S_ISDIR(info.st_mode))
        return kind + QStringLiteral("folder");
    return kind + QStringLiteral("other");
}

// An unreadable or missing file yields an empty array, the same as an empty file.
QByteArray bytesAt(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder holding "file" (old bytes), "pipe" and "folder", and at "target" what a row names:
// one of them, nothing, or a link to one of them, to a link, to nothing or to itself.
struct Place
{
    // Removes the folder and everything in it when the Place ends.
    QTemporaryDir dir;

    explicit Place(const QString &target)
    {
        QFile file(path(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
        file.close();
        // Makes a named pipe that only the owner can read and write.
        QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe"))).constData(), 0600), 0);
        QVERIFY(QDir().mkdir(path(QStringLiteral("folder"))));
        // Every link this builds is named "target"; only the text it points to varies.
        const auto link = [&](const QString &to) { QVERIFY(QFile::link(to, path("target"))); };
        // endsWith covers both the plain read-only row and the linked one, and clears write
        // permission on "file" for each.
        if (target.endsWith(QLatin1String("read-only file")))
            QVERIFY(QFile::setPermissions(path(QStringLiteral("file")),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        if (target == QLatin1String("link to a file") ||
            target == QLatin1String("link to a read-only file"))
            link(path(QStringLiteral("file")));
        else if (target == QLatin1String("link to a pipe"))
            link(path(QStringLiteral("pipe")));
        else if (target == QLatin1String("link to a link to a pipe")) {
            // Builds a chain of two links: "target" leads to "step", and "step" leads to the pipe.
            QVERIFY(QFile::link(path(QStringLiteral("pipe")), path(QStringLiteral("step"))));
            link(QStringLiteral("step"));
        } else if (target == QLatin1String("link to a folder"))
            link(path(QStringLiteral("folder")));
        else if (target == QLatin1String("link to nothing"))
            link(path(QStringLiteral("gone")));
        else if (target == QLatin1String("link to itself"))
            link(path(QStringLiteral("target")));
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    // The name a row writes to: "target", or one of the three themselves.
    QString written(const QString &target) const
    {
        // Rows that name "file", "pipe", "folder" or the read-only file write there directly.
        // Every other row, such as "nothing" or "link to a pipe", writes to "target".
        if (target == QLatin1String("read-only file"))
            return path(QStringLiteral("file"));
        for (const char *name : {"file", "pipe", "folder"})
            if (target == QLatin1String(name))
                return path(QLatin1String(name));
        return path(QStringLiteral("target"));
    }
    QStringList entries() const
    {
        // Hidden and System are included so that pipes and broken links are listed too. Sorting by
        // name lets the lists taken before and after be compared directly.
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }
};

} // namespace

class TestWholeFile : public QObject
{
    Q_OBJECT

private slots:
    // A save replaces a regular file, or the one a link leads to, and makes a new name; a new
    // file is made only where nothing holds the name, a link included. Each leaves anything
    // else as it was, without a file of its own beside it.
    void writesOnlyWhereItMay_data()
    {
        // When true, the row uses writeNewFile; when false, writeWholeFile.
        QTest::addColumn<bool>("newFile");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("written");
        QTest::newRow("save, new name") << false << "nothing" << true;
        QTest::newRow("save, regular file") << false << "file" << true;
        QTest::newRow("save, link to a regular file") << false << "link to a file" << true;
        // Refused even though the folder is writable: the file's own permission decides.
        QTest::newRow("save, read-only file") << false << "read-only file" << false;
        QTest::newRow("save, link to a read-only file")
            << false << "link to a read-only file" << false;
        QTest::newRow("save, pipe") << false << "pipe" << false;
        QTest::newRow("save, link to a pipe") << false << "link to a pipe" << false;
        QTest::newRow("save, link to a link to a pipe")
            << false << "link to a link to a pipe" << false;
        QTest::newRow("save, folder") << false << "folder" << false;
        QTest::newRow("save, link to a folder") << false << "link to a folder" << false;
        // A save through a dangling link is refused, although no file lies at its end.
        QTest::newRow("save, link to nothing") << false << "link to nothing" << false;
        QTest::newRow("save, link to itself") << false << "link to itself" << false;
        QTest::newRow("new file, new name") << true << "nothing" << true;
        // A new file is refused wherever anything, even a link, already holds the name.
        QTest::newRow("new file, regular file") << true << "file" << false;
        QTest::newRow("new file, link to a regular file") << true << "link to a file" << false;
        QTest::newRow("new file, link to nothing") << true << "link to nothing" << false;
        QTest::newRow("new file, pipe") << true << "pipe" << false;
    }
    void writesOnlyWhereItMay()
    {
        QFETCH(bool, newFile);
        QFETCH(QString, target);
        QFETCH(bool, written);
        Place place(target);
        const QString path = place.written(target);
        // The kind and the folder listing are taken first so that a refused write can be shown to
        // have changed neither.
        const QString kindBefore = kindAt(path);
        const QStringList before = place.entries();

        QString reason;
        const bool done =
            newFile ? writeNewFile(path, "new", reason) : writeWholeFile(path, "new", reason);
        QCOMPARE(done, written);
        if (written) {
            QVERIFY(reason.isEmpty());
            QCOMPARE(bytesAt(path), QByteArray("new"));
            // A link stays a link; the file it leads to takes the bytes.
            QCOMPARE(kindAt(path),
                     kindBefore == QLatin1String("nothing") ? QStringLiteral("file") : kindBefore);
            return;
        }
        // Every refusal must carry a reason, leave no extra entry in the folder, and keep "old" in
        // "file", including in rows that never aimed at it.
        QVERIFY(!reason.isEmpty());
        QCOMPARE(kindAt(path), kindBefore);
        QCOMPARE(place.entries(), before);
        QCOMPARE(bytesAt(place.path(QStringLiteral("file"))), QByteArray("old"));
    }

    // Each writer writes under a name of its own beside the file, marked as the writer's; the
    // file's own name is the old file, or nothing, until every byte is in.
    void writesUnderAMarkedName_data()
    {
        QTest::addColumn<bool>("newFile");
        QTest::addColumn<QString>("target");
        QTest::newRow("save, new name") << false << "nothing";
        QTest::newRow("save, regular file") << false << "file";
        QTest::newRow("save, link to a regular file") << false << "link to a file";
        QTest::newRow("new file") << true << "nothing";
    }
    void writesUnderAMarkedName()
    {
        QFETCH(bool, newFile);
        QFETCH(QString, target);
        // A write hook that lists the folder's files and reads the watched name at the moment of
        // the write, then passes the bytes on unchanged.
        struct Watch : DiskWrites
        {
            QString folder;
            QString watched;
            QStringList seen;
            QByteArray bytesThen;
            Watch(QString f, QString w) : folder(std::move(f)), watched(std::move(w))
            {
                // While a Watch exists, it is installed as the write hook; its destructor installs
                // null again.
                install(this);
            }
            ~Watch() override { install(nullptr); }
            qint64 write(QFileDevice &file, const QByteArray &data) override
            {
                // Hidden is included so that a temporary name is seen even if it starts with a
                // dot.
                seen =
                    QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
                // What the real name holds while the bytes go elsewhere.
                bytesThen = bytesAt(watched);
                return file.write(data);
            }
        };
        Place place(target);
        const QString path = place.written(target);
        // Through a link, the file is written beside the file it leads to.
        const QString written =
            QFileInfo(path).isSymLink() ? place.path(QStringLiteral("file")) : path;
        const auto files = [&] {
            return QDir(place.dir.path())
                .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        };
        const QStringList before = files();
        QStringList seen;
        QByteArray bytesThen;
        {
            // The inner block ends the Watch before any checks run, so later disk use is not
            // hooked.
            Watch disk(place.dir.path(), written);
            QString reason;
            QVERIFY(newFile ? writeNewFile(path, "new", reason)
                            : writeWholeFile(path, "new", reason));
            seen = disk.seen;
            bytesThen = disk.bytesThen;
        }
        // For a "nothing" row, the name is still missing during the write, so it reads empty; for
        // every other row, it still reads "old".
        QCOMPARE(bytesThen, target == QLatin1String("nothing") ? QByteArray() : QByteArray("old"));
        QStringList added = seen;
        for (const QString &name : before)
            added.removeOne(name);
        // Exactly one name appeared during the write, and it must carry the writer's mark for the
        // written file's base name.
        QCOMPARE(added.size(), 1);
        QVERIFY2(isWritingLeftover(added.first(), QFileInfo(written).fileName()),
                 qPrintable(added.first()));
        // The count rules out any earlier name having vanished while the write went on.
        QVERIFY(seen.size() == before.size() + 1);
        // Afterwards the name holds the new bytes and nothing else is left.
        QCOMPARE(bytesAt(path), QByteArray("new"));
        // QDir::Files lists a link to a file, so only a row that started with nothing gains a name
        // afterwards.
        QStringList after = before;
        if (!after.contains(QFileInfo(path).fileName()))
            after << QFileInfo(path).fileName();
        after.sort();
        QCOMPARE(files(), after);
    }

    // A save keeps the permissions of the file it replaces, whatever the new file was made
    // with; through a link, those of the file it leads to.
    void keepsThePermissions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("throughALink");
        QTest::newRow("0600") << 0600 << false;
        QTest::newRow("0640") << 0640 << false;
        QTest::newRow("0640 through a link") << 0640 << true;
    }
    void keepsThePermissions()
    {
        QFETCH(int, mode);
        QFETCH(bool, throughALink);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("file"));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        const QByteArray native = QFile::encodeName(file);
        // chmod sets the exact mode, which is not reduced by the umask that file creation applies.
        QCOMPARE(::chmod(native.constData(), mode_t(mode)), 0);
        QString path = file;
        if (throughALink) {
            path = dir.filePath(QStringLiteral("link"));
            QVERIFY(QFile::link(file, path));
        }
        QString reason;
        QVERIFY2(writeWholeFile(path, "new", reason), qPrintable(reason));
        QCOMPARE(bytesAt(file), QByteArray("new"));
        struct stat info = {};
        // native is the real file, not the link, so these are the permissions of the file the save
        // replaced.
        QCOMPARE(::stat(native.constData(), &info), 0);
        // Masking drops the file-type bits; for example, 0100640 & 07777 gives 0640.
        QCOMPARE(info.st_mode & 07777, mode_t(mode));
    }

    // From the rows: a leftover is the file's exact name, then ".vantor-save-", then exactly six
    // letters or digits. Five, seven, a dash, another base, or anything in between does not count.
    void writingLeftoverNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("leftover");
        QTest::newRow("marked") << "r.tdb.vantor-save-AbqdEr" << true;
        QTest::newRow("digits") << "r.tdb.vantor-save-123456" << true;
        QTest::newRow("no mark") << "r.tdb.AbqdEr" << false;
        QTest::newRow("five letters") << "r.tdb.vantor-save-Abqde" << false;
        QTest::newRow("seven letters") << "r.tdb.vantor-save-AbqdErs" << false;
        QTest::newRow("a dash") << "r.tdb.vantor-save-Abq-Er" << false;
        QTest::newRow("another file's") << "s.tdb.vantor-save-AbqdEr" << false;
        QTest::newRow("the file itself") << "r.tdb" << false;
        QTest::newRow("something between") << "r.tdb.old.vantor-save-AbqdEr" << false;
    }
    void writingLeftoverNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, leftover);
        QCOMPARE(isWritingLeftover(name, QStringLiteral("r.tdb")), leftover);
    }

    // What lies in a folder, by any road to it, and what does not.
    void withinFolder_data()
    {
        // Rows are judged by where each path finally leads through links, not by the path as
        // written.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("within");
        QTest::newRow("a file in it") << "data/results.tdb" << true;
        QTest::newRow("a new name in it") << "data/new.txt" << true;
        QTest::newRow("the lock in it") << "data/program.lock" << true;
        QTest::newRow("a new name below it") << "data/sub/new.txt" << true;
        QTest::newRow("through a linked folder") << "linked/results.tdb" << true;
        QTest::newRow("a new name through a linked folder") << "linked/new.txt" << true;
        QTest::newRow("a link outside to a file in it") << "outside/link" << true;
        QTest::newRow("a link to a link to a file in it") << "outside/link2" << true;
        QTest::newRow("a link outside to a new name in it") << "outside/dangling" << true;
        QTest::newRow("with .. through it") << "outside/../data/results.tdb" << true;
        // A path under "outside" that does not lead into "data" is outside.
        QTest::newRow("a file beside it") << "outside/stats.txt" << false;
        QTest::newRow("a new name beside it") << "outside/new.txt" << false;
        // "data2" starts with "data" but is a different folder, so a bare prefix must not count as
        // within.
        QTest::newRow("a folder named like it") << "data2/results.tdb" << false;
        // "outside/away" leads to "data/away", which leads back out to "outside/stats.txt": the
        // final target decides, not a step on the way.
        QTest::newRow("a link out of it") << "outside/away" << false;
        QTest::newRow("through a link to a folder below it") << "outside/into-sub/new.txt" << true;
        QTest::newRow("a link to a link to a folder below it")
            << "outside/into-into-sub/new.txt" << true;
        // A loop leads nowhere: the writer refuses it for what it is.
        QTest::newRow("a link to itself") << "outside/loop" << false;
        QTest::newRow("a loop through it") << "data/loop-a" << false;
    }
    void withinFolder()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, within);
        QTemporaryDir dir;
        const auto at = [&](const char *name) { return dir.filePath(QLatin1String(name)); };
        // mkpath also creates parent folders, so "data/sub" needs nothing before it.
        for (const char *folder : {"data", "data/sub", "data2", "outside"})
            QVERIFY(QDir().mkpath(at(folder)));
        for (const char *file :
             {"data/results.tdb", "data/program.lock", "data2/results.tdb", "outside/stats.txt"}) {
            // Opening for writing creates an empty file, which is closed as f leaves scope at each
            // loop end.
            QFile f(at(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::link(at("data"), at("linked")));
        QVERIFY(QFile::link(at("data/results.tdb"), at("outside/link")));
        QVERIFY(QFile::link(at("outside/link"), at("outside/link2")));
        // "data/gone" never exists, so this link dangles into the folder.
        QVERIFY(QFile::link(at("data/gone"), at("outside/dangling")));
        QVERIFY(QFile::link(at("outside/stats.txt"), at("data/away")));
        QVERIFY(QFile::link(at("data/away"), at("outside/away")));
        QVERIFY(QFile::link(at("data/sub"), at("outside/into-sub")));
        QVERIFY(QFile::link(at("outside/into-sub"), at("outside/into-into-sub")));
        // The link names its own path.
        QVERIFY(QFile::link(at("outside/loop"), at("outside/loop")));
        // "data/loop-a" and "outside/loop-b" point at each other.
        QVERIFY(QFile::link(at("outside/loop-b"), at("data/loop-a")));
        QVERIFY(QFile::link(at("data/loop-a"), at("outside/loop-b")));
        QCOMPARE(liesWithinFolder(dir.filePath(chosen), at("data")), within);
    }

    // A new file the disk cannot take whole is not left half written.
    void newFileCutShortIsRemoved()
    {
        // A disk that takes only half of each write: 100 bytes gives 50 and a single byte gives 0,
        // so the content never lands whole.
        struct HalfDisk : DiskWrites
        {
            HalfDisk() { DiskWrites::install(this); }
            ~HalfDisk() override { DiskWrites::install(nullptr); }
            qint64 write(QFileDevice &file, const QByteArray &data) override
            {
                return data.size() > 1 ? file.write(data.left(data.size() / 2)) : 0;
            }
        } disk;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("copy"));
        QString reason;
        QVERIFY(!writeNewFile(path, QByteArray(100, 'x'), reason));
        QVERIFY(!reason.isEmpty());
        // The folder must be empty: no partial copy and no marked temporary name is left behind.
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // A new file is on the device before it is reported written: synced once, after its last
    // byte; a sync that fails leaves no file and says why.
    void newFileIsSyncedBeforeItIsDone_data()
    {
        QTest::addColumn<bool>("syncWorks");
        QTest::newRow("sync done") << true;
        QTest::newRow("sync failing") << false;
    }
    void newFileIsSyncedBeforeItIsDone()
    {
        QFETCH(bool, syncWorks);
        // A sync hook that records the open file's size at each call, then either fails or passes
        // on to the normal sync.
        struct CountingDisk : DiskWrites
        {
            bool works = true;
            QList<qint64> sizesAtSync;
            CountingDisk() { DiskWrites::install(this); }
            ~CountingDisk() override { DiskWrites::install(nullptr); }
            bool sync(QFileDevice &file) override
            {
                // Measured by the open file itself: it may have no name yet.
                struct stat info = {};
                // -1 records a failed fstat, so it never equals a real size.
                sizesAtSync.append(::fstat(file.handle(), &info) == 0 ? qint64(info.st_size) : -1);
                if (!works) {
                    // errno is set so that the writer's reason can be compared with strerror(EIO).
                    errno = EIO;
                    return false;
                }
                return DiskWrites::sync(file);
            }
        } disk;
        disk.works = syncWorks;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("copy"));
        const QByteArray content(5000, 'x');
        QString reason;
        QCOMPARE(writeNewFile(path, content, reason), syncWorks);
        // Exactly one sync, seen at all 5000 bytes, in both rows: the sync happens once, after the
        // last byte.
        QCOMPARE(disk.sizesAtSync, QList<qint64>{content.size()});
        if (syncWorks) {
            QCOMPARE(bytesAt(path), content);
        } else {
            QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(EIO)));
            QVERIFY(QDir(dir.path()).isEmpty());
        }
    }
};

VANTOR_TEST(TestWholeFile)
#include "test_whole_file.moc"
