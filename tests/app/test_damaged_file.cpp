#include "app/menu.h"
#include "data/default_database.h"
#include "platform/menu_bar.h"
#include "support/fake_clock.h"
#include "support/shell_fixture.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The first start's file, its lines as the row changes them, each ended by end.
QByteArray fileOf(App &a, qsizetype lineCount, const QByteArray &end = "\n",
                  const QByteArray &team = {})
{
    QStringList lines = defaultDatabaseLines(a);
    while (lines.size() < lineCount)
        lines << QStringLiteral("extra");
    QByteArray bytes;
    for (qsizetype i = 0; i < lineCount; ++i) {
        // Line 6 is group A's first home team.
        bytes += i == 5 && !team.isEmpty() ? team : lines.at(i).toUtf8();
        bytes += end;
    }
    return bytes;
}

QByteArray bytesAt(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool save()
{
    app().DatiModificati = true;
    return Menu().choose(QStringLiteral("SaveDatabase"));
}

// The copies beside the results file.
QStringList copiesIn(const App &a)
{
    return QDir(a.DataFolder).entryList({a.NomeDB + QStringLiteral(".damaged-*")},
                                        QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// A results file that is short, holds NUL bytes or is not UTF-8 is read as it is, told about
// once, and kept beside the new one before the first save replaces it.
class TestDamagedFile : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void damagedFileIsToldAndKept_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QByteArray>("team");
        QTest::addColumn<QString>("said");
        QTest::newRow("10 lines") << "EN" << 10 << QByteArray() << "it has 10 lines instead of 165";
        QTest::newRow("10 lines, Italian") << "IT" << 10 << QByteArray() << "ha 10 righe invece di 165";
        QTest::newRow("empty") << "EN" << 0 << QByteArray() << "it has 0 lines instead of 165";
        QTest::newRow("164 lines") << "EN" << 164 << QByteArray() << "it has 164 lines";
        QTest::newRow("NUL bytes") << "EN" << 165 << QByteArray("Switz\0rland", 11)
                                   << "it holds NUL bytes";
        QTest::newRow("Latin-1, not UTF-8") << "EN" << 165 << QByteArray("Portugal \xe9t\xe9")
                                            << "it is not valid UTF-8 text";
        QTest::newRow("not UTF-8, Italian") << "IT" << 165 << QByteArray("\xff\xfe")
                                            << "non è testo UTF-8 valido";
    }
    void damagedFileIsToldAndKept()
    {
        QFETCH(QString, language);
        QFETCH(int, lineCount);
        QFETCH(QByteArray, team);
        QFETCH(QString, said);
        FakeClock clock(QDateTime(QDate(2008, 6, 29), QTime(20, 45, 7)));
        ShellFixture f(language);
        const QByteArray damaged = fileOf(f.app(), lineCount, "\n", team);
        f.temp.writeFile(damaged);
        const QString copy = f.temp.path() + QStringLiteral(".damaged-20080629-204507");

        QVERIFY(f.start());
        QCOMPARE(f.messages.shown.size(), 1);
        const QString message = f.messages.shown.first();
        QVERIFY2(message.contains(said), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(f.temp.path())), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(copy)), qPrintable(message));
        // Read as it stands: nothing is written at start-up.
        QCOMPARE(f.temp.fileBytes(), damaged);

        QVERIFY(save());
        QCOMPARE(bytesAt(copy), damaged);
        QCOMPARE(f.fileLines().size(), 165);
        // Once kept, the copy stays as it is: a later save makes no other.
        QVERIFY(save());
        QCOMPARE(copiesIn(f.app()), QStringList{QFileInfo(copy).fileName()});
        QCOMPARE(f.messages.shown.size(), 1);
    }

    // A whole file gets no word and no copy, whatever its line ends, a mark at its start or
    // more lines than needed.
    void wholeFileIsNotTold_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        TempApp t;
        QTest::newRow("as first written") << fileOf(t.app, 165);
        QTest::newRow("CR LF line ends") << fileOf(t.app, 165, "\r\n");
        QTest::newRow("CR line ends") << fileOf(t.app, 165, "\r");
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf") + fileOf(t.app, 165);
        // Line 165, the final's last score, is empty in a first file.
        QTest::newRow("no line end at the end") << fileOf(t.app, 165).chopped(1) + "2";
        QTest::newRow("170 lines") << fileOf(t.app, 170);
    }
    void wholeFileIsNotTold()
    {
        QFETCH(QByteArray, bytes);
        ShellFixture f;
        f.temp.writeFile(bytes);
        QVERIFY(f.start());
        QVERIFY2(f.messages.shown.isEmpty(), qPrintable(f.messages.shown.join(u'\n')));
        QVERIFY(save());
        QVERIFY(copiesIn(f.app()).isEmpty());
    }

    // Earlier copies stay as they are, through the start-up's clean-up and the save; the new
    // one takes the next free second.
    void earlierCopiesStay()
    {
        FakeClock clock(QDateTime(QDate(2008, 6, 29), QTime(20, 45, 7)));
        ShellFixture f;
        QVERIFY(QDir().mkpath(f.app().DataFolder));
        const QString base = f.temp.path() + QStringLiteral(".damaged-");
        QFile earlier(base + QStringLiteral("20080629-204507"));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier copy");
        earlier.close();
        // A link of that name holds it too, even one that leads nowhere.
        QVERIFY(QFile::link(base + QStringLiteral("gone"), base + QStringLiteral("20080629-204508")));
        const QByteArray damaged = fileOf(f.app(), 10);
        f.temp.writeFile(damaged);

        QVERIFY(f.start());
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(f.messages.shown.first().contains(QStringLiteral(".damaged-20080629-204509")));
        QVERIFY(save());
        QCOMPARE(bytesAt(base + QStringLiteral("20080629-204507")), QByteArray("an earlier copy"));
        QVERIFY(QFileInfo(base + QStringLiteral("20080629-204508")).isSymLink());
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("gone")));
        QCOMPARE(bytesAt(base + QStringLiteral("20080629-204509")), damaged);
        QCOMPARE(copiesIn(f.app()).size(), 3);
    }

    // While the copy cannot be made, no save replaces the file; once it can, the save goes on.
    void noSaveWithoutTheCopy()
    {
        FakeClock clock(QDateTime(QDate(2008, 6, 29), QTime(20, 45, 7)));
        ShellFixture f;
        const QByteArray damaged = fileOf(f.app(), 10);
        f.temp.writeFile(damaged);
        QVERIFY(f.start());
        const QString copy = f.temp.path() + QStringLiteral(".damaged-20080629-204507");
        // Something else took the name after the start.
        QVERIFY(QDir().mkdir(copy));

        QVERIFY(save());
        QCOMPARE(f.messages.shown.size(), 2);
        const QString message = f.messages.shown.last();
        QVERIFY2(message.contains(QStringLiteral("could not be saved")), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(copy)), qPrintable(message));
        QCOMPARE(f.temp.fileBytes(), damaged);
        QVERIFY(f.app().DatiModificati);

        QVERIFY(QDir().rmdir(copy));
        QVERIFY(save());
        QCOMPARE(bytesAt(copy), damaged);
        QCOMPARE(f.fileLines().size(), 165);
    }

    // A start that rewrites the file at once (an old version's password moving to the
    // credential store) keeps the damaged file first.
    void startUpRewriteKeepsTheCopy()
    {
        FakeClock clock(QDateTime(QDate(2008, 6, 29), QTime(20, 45, 7)));
        ShellFixture f;
        QList<QByteArray> lines = fileOf(f.app(), 10).split('\n');
        lines[2] = "1<->0<->proxy.lan<->anna<->c2VjcmV0";
        const QByteArray damaged = lines.join('\n');
        f.temp.writeFile(damaged);
        QVERIFY(f.start());
        QCOMPARE(bytesAt(f.temp.path() + QStringLiteral(".damaged-20080629-204507")), damaged);
        QCOMPARE(f.fileLines().at(2), QStringLiteral("1<->0<->proxy.lan<->anna<->"));
        QCOMPARE(f.messages.shown.size(), 1);
    }
};

VANTOR_TEST(TestDamagedFile)
#include "test_damaged_file.moc"
