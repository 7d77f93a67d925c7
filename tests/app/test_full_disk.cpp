// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/finestra_registra.h"
#include "app/menu.h"
#include "mainwindow/window1.h"
#include "platform/menu_bar.h"
#include "platform/push_button.h"
#include "platform/text_field.h"
#include "platform/whole_file.h"
#include "support/lacking_rights.h"
#include "support/private_mount.h"
#include "support/shell_fixture.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// A disk that takes the first bytes of a write and then no more, or all of them but fails to
// push them out.
struct FailingDisk : DiskWrites
{
    enum class Fails { PartWay, Flush };
    Fails fails = Fails::PartWay;

    explicit FailingDisk(Fails how) : fails(how) { DiskWrites::install(this); }
    ~FailingDisk() override { DiskWrites::install(nullptr); }
    qint64 write(QFileDevice &file, const QByteArray &data) override
    {
        if (fails == Fails::Flush)
            return file.write(data);
        return file.write(data.left(data.size() / 2));
    }
    bool flush(QFileDevice &file) override { return fails != Fails::Flush && file.flush(); }
};

// A disk that takes only the first bytes of every write and reports how many, as a device
// under pressure may; no write fails.
struct TricklingDisk : DiskWrites
{
    static constexpr int kBytesPerWrite = 4096;
    int writes = 0;

    TricklingDisk() { DiskWrites::install(this); }
    ~TricklingDisk() override { DiskWrites::install(nullptr); }
    qint64 write(QFileDevice &file, const QByteArray &data) override
    {
        ++writes;
        return file.write(data.left(kBytesPerWrite));
    }
};

// A disk filled to its last block with a file of its own; emptied again on free().
struct FillerFile
{
    QString path;
    void fill()
    {
        QFile filler(path);
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        // The last pages, a byte at a time.
        while (filler.write("x", 1) == 1) {
        }
    }
    void free() { QVERIFY(QFile::remove(path)); }
};

void typeScore(Window1 &w, int field, const QString &text)
{
    auto *edit = w.find<TextField>(QStringLiteral("Risultato"), field)->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The results file of an old version, whose settings line still holds a password.
const QString kLegacySettings = QStringLiteral("1<->0<->proxy.lan<->anna<->c2VjcmV0");

// The whole chain on a disk that cannot take the save: start-up rewrite, Save command, Save in
// the closing prompt; then, with room again, a save that works.
void saveOnAFullDisk(ShellFixture &f, const std::function<void()> &fill,
                     const std::function<void()> &free, const QString &reason)
{
    f.writeDatabase({{3, kLegacySettings}});
    const QByteArray before = f.temp.fileBytes();
    const QString path = QDir::toNativeSeparators(f.temp.path());
    fill();

    // Start-up: the password goes to the store, but the file cannot lose it yet.
    QVERIFY(f.start());
    f.temp.store->settle();
    QCOMPARE(f.temp.fileBytes(), before);
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY2(f.messages.shown.last().contains(path), qPrintable(f.messages.shown.last()));
    QVERIFY2(f.messages.shown.last().contains(reason), qPrintable(f.messages.shown.last()));
    QVERIFY(f.app().DatiModificati);
    QCOMPARE(f.temp.store->entries.value({QStringLiteral("proxy.lan"), QStringLiteral("anna")}),
             QStringLiteral("secret"));

    // The Save command.
    QVERIFY(f.showActive());
    typeScore(f.window(), 0, QStringLiteral("7"));
    QVERIFY(Menu().choose(QStringLiteral("SaveDatabase")));
    QCOMPARE(f.temp.fileBytes(), before);
    QCOMPARE(f.messages.shown.size(), 2);
    QVERIFY(f.messages.shown.last().contains(path));
    QVERIFY(f.messages.shown.last().contains(reason));
    QVERIFY(f.app().DatiModificati);
    Menu().update();
    QVERIFY(Menu().item(QStringLiteral("SaveDatabase"))->enabled());

    // Save in the closing prompt: the closing is cancelled.
    auto *scope = new QObject;
    QTimer::singleShot(0, scope, [] {
        if (FinestraRegistra *prompt = FinestraRegistra::existing())
            prompt->find<PushButton>(QStringLiteral("BottoneSi"))->push();
    });
    QVERIFY(!f.window().close());
    delete scope;
    QCOMPARE(f.temp.fileBytes(), before);
    QCOMPARE(f.messages.shown.size(), 3);
    QVERIFY(f.messages.shown.last().contains(path));
    QVERIFY(f.quits.isEmpty());
    QVERIFY(!f.app().Uscita);
    QVERIFY(f.app().DatiModificati);
    QVERIFY(Window1::existing() != nullptr);

    // With room again, the same data save; no temporary file is left beside the results.
    free();
    QVERIFY(Menu().choose(QStringLiteral("SaveDatabase")));
    QCOMPARE(f.messages.shown.size(), 3);
    QVERIFY(!f.app().DatiModificati);
    const QStringList lines = f.fileLines();
    QCOMPARE(lines.size(), App::kFileLines);
    QCOMPARE(lines.at(7), QStringLiteral("7"));
    QCOMPARE(lines.at(2), QStringLiteral("1<->0<->proxy.lan<->anna<->"));
    QCOMPARE(QDir(f.app().DataFolder).entryList(QDir::Files | QDir::Hidden),
             QStringList{f.app().NomeDB});
}

} // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Under the save, a disk that stops taking bytes part-way or cannot push them out.
    void failingWrites_data()
    {
        QTest::addColumn<int>("fails");
        QTest::newRow("write stops part-way") << int(FailingDisk::Fails::PartWay);
        QTest::newRow("flush fails") << int(FailingDisk::Fails::Flush);
    }
    void failingWrites()
    {
        QFETCH(int, fails);
        ShellFixture f;
        std::unique_ptr<FailingDisk> disk;
        saveOnAFullDisk(
            f, [&] { disk = std::make_unique<FailingDisk>(FailingDisk::Fails(fails)); },
            [&] { disk.reset(); }, QStringLiteral("not every byte could be written"));
    }

    // The failing write alone: the old file stays byte for byte and the reason comes back.
    void writeWholeFileKeepsOldFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("results.tdb"));
        QString reason;
        QVERIFY(writeWholeFile(path, "old\n", reason));
        FailingDisk disk(FailingDisk::Fails::PartWay);
        QVERIFY(!writeWholeFile(path, QByteArray(100000, 'n'), reason));
        QVERIFY(!reason.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old\n"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // Short writes that each take a part go on until every byte is in: the new file is whole.
    void shortWritesAreRetried()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("results.tdb"));
        QString reason;
        QVERIFY(writeWholeFile(path, "old\n", reason));
        QByteArray content;
        for (int i = 0; content.size() < 100000; ++i)
            content += QByteArray::number(i) + '\n';
        TricklingDisk disk;
        QVERIFY2(writeWholeFile(path, content, reason), qPrintable(reason));
        QVERIFY(disk.writes > 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }

    // A real filesystem of 64 KiB that fills up, in a private mount namespace.
    void realFullDisk()
    {
        const QString inside = privatemount::mountPoint();
        if (!inside.isEmpty()) {
            ShellFixture f;
            f.app().DataFolder = inside;
            FillerFile filler{QDir(inside).filePath(QStringLiteral("filler"))};
            saveOnAFullDisk(
                f, [&] { filler.fill(); }, [&] { filler.free(); },
                QStringLiteral("No space left on device"));
            return;
        }
        if (!privatemount::permitted())
            SKIP_FOR_WANT_OF_RIGHTS("Mounting a small filesystem in a private mount namespace is "
                                    "not permitted here (it needs root or CAP_SYS_ADMIN).");
        QByteArray output;
        QVERIFY2(privatemount::runInside(QStringLiteral("size=64k"), "TestFullDisk", "realFullDisk",
                                         output),
                 output.constData());
    }
};

VANTOR_TEST(TestFullDisk)
#include "test_full_disk.moc"
