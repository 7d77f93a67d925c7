#include "app/single_copy.h"
#include "data/default_database.h"
#include "support/fake_message_box.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QDeadlineTimer>
#include <QDir>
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
        // Qt's own notes (of the offscreen platform) off: what stays on stderr is the program's.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*=false"));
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

// What a start on a data folder in use tells, whole, in the build's language.
QString alreadyRunningMessage(const QString &language, const QString &dataFolder)
{
    const QString folder = QDir::toNativeSeparators(dataFolder);
    if (language == QLatin1String("IT"))
        return QStringLiteral("Vantor 2008 è già in esecuzione sui risultati in “%1”. Può "
                              "esserne aperta una sola copia alla volta, perché nessuna salvi "
                              "sopra i risultati dell’altra: usa la finestra già aperta.")
            .arg(folder);
    return QStringLiteral("Vantor 2008 is already running on the results in “%1”. Only one "
                          "copy can run at a time, so that neither saves over the other's "
                          "results: please use the window already open.")
        .arg(folder);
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
        QTest::newRow("English") << "EN";
        QTest::newRow("Italian") << "IT";
    }
    void secondStartIsTold()
    {
        QFETCH(QString, language);
        TempApp t(language);
        t.writeFile(defaultFile(t.app));
        SingleCopy first;
        QVERIFY(first.claim(t.app));

        FakeMessageBox messages;
        SingleCopy second;
        QVERIFY(!second.claim(t.app));
        QCOMPARE(messages.shown, QStringList{alreadyRunningMessage(language, t.app.DataFolder)});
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
        QCOMPARE(told, alreadyRunningMessage(QStringLiteral(VANTOR_LANGUAGE), t.app.DataFolder) +
                           u'\n');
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
};

VANTOR_TEST(TestSingleCopy)
#include "test_single_copy.moc"
