// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "single_copy.h"

#include "app.h"
#include "dialog1.h"
#include "platform/folder_lock.h"
#include "platform/local_listener.h"
#include "platform/lock_file.h"
#include "platform/log_categories.h"
#include "platform/message_box.h"
#include "start_decision.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

const QByteArray SingleCopy::kRequest = QByteArrayLiteral("vantor2008 front\n");
const QByteArray SingleCopy::kAnswer = QByteArrayLiteral("vantor2008 in front\n");

namespace {

// A socket's path must fit in 108 bytes. The limit stays where earlier versions, which made the
// socket under a longer name first, put it: a copy of either kind finds the other's socket.
constexpr qsizetype kLongestSocketPath = 96;

// The user's own runtime folder, when it is one: no other user may enter it.
QString privateRuntimeFolder()
{
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    struct stat info = {};
    if (!QDir::isAbsolutePath(folder) || ::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return {};
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        return {};
    return folder;
}

// What stands at the lock file's path, in the user's words (either language) and the log's,
// side by side so that the two cannot drift apart; none where only the system can say.
struct ObstacleWords
{
    const char *english;
    const char *italian;
    const char *logged;
};

std::optional<ObstacleWords> obstacleWords(LockFile::Obstacle obstacle)
{
    switch (obstacle) {
    case LockFile::Obstacle::Folder:
        return ObstacleWords{"it is a folder", "è una cartella", "a folder"};
    case LockFile::Obstacle::Link:
        return ObstacleWords{"it is a link", "è un collegamento", "a link"};
    case LockFile::Obstacle::Pipe:
        return ObstacleWords{"it is a pipe", "è una pipe", "a pipe"};
    case LockFile::Obstacle::Device:
        return ObstacleWords{"it is a device", "è un dispositivo", "a device"};
    case LockFile::Obstacle::Socket:
        return ObstacleWords{"it is a socket", "è un socket", "a socket"};
    case LockFile::Obstacle::OtherOwner:
        return ObstacleWords{"it belongs to another user", "appartiene a un altro utente",
                             "another user's"};
    case LockFile::Obstacle::OtherNames:
        return ObstacleWords{"it has other names (hard links)",
                             "ha altri nomi (collegamenti fisici)", "a file with other names"};
    case LockFile::Obstacle::System:
    case LockFile::Obstacle::None:
        break;
    }
    return std::nullopt;
}

QString obstacleText(const App &a, const LockFile &lock)
{
    if (const auto words = obstacleWords(lock.obstacle()))
        return a.inLanguage(QString::fromUtf8(words->english), QString::fromUtf8(words->italian));
    // The system's words within the sentence: "Permission denied" as "permission denied", an
    // initial such as "RPC" as it stands.
    QString reason = lock.systemReason();
    if (reason.size() > 1 && reason.at(0).isUpper() && reason.at(1).isLower())
        reason[0] = reason.at(0).toLower();
    return a
        .inLanguage(QStringLiteral("it cannot be used (%1)"),
                    QStringLiteral("non si può usare (%1)"))
        .arg(reason);
}

// The log's words, in English whatever the build's language.
QString loggedOutcome(const LockFile &lock, LockFile::Outcome outcome)
{
    switch (outcome) {
    case LockFile::Outcome::Taken:
        return QStringLiteral("taken");
    case LockFile::Outcome::HeldElsewhere:
        return QStringLiteral("held by another process");
    case LockFile::Outcome::InTheWay:
    case LockFile::Outcome::CannotBeMade:
        break;
    }
    const auto words = obstacleWords(lock.obstacle());
    const QString why = words ? QString::fromUtf8(words->logged) : lock.systemReason();
    return (outcome == LockFile::Outcome::InTheWay ? QStringLiteral("in the way (%1)")
                                                   : QStringLiteral("cannot be made (%1)"))
        .arg(why);
}

const char *loggedState(FolderLockState state)
{
    switch (state) {
    case FolderLockState::Taken:
        return "taken";
    case FolderLockState::Unavailable:
        return "cannot be locked here";
    case FolderLockState::HeldByThisUser:
        return "held by a process of this user";
    case FolderLockState::HeldByAnotherUser:
        return "held by another user's process";
    case FolderLockState::HeldByUnknown:
        break;
    }
    return "held by a process not named here";
}

const char *loggedDecision(StartDecision decision)
{
    switch (decision) {
    case StartDecision::Run:
        return "run";
    case StartDecision::RunUnlessACopyAnswers:
        return "run unless a copy answers at once";
    case StartDecision::EndAfterAskingTheCopy:
        break;
    }
    return "end after asking the running copy";
}

} // namespace

SingleCopy::SingleCopy(std::chrono::milliseconds answerWait) : m_answerWait(answerWait)
{
}

SingleCopy::~SingleCopy()
{
    m_listener.reset();
    m_lock.reset();
    m_folderLock.reset();
    if (m_app && m_app->singleCopy == this)
        m_app->singleCopy = nullptr;
}

QString SingleCopy::lockPath(const App &a)
{
    return QDir(a.DataFolder).filePath(QStringLiteral("vantor2008.lock"));
}

// Every spelling of one folder (through a link, with dots) gives the same socket.
QString SingleCopy::socketPath(const App &a)
{
    QString folder = QFileInfo(a.DataFolder).canonicalFilePath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(QDir(a.DataFolder).absolutePath());
    const QString beside = QDir(folder).filePath(QStringLiteral("vantor2008.socket"));
    if (QFile::encodeName(beside).size() <= kLongestSocketPath)
        return beside;
    // A data folder too deep for a socket's path: a name of its own in the user's runtime
    // folder.
    const QString runtime = privateRuntimeFolder();
    if (runtime.isEmpty())
        return beside;
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(folder), QCryptographicHash::Sha256).toHex();
    return QDir(runtime).filePath(
        QStringLiteral("vantor2008-%1.socket").arg(QString::fromLatin1(hash.left(32))));
}

bool SingleCopy::claim(App &a)
{
    m_app = &a;
    a.singleCopy = this;
    // A folder that cannot be made is told about when the results are read.
    const bool folderUsable = a.prepareDataFolder();
    m_folderLock = std::make_unique<FolderLock>(a.DataFolder);
    m_lock = std::make_unique<LockFile>(lockPath(a));
    if (!folderUsable) {
        qCDebug(lcStart, "data folder “%s” cannot be made: run without a lock",
                qUtf8Printable(a.DataFolder));
        return true;
    }
    const LockFile::Outcome lockFile = m_lock->tryTake();
    qCDebug(lcStart, "lock file “%s”: %s", qUtf8Printable(m_lock->path()),
            qUtf8Printable(loggedOutcome(*m_lock, lockFile)));
    const StartDecision decision = decideStart(lockFile, [this] {
        const FolderLockState folder = takeFolder();
        qCDebug(lcStart, "data folder “%s”: %s", qUtf8Printable(m_folderLock->path()),
                loggedState(folder));
        return folder;
    });
    qCDebug(lcStart, "decision: %s", loggedDecision(decision));
    switch (decision) {
    case StartDecision::Run:
        break;
    case StartDecision::RunUnlessACopyAnswers:
        if (askRunningCopy(Asking::WhileSomethingListens)) {
            qCDebug(lcStart, "a copy answered: this start ends");
            letGo();
            return false;
        }
        qCDebug(lcStart, "no copy answered: this start runs");
        break;
    case StartDecision::EndAfterAskingTheCopy:
        // A copy that holds the folder alone may be about to take the lock file and save.
        letGo();
        if (askRunningCopy(Asking::UntilTheWaitIsUp)) {
            qCDebug(lcStart, "the running copy answered: this start ends");
        } else {
            qCDebug(lcStart, "no copy answered within %lld ms: the user is told",
                    qlonglong(m_answerWait.count()));
            tellAlreadyRunning(a);
        }
        return false;
    }
    m_lock->noteHolder();
    if (lockFile == LockFile::Outcome::InTheWay) {
        const QString started =
            m_folderLock->isTaken()
                ? a.inLanguage(QStringLiteral("with a lock on its data folder instead, which "
                                              "still keeps a second copy off the same results"),
                               QStringLiteral("bloccando invece la sua cartella dei dati, il che "
                                              "tiene comunque una seconda copia lontana dagli "
                                              "stessi risultati"))
                : a.inLanguage(QStringLiteral("without it, so a second copy could start on the "
                                              "same results"),
                               QStringLiteral("senza, perciò una seconda copia potrebbe avviarsi "
                                              "sugli stessi risultati"));
        a.startUpNotices << a.inLanguage(
                                 QStringLiteral("The lock file “%1” is in the way: %2. Vantor 2008 "
                                                "started %3. Remove or rename “%1”, then start "
                                                "the program again."),
                                 QStringLiteral("Il file di blocco “%1” è d’intralcio: %2. Vantor "
                                                "2008 è partito %3. Elimina o rinomina “%1”, poi "
                                                "riavvia il programma."))
                                .arg(QDir::toNativeSeparators(m_lock->path()),
                                     obstacleText(a, *m_lock), started);
    }
    if (m_lock->isTaken() || m_folderLock->isTaken())
        listen();
    return true;
}

void SingleCopy::letGo()
{
    if (m_lock)
        m_lock->release();
    if (m_folderLock)
        m_folderLock->release();
}

void SingleCopy::release()
{
    // The socket first, so that a start in between finds no copy to ask.
    m_listener.reset();
    letGo();
}

FolderLockState SingleCopy::takeFolder()
{
    switch (m_folderLock->tryTake()) {
    case FolderLock::Outcome::Taken:
        return FolderLockState::Taken;
    case FolderLock::Outcome::Unavailable:
        return FolderLockState::Unavailable;
    case FolderLock::Outcome::HeldElsewhere:
        break;
    }
    switch (m_folderLock->holder()) {
    case FolderLock::Holder::ThisUser:
        return FolderLockState::HeldByThisUser;
    case FolderLock::Holder::AnotherUser:
        return FolderLockState::HeldByAnotherUser;
    case FolderLock::Holder::Unknown:
        break;
    }
    return FolderLockState::HeldByUnknown;
}

// Another copy holds the data folder and did not answer: the user is told.
void SingleCopy::tellAlreadyRunning(App &a)
{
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
}

bool SingleCopy::allowsSave()
{
    if (!m_lock || m_lock->isTaken())
        return true;
    if (m_lock->tryTake() == LockFile::Outcome::HeldElsewhere)
        return false;
    m_lock->noteHolder();
    // A folder that could not be written at the start may take the socket now.
    if ((m_lock->isTaken() || m_folderLock->isTaken()) &&
        !(m_listener && m_listener->isListening()))
        listen();
    return true;
}

// A copy busy with a flood of connections closes some unanswered: it is asked again until the
// time is up.
bool SingleCopy::askRunningCopy(Asking asking) const
{
    const QString path = socketPath(*m_app);
    const QDeadlineTimer deadline(m_answerWait);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            if (!LocalListener::peerIsThisUser(int(socket.socketDescriptor())))
                return false;
            socket.write(kRequest);
            QByteArray answer;
            while (answer.size() < kAnswer.size()) {
                if (socket.bytesAvailable() == 0 &&
                    !socket.waitForReadyRead(int(deadline.remainingTime())))
                    break;
                answer += socket.read(kAnswer.size() - answer.size());
            }
            if (!answer.isEmpty() || deadline.hasExpired())
                return answer == kAnswer;
        } else if (asking == Asking::WhileSomethingListens &&
                   (socket.error() == QLocalSocket::ServerNotFoundError ||
                    socket.error() == QLocalSocket::ConnectionRefusedError)) {
            return false;
        }
        QThread::msleep(quint64(qMax<qint64>(0, qMin<qint64>(100, deadline.remainingTime()))));
    }
    return false;
}

// Under the lock, a socket at its path can only be a copy's that ended without removing it.
// Anything else is the user's and stays; a second start then shows the message.
void SingleCopy::listen()
{
    if (!m_listener)
        m_listener = std::make_unique<LocalListener>(kRequest, kAnswer, [this] { bringToFront(); });
    m_listener->listen(socketPath(*m_app));
}

void SingleCopy::bringToFront() const
{
    Window *window = m_app->mainWindow();
    if (!window)
        window = Dialog1::existing();
    if (!window)
        return;
    QWidget *frame = window->frame();
    frame->setWindowState(frame->windowState() & ~Qt::WindowMinimized);
    frame->show();
    frame->raise();
    frame->activateWindow();
    // A question the window waits on stays in front of it.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != frame) {
        modal->raise();
        modal->activateWindow();
    }
}

bool App::mayWriteResults()
{
    if (!singleCopy || singleCopy->allowsSave())
        return true;
    m_lastFileError =
        inLanguage(QStringLiteral("The results could not be saved to “%1”: another copy of "
                                  "Vantor 2008 is running on them (it holds “%2”). Your changes "
                                  "stay here, unsaved: close the other copy, then save again."),
                   QStringLiteral("Impossibile salvare i risultati in “%1”: un’altra copia di "
                                  "Vantor 2008 è in esecuzione su di essi (tiene “%2”). Le "
                                  "modifiche restano qui, non salvate: chiudi l’altra copia, poi "
                                  "salva di nuovo."))
            .arg(QDir::toNativeSeparators(databasePath()),
                 QDir::toNativeSeparators(SingleCopy::lockPath(*this)));
    return false;
}
