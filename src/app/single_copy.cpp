#include "single_copy.h"

#include "app.h"
#include "platform/message_box.h"

#include <QDir>

QString SingleCopy::lockPath(const App &a)
{
    return QDir(a.DataFolder).filePath(QStringLiteral("vantor2008.lock"));
}

bool SingleCopy::claim(App &a)
{
    // A folder that cannot be made is told about when the results are read.
    if (!a.prepareDataFolder())
        return true;
    auto lock = std::make_unique<QLockFile>(lockPath(a));
    // A copy may run for days: only a holder that is no longer running leaves a stale lock.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return true;
    }
    if (lock->error() != QLockFile::LockFailedError)
        return true;
    MessageBox::current().inform(
        nullptr,
        a.inLanguage(QStringLiteral("Vantor 2008 is already running on the results in “%1”. "
                                    "Only one copy can run at a time, so that neither saves over "
                                    "the other's results: please use the window already open."),
                     QStringLiteral("Vantor 2008 è già in esecuzione sui risultati in “%1”. Può "
                                    "esserne aperta una sola copia alla volta, perché nessuna "
                                    "salvi sopra i risultati dell’altra: usa la finestra già "
                                    "aperta."))
            .arg(QDir::toNativeSeparators(a.DataFolder)));
    return false;
}
