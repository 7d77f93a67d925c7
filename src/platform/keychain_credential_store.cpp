#include "keychain_credential_store.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

// QtKeychain's jobs report back through the event loop; ours are short, so wait for them, up
// to the time limit. The job deletes itself when it ends, also after we stopped waiting.
bool finishedInTime(QKeychain::Job *job, std::chrono::milliseconds limit, QKeychain::Error &error,
                    QString *text = nullptr)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *done) {
        finished = true;
        error = done->error();
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(done); read && text)
            *text = read->textData();
        loop.quit();
    });
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    job->setAutoDelete(true);
    job->start();
    if (!finished)
        loop.exec();
    return finished;
}

bool storeUnreachable(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::AccessDenied ||
           error == QKeychain::AccessDeniedByUser || error == QKeychain::OtherError ||
           error == QKeychain::NotImplemented;
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service,
                                                 std::chrono::milliseconds timeLimit)
    : m_service(std::move(service)), m_timeLimit(timeLimit)
{
}

// A store that once let a request run out of time counts as unreachable for the rest of the
// run: nothing waits on it again.
bool KeychainCredentialStore::run(QKeychain::Job *job, QKeychain::Error &error, QString *text)
{
    if (m_silent) {
        delete job;
        return false;
    }
    job->setInsecureFallback(false);
    if (!finishedInTime(job, m_timeLimit, error, text)) {
        m_silent = true;
        m_reachable = false;
        return false;
    }
    return true;
}

QString KeychainCredentialStore::entryKey(const QString &server, const QString &account)
{
    return account + QLatin1Char('@') + server;
}

std::optional<QString> KeychainCredentialStore::password(const QString &server,
                                                         const QString &account)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(entryKey(server, account));
    QKeychain::Error error = QKeychain::NoError;
    QString text;
    if (!run(job, error, &text))
        return std::nullopt;
    if (error == QKeychain::NoError) {
        m_reachable = true;
        return text;
    }
    if (error != QKeychain::EntryNotFound)
        m_reachable = !storeUnreachable(error);
    return std::nullopt;
}

bool KeychainCredentialStore::setPassword(const QString &server, const QString &account,
                                          const QString &password)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(entryKey(server, account));
    job->setTextData(password);
    QKeychain::Error error = QKeychain::NoError;
    if (!run(job, error))
        return false;
    m_reachable = error == QKeychain::NoError || !storeUnreachable(error);
    return error == QKeychain::NoError;
}

bool KeychainCredentialStore::removePassword(const QString &server, const QString &account)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(entryKey(server, account));
    QKeychain::Error error = QKeychain::NoError;
    if (!run(job, error))
        return false;
    if (error == QKeychain::EntryNotFound)
        return true;
    m_reachable = error == QKeychain::NoError || !storeUnreachable(error);
    return error == QKeychain::NoError;
}
