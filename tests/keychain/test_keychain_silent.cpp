#include "app/app.h"
#include "platform/keychain_credential_store.h"
#include "support/test_registry.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char *const kSilentVariable = "VANTOR_SILENT_STORE";

} // namespace

// A credential store that never answers: a session bus that takes the connection and says
// nothing. Each request gives up at its time limit, and after that nothing waits on the store.
class TestKeychainSilent : public QObject
{
    Q_OBJECT

private slots:
    void storeThatNeverAnswers()
    {
        if (qEnvironmentVariableIsSet(kSilentVariable)) {
            const std::chrono::milliseconds limit{400};
            KeychainCredentialStore store(App::credentialService(), limit);
            QElapsedTimer clock;
            clock.start();
            QVERIFY(!store.password(QStringLiteral("proxy.lan"), QStringLiteral("anna")));
            QVERIFY(!store.reachable());
            QVERIFY(clock.elapsed() >= limit.count() - 50);
            QVERIFY(clock.elapsed() < 3000);
            // Known silent: the next requests do not wait again.
            clock.restart();
            QVERIFY(!store.setPassword(QStringLiteral("proxy.lan"), QStringLiteral("anna"),
                                       QStringLiteral("s3cret")));
            QVERIFY(!store.removePassword(QStringLiteral("proxy.lan"), QStringLiteral("anna")));
            QVERIFY(clock.elapsed() < 100);
            QVERIFY(!store.reachable());
            return;
        }

        // The silent bus: connections wait in its backlog and are never answered.
        QTemporaryDir folder;
        QLocalServer bus;
        const QString socket = folder.filePath(QStringLiteral("bus"));
        QVERIFY(bus.listen(socket));
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kSilentVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + socket);
        child.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("-only"), QStringLiteral("TestKeychainSilent"),
                     QStringLiteral("storeThatNeverAnswers")});
        const bool ended = child.waitForFinished(20000);
        if (!ended)
            child.kill();
        const QByteArray output = child.readAll();
        QVERIFY2(ended, "a store that never answers held the requests");
        QVERIFY2(child.exitCode() == 0 &&
                     output.contains("PASS   : TestKeychainSilent::storeThatNeverAnswers()"),
                 output.constData());
        QVERIFY(clock.elapsed() < 10000);
    }
};

VANTOR_TEST(TestKeychainSilent)
#include "test_keychain_silent.moc"
