// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "keychain_answers.h"
#include "platform/keychain_credential_store.h"
#include "support/fake_message_box.h"
#include "support/temp_app.h"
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
// nothing. Nothing waits on it: each request returns at once, no answer is made up, nothing is
// told, and a save asks again.
class TestKeychainSilent : public QObject
{
    Q_OBJECT

private slots:
    void storeThatNeverAnswers()
    {
        // Only the child process started below has this variable set; it runs the checks on a
        // session bus that takes the connection and never replies, while the parent only starts
        // and judges it.
        if (qEnvironmentVariableIsSet(kSilentVariable)) {
            QElapsedTimer clock;
            clock.start();
            KeychainCredentialStore store(App::credentialService());
            CaughtAnswer read;
            store.read(QStringLiteral("proxy.lan"), QStringLiteral("anna"), read.catcher());
            // A read must hand back control within 500 ms, even though no answer ever comes.
            QVERIFY(clock.elapsed() < 500);

            TempApp t;
            FakeMessageBox messages;
            t.app.setCredentialStore(
                std::make_unique<KeychainCredentialStore>(App::credentialService()));
            QVERIFY(t.app.LeggiDatabase());
            t.app.ProxyServer = QStringLiteral("proxy.lan");
            t.app.ProxyPassword = QStringLiteral("s3cret");
            clock.restart();
            QVERIFY(t.app.ComandoSalva());
            // Two saves in a row both return at once: the second does not wait on the first.
            QVERIFY(t.app.ComandoSalva());
            QVERIFY(clock.elapsed() < 500);
            // No answer turns up within 6 s; none is made up in the store's place.
            QVERIFY(!read.arrives(6000));
            // The password stays pending, nothing is told in a message box, and the notice says
            // only that it waits.
            QVERIFY(t.app.passwordState().waiting());
            QCOMPARE(messages.shown, QStringList());
            QCOMPARE(t.app.passwordNotice(),
                     QStringLiteral("Waiting for the desktop's password store to answer."));
            return;
        }

        // The silent bus: connections wait in its backlog and are never answered.
        QTemporaryDir folder;
        QLocalServer bus;
        const QString socket = folder.filePath(QStringLiteral("bus"));
        // The server listens but never accepts, so connections wait in its backlog.
        QVERIFY(bus.listen(socket));
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kSilentVariable), QStringLiteral("1"));
        // The child's session bus is this socket, so the child never reaches a real bus.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + socket);
        child.setProcessEnvironment(environment);
        // The test binary reruns itself, its arguments naming this class and function.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("-only"), QStringLiteral("TestKeychainSilent"),
                     QStringLiteral("storeThatNeverAnswers")});
        const bool ended = child.waitForFinished(30000);
        // After 30 s a hung child is killed, so the output read below still shows how far it got.
        if (!ended)
            child.kill();
        const QByteArray output = child.readAll();
        QVERIFY2(ended, "a store that never answers held the program");
        // A zero exit code alone is not enough: the PASS line shows that this function ran in the
        // child.
        QVERIFY2(child.exitCode() == 0 &&
                     output.contains("PASS   : TestKeychainSilent::storeThatNeverAnswers()"),
                 output.constData());
    }
};

VANTOR_TEST(TestKeychainSilent)
#include "test_keychain_silent.moc"
