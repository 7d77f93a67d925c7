// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/default_database.h"
#include "support/fake_message_box.h"
#include "support/filled_results.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

// Tests of how the application reads and saves its database file, each on a fresh TempApp so no
// state passes between tests. LeggiDatabase writes a default file on first start, reads LF, CRLF
// and CR alike, drops leading byte-order marks, fills a short file from defaultDatabaseLines and
// ignores lines past 165. ScriviDatabase and ComandoSalva write 165 LF-ended lines in UTF-8, leave
// the old file whole when they fail, and refuse anything over App::kLargestFile. A second TempApp
// pointed at the same DataFolder reads back what the first saved, and the proxy password goes to
// the fake store, never into the file.
class TestDatabaseFile : public QObject
{
    Q_OBJECT

private slots:
    void firstStartCreatesDefaultFile()
    {
        TempApp t;
        // No file exists before the first read: the read itself writes the default one.
        QVERIFY(!QFileInfo::exists(t.path()));
        QVERIFY(t.app.LeggiDatabase());
        QVERIFY(QFileInfo::exists(t.path()));
        QCOMPARE(QFileInfo(t.path()).fileName(), QStringLiteral("Vantor 2008 DB (EN).tdb"));
        QCOMPARE(t.app.Riga[2], QStringLiteral("Active group:"));
        QCOMPARE(t.app.Riga[3], QStringLiteral("1<->0<->"));
        QCOMPARE(t.app.Riga[165], QString());
        // 165 lines each ended by a bare LF, so the count of '\n' is the line count and no CR is
        // written.
        QCOMPARE(t.fileBytes().count('\n'), 165);
        QVERIFY(!t.fileBytes().contains('\r'));
        // Riga is indexed from 1: index 0 and index 166 lie outside the file's lines and stay
        // empty.
        QVERIFY(t.app.Riga[0].isEmpty());
        QVERIFY(t.app.Riga[166].isEmpty());
    }

    void dataFolderIsCreated()
    {
        TempApp t;
        // None of the three nested folders exists yet; the read creates them all.
        t.app.DataFolder = t.folder.filePath(QStringLiteral("a/b/c"));
        QVERIFY(t.app.LeggiDatabase());
        QVERIFY(QFileInfo::exists(t.path()));
    }

    void unusableDataFolderIsReported()
    {
        TempApp t;
        // A plain file stands where the data folder should be, so no folder can be made there; the
        // read fails and its error names the path.
        QFile blocker(t.folder.filePath(QStringLiteral("plain-file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        t.app.DataFolder = blocker.fileName();
        QVERIFY(!t.app.LeggiDatabase());
        QVERIFY(t.app.lastFileError().contains(QStringLiteral("plain-file")));
    }

    void existingFileIsNeverRewritten()
    {
        TempApp t;
        // Only three lines: reading must neither pad this file to 165 lines nor rewrite it.
        const QByteArray odd = "x\ny\n1<->0<->\n";
        t.writeFile(odd);
        QVERIFY(t.app.LeggiDatabase());
        QCOMPARE(t.fileBytes(), odd);
        // Neither of its first two lines is what the layout has there: the heading and the
        // label stand in their places.
        QCOMPARE(t.app.Riga[1], defaultDatabaseLines(t.app).first());
        QCOMPARE(t.app.Riga[3], QStringLiteral("1<->0<->"));
    }

    void lineEndsReadAlike_data()
    {
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CRLF") << QByteArray("\r\n");
        QTest::newRow("CR") << QByteArray("\r");
    }
    void lineEndsReadAlike()
    {
        QFETCH(QByteArray, end);
        TempApp t;
        QStringList lines = filledResultsLines(t.app);
        lines[7].clear();
        QByteArray content;
        for (const QString &line : std::as_const(lines))
            content += line.toUtf8() + end;
        t.writeFile(content);
        QVERIFY(t.app.LeggiDatabase());
        // None of the three endings raises a start-up notice.
        QVERIFY(t.app.startUpNotices.isEmpty());
        for (int i = 1; i <= 165; ++i)
            QCOMPARE(t.app.Riga[i], lines.at(i - 1));
    }

    void utf8RoundTrip()
    {
        TempApp t;
        QVERIFY(t.app.LeggiDatabase());
        // Non-ASCII text in the settings line must come back unchanged through a save and a second
        // read, so what the save writes must be the UTF-8 that the read decodes.
        t.app.Riga[3] = QStringLiteral("1<->0<->proxy.lan<->Côte d'Ivoire – Ελλάδα<->");
        QVERIFY(t.app.ScriviDatabase());
        TempApp again;
        again.app.DataFolder = t.app.DataFolder;
        QVERIFY(again.app.LeggiDatabase());
        for (int i = 1; i <= 165; ++i)
            QCOMPARE(again.app.Riga[i], t.app.Riga[i]);
    }

    // Byte-order marks at the start of a file are none of line 1's, however many an editor
    // left there: what is read is what a save writes and the next start reads again.
    void firstLineSurvivesSaving_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("firstLine");
        // A header, so that the save that keeps the short file's copy leaves line 1 as it is.
        const QByteArray mark("\xEF\xBB\xBF");
        // The header ends with LF only, the same line end a save writes.
        const QByteArray header("line 1<->1.1<->vantor2008onlinedb\n");
        const QString line1 = QStringLiteral("line 1<->1.1<->vantor2008onlinedb");
        QTest::newRow("no mark") << header << line1;
        QTest::newRow("one mark") << mark + header << line1;
        QTest::newRow("two marks") << mark + mark + header << line1;
        QTest::newRow("three marks") << mark + mark + mark + header << line1;
        // A mark after "line" is part of the line's text: it is read as the character U+FEFF, not
        // dropped.
        QTest::newRow("a mark inside line 1")
            << "line" + mark + header.mid(4)
            << QStringLiteral("line") + QChar(0xFEFF) + line1.mid(4);
    }
    void firstLineSurvivesSaving()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, firstLine);
        TempApp t;
        t.writeFile(content);
        QVERIFY(t.app.LeggiDatabase());
        QCOMPARE(t.app.Riga[1], firstLine);
        QVERIFY(t.app.ScriviDatabase());
        TempApp again;
        again.app.DataFolder = t.app.DataFolder;
        QVERIFY(again.app.LeggiDatabase());
        QCOMPARE(again.app.Riga[1], firstLine);
    }

    void shortAndLongFiles_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << 0;
        QTest::newRow("short") << 10;
        QTest::newRow("long") << 170;
    }
    void shortAndLongFiles()
    {
        QFETCH(int, count);
        TempApp t;
        const QStringList filled = filledResultsLines(t.app);
        QByteArray content;
        // Lines past 165 hold "line N", which has no place in Riga.
        for (int i = 1; i <= count; ++i)
            content +=
                (i <= 165 ? filled.at(i - 1).toUtf8() : "line " + QByteArray::number(i)) + "\n";
        t.writeFile(content);
        QVERIFY(t.app.LeggiDatabase());
        // A short file's missing lines are those of a first start's file; a long one's last
        // lines have no place.
        const QStringList first = defaultDatabaseLines(t.app);
        for (int i = 1; i <= 165; ++i)
            QCOMPARE(t.app.Riga[i], i <= count ? filled.at(i - 1) : first.at(i - 1));
        QVERIFY(t.app.Riga[166].isEmpty());
        QVERIFY(t.app.ScriviDatabase());
        // The save writes 165 lines whatever the file had: the empty and short files padded, the
        // long one cut.
        QCOMPARE(t.fileBytes().count('\n'), 165);
    }

    void saveWritesLinesAndClearsFlag()
    {
        TempApp t;
        QVERIFY(t.app.LeggiDatabase());
        t.app.LeggiRigaImpostazioni();
        t.app.GruppoAttivo = 2;
        t.app.TimeZoneSecondsDiff = 19800;
        t.app.Riga[200] = QStringLiteral("online only");
        t.app.DatiModificati = true;
        t.app.StatisticheDaAggiornare = true;
        QVERIFY(t.app.ComandoSalva());
        QVERIFY(!t.app.DatiModificati);
        // A save clears DatiModificati only; StatisticheDaAggiornare stays set.
        QVERIFY(t.app.StatisticheDaAggiornare);
        const QList<QByteArray> lines = t.fileBytes().split('\n');
        QCOMPARE(lines.size(), 166);
        QCOMPARE(lines.at(2), QByteArray("2<->5.5<-><-><->"));
        QVERIFY(!t.fileBytes().contains("online only"));

        const QByteArray first = t.fileBytes();
        // A second save with nothing changed writes the same bytes.
        QVERIFY(t.app.ComandoSalva());
        QCOMPARE(t.fileBytes(), first);
    }

    // The file name is made so long that the save's temporary file cannot be made beside it.
    void failedSaveLeavesOldFileWhole()
    {
        TempApp t;
        // The file itself can have this long name, but the save's temporary file, named beside it,
        // cannot be made.
        t.app.NomeDB = QString(250, QLatin1Char('v'));
        t.writeFile(QByteArray("header\n").repeated(165));
        QVERIFY(t.app.LeggiDatabase());
        const QByteArray before = t.fileBytes();
        QVERIFY(!before.isEmpty());
        t.app.Riga[6] = QStringLiteral("changed");
        t.app.DatiModificati = true;
        QVERIFY(!t.app.ComandoSalva());
        QCOMPARE(t.fileBytes(), before);
        QVERIFY(t.app.DatiModificati);
        QVERIFY(t.app.lastFileError().contains(QDir::toNativeSeparators(t.path())));
        // Only the old file remains in the folder, hidden files included: the failed save left no
        // temporary file.
        QCOMPARE(QDir(t.folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // A save never writes what the next start would refuse as too large: at the limit the file
    // is written and reads back; one byte over, the old file stays and the user is told.
    void saveWithinTheReadLimit_data()
    {
        QTest::addColumn<qint64>("extra");
        QTest::addColumn<bool>("saved");
        QTest::newRow("exactly the limit") << qint64(0) << true;
        QTest::newRow("one byte over") << qint64(1) << false;
        // Three bytes of UTF-8 a character: a line that fits in memory need not fit on disk.
        QTest::newRow("characters wider on disk") << qint64(App::kLargestFile) << false;
    }
    void saveWithinTheReadLimit()
    {
        QFETCH(qint64, extra);
        QFETCH(bool, saved);
        TempApp t;
        QVERIFY(t.app.LeggiDatabase());
        t.app.LeggiRigaImpostazioni();
        t.app.AggiornaRigaImpostazioni();
        const QByteArray before = t.fileBytes();
        // The settings line grows, as a long proxy user name makes it.
        const QString settings = QStringLiteral("1<->0<-><->");
        qint64 others = 0;
        for (int i = 1; i <= 165; ++i)
            others += (i == 3 ? settings : t.app.Riga[i]).toUtf8().size() + 1;
        // The third row pads with kLargestFile / 2 euro signs of three bytes each, so the file's
        // bytes exceed the limit by half again while its characters stay below it.
        if (extra == App::kLargestFile)
            t.app.Riga[3] = settings + QString(App::kLargestFile / 2, QChar(0x20AC));
        else
            t.app.Riga[3] =
                settings + QString(App::kLargestFile - others + extra, QLatin1Char('x'));
        QCOMPARE(t.app.ScriviDatabase(), saved);
        if (!saved) {
            QCOMPARE(t.fileBytes(), before);
            QVERIFY(t.app.lastFileError().contains(QDir::toNativeSeparators(t.path())));
            QVERIFY(t.app.lastFileError().contains(QString::number(App::kLargestFile)));
            return;
        }
        // At the limit the file is written to the exact byte count and reads back with no notice.
        QCOMPARE(t.fileBytes().size(), App::kLargestFile);
        QVERIFY(t.app.LeggiDatabase());
        QVERIFY(t.app.startUpNotices.isEmpty());
        QCOMPARE(t.app.Riga[3].size(), App::kLargestFile - others + settings.size());
    }

    void saveStoresPasswordUnderServerAndUser()
    {
        TempApp t;
        QVERIFY(t.app.LeggiDatabase());
        t.app.LeggiRigaImpostazioni();
        t.app.ProxyServer = QStringLiteral("proxy.lan:3128");
        t.app.ProxyUserName = QStringLiteral("anna");
        t.app.ProxyPassword = QStringLiteral("s3cret");
        QVERIFY(t.app.ComandoSalva());
        // Lets the fake store finish its write before its entries are looked at.
        t.store->settle();
        // The password is stored under the pair of proxy server and user name.
        QCOMPARE(t.store->entries.value({QStringLiteral("proxy.lan:3128"), QStringLiteral("anna")}),
                 QStringLiteral("s3cret"));
        QVERIFY(!t.fileBytes().contains("s3cret"));
        QVERIFY(t.fileBytes().contains("1<->0<->proxy.lan:3128<->anna<->\n"));
    }

    void noProxyStoresNothing()
    {
        TempApp t;
        QVERIFY(t.app.LeggiDatabase());
        t.app.ProxyPassword = QStringLiteral("unused");
        QVERIFY(t.app.ScriviDatabase());
        // With no proxy server set, the store is never called, though a password is present.
        QCOMPARE(t.store->calls, 0);
    }

    void unreachableStoreStillSaves()
    {
        TempApp t;
        FakeMessageBox messages;
        QVERIFY(t.app.LeggiDatabase());
        // An unreachable store does not stop the save: one message is shown and the password is
        // kept for this run only.
        t.store->canReach = false;
        t.app.ProxyServer = QStringLiteral("proxy.lan");
        t.app.ProxyPassword = QStringLiteral("s3cret");
        QVERIFY(t.app.ComandoSalva());
        t.store->settle();
        QVERIFY(t.app.passwordOnlyForThisRun());
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(!t.fileBytes().contains("s3cret"));
    }
};

VANTOR_TEST(TestDatabaseFile)
#include "test_database_file.moc"
