#include "app/single_copy.h"
#include "data/default_database.h"
#include "support/fake_message_box.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray defaultFile(App &a)
{
    return (defaultDatabaseLines(a).join(u'\n') + u'\n').toUtf8();
}

// The program itself, offscreen, with its data under home.
struct Copy
{
    QProcess process;

    explicit Copy(const QString &home)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VANTOR_PROGRAM), QStringList());
    }
    ~Copy()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
};

// The process that holds the lock at path, as the lock tells, once it names pid; 0 when it
// does not within the time.
qint64 waitForHolder(const QString &lockPath, qint64 pid)
{
    QLockFile lock(lockPath);
    qint64 holder = 0;
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (lock.getLockInfo(&holder, nullptr, nullptr) && holder == pid)
            return holder;
        QTest::qWait(50);
    }
    return 0;
}

} // namespace

class TestSingleCopy : public QObject
{
    Q_OBJECT

private slots:
    // A second start on a data folder in use says so in the build's language, naming the
    // folder, and reads nothing.
    void secondStartIsTold_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("words");
        QTest::newRow("English") << "EN" << "is already running";
        QTest::newRow("Italian") << "IT" << "è già in esecuzione";
    }
    void secondStartIsTold()
    {
        QFETCH(QString, language);
        QFETCH(QString, words);
        TempApp t(language);
        t.writeFile(defaultFile(t.app));
        SingleCopy first;
        QVERIFY(first.claim(t.app));

        FakeMessageBox messages;
        SingleCopy second;
        QVERIFY(!second.claim(t.app));
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.shown.first().contains(words), qPrintable(messages.shown.first()));
        QVERIFY(messages.shown.first().contains(QDir::toNativeSeparators(t.app.DataFolder)));
        QVERIFY(t.app.Riga[1].isEmpty());
    }

    // Two copies of the program on one data folder: the second ends on its own at once and
    // leaves the results as they were; a copy that was killed blocks no later start.
    void twoCopiesOfTheProgram()
    {
        QTemporaryDir home;
        // The program's own file and words: those of the build's language.
        TempApp t(QStringLiteral(VANTOR_LANGUAGE));
        t.app.DataFolder = QDir(home.path()).filePath(QStringLiteral("Vantor/Vantor 2008"));
        QVERIFY(QDir().mkpath(t.app.DataFolder));
        t.writeFile(defaultFile(t.app));
        const QByteArray before = t.fileBytes();
        const QString lockPath = SingleCopy::lockPath(t.app);

        Copy first(home.path());
        QVERIFY(first.process.waitForStarted());
        QVERIFY(waitForHolder(lockPath, first.process.processId()) != 0);

        Copy second(home.path());
        QVERIFY(second.process.waitForFinished(15000));
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);
        const QString told = QString::fromUtf8(second.process.readAllStandardError());
        const QString words = t.app.inLanguage(QStringLiteral("Vantor 2008 is already running"),
                                               QStringLiteral("Vantor 2008 è già in esecuzione"));
        QVERIFY2(told.contains(words), qPrintable(told));
        QCOMPARE(t.fileBytes(), before);
        QCOMPARE(first.process.state(), QProcess::Running);

        first.process.kill();
        QVERIFY(first.process.waitForFinished());
        QVERIFY(QFileInfo::exists(lockPath));
        Copy third(home.path());
        QVERIFY(third.process.waitForStarted());
        QVERIFY(waitForHolder(lockPath, third.process.processId()) != 0);
        QCOMPARE(third.process.state(), QProcess::Running);
    }

    // The program runs with Qt's own texts (its dialogs' buttons and labels) in the build's
    // language: an Italian build keeps Qt's Italian catalogue mapped for as long as it runs,
    // an English one needs none.
    void qtTextsInTheBuildsLanguage()
    {
        QTemporaryDir home;
        TempApp t(QStringLiteral(VANTOR_LANGUAGE));
        t.app.DataFolder = QDir(home.path()).filePath(QStringLiteral("Vantor/Vantor 2008"));
        QVERIFY(QDir().mkpath(t.app.DataFolder));
        t.writeFile(defaultFile(t.app));

        Copy copy(home.path());
        QVERIFY(copy.process.waitForStarted());
        const qint64 pid = copy.process.processId();
        // The lock is taken once the translations are in place.
        QVERIFY(waitForHolder(SingleCopy::lockPath(t.app), pid) != 0);
        QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
        QVERIFY(maps.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList catalogues;
        for (const QByteArray &line : maps.readAll().split('\n'))
            if (line.endsWith(".qm"))
                catalogues << QFileInfo(QString::fromUtf8(line.split(' ').last())).fileName();
        catalogues.removeDuplicates();
        const QStringList expected =
            t.app.inItalian() ? QStringList{QStringLiteral("qtbase_it.qm")} : QStringList{};
        QCOMPARE(catalogues, expected);
    }
};

VANTOR_TEST(TestSingleCopy)
#include "test_single_copy.moc"
