#include "keychain_credential_store.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

// QtKeychain's jobs report back through the event loop; ours are short, so wait for them.
void runJob(QKeychain::Job &job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.start();
    loop.exec();
}

bool storeUnreachable(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::AccessDenied ||
           error == QKeychain::AccessDeniedByUser || error == QKeychain::OtherError ||
           error == QKeychain::NotImplemented;
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service) : m_service(std::move(service))
{
}

QString KeychainCredentialStore::entryKey(const QString &server, const QString &account)
{
    return account + QLatin1Char('@') + server;
}

std::optional<QString> KeychainCredentialStore::password(const QString &server,
                                                         const QString &account)
{
    QKeychain::ReadPasswordJob job(m_service);
    job.setInsecureFallback(false);
    job.setKey(entryKey(server, account));
    runJob(job);
    if (job.error() == QKeychain::NoError) {
        m_reachable = true;
        return job.textData();
    }
    if (job.error() != QKeychain::EntryNotFound)
        m_reachable = !storeUnreachable(job.error());
    return std::nullopt;
}

bool KeychainCredentialStore::setPassword(const QString &server, const QString &account,
                                          const QString &password)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setInsecureFallback(false);
    job.setKey(entryKey(server, account));
    job.setTextData(password);
    runJob(job);
    m_reachable = job.error() == QKeychain::NoError || !storeUnreachable(job.error());
    return job.error() == QKeychain::NoError;
}

bool KeychainCredentialStore::removePassword(const QString &server, const QString &account)
{
    QKeychain::DeletePasswordJob job(m_service);
    job.setInsecureFallback(false);
    job.setKey(entryKey(server, account));
    runJob(job);
    if (job.error() == QKeychain::EntryNotFound)
        return true;
    m_reachable = job.error() == QKeychain::NoError || !storeUnreachable(job.error());
    return job.error() == QKeychain::NoError;
}
