#include "single_copy.h"

#include "app.h"
#include "dialog1.h"
#include "platform/lock_file.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

const QByteArray SingleCopy::kRequest = QByteArrayLiteral("vantor2008 front\n");
const QByteArray SingleCopy::kAnswer = QByteArrayLiteral("vantor2008 in front\n");

namespace {

// A socket's path must fit in 108 bytes; Qt first makes it under a name some 8 bytes longer.
constexpr qsizetype kLongestSocketPath = 96;

// Only this user's own processes are heard, and believed.
bool peerIsThisUser(qintptr descriptor)
{
    struct ucred peer = {};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::geteuid();
}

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

QString obstacleText(const App &a, const LockFile &lock)
{
    switch (lock.obstacle()) {
    case LockFile::Obstacle::Folder:
        return a.inLanguage(QStringLiteral("it is a folder"), QStringLiteral("è una cartella"));
    case LockFile::Obstacle::Link:
        return a.inLanguage(QStringLiteral("it is a link"), QStringLiteral("è un collegamento"));
    case LockFile::Obstacle::Pipe:
        return a.inLanguage(QStringLiteral("it is a pipe"), QStringLiteral("è una pipe"));
    case LockFile::Obstacle::Device:
        return a.inLanguage(QStringLiteral("it is a device"), QStringLiteral("è un dispositivo"));
    case LockFile::Obstacle::Socket:
        return a.inLanguage(QStringLiteral("it is a socket"), QStringLiteral("è un socket"));
    case LockFile::Obstacle::OtherOwner:
        return a.inLanguage(QStringLiteral("it belongs to another user"),
                            QStringLiteral("appartiene a un altro utente"));
    case LockFile::Obstacle::OtherNames:
        return a.inLanguage(QStringLiteral("it has other names (hard links)"),
                            QStringLiteral("ha altri nomi (collegamenti fisici)"));
    case LockFile::Obstacle::System:
    case LockFile::Obstacle::None:
        break;
    }
    return lock.systemReason();
}

} // namespace

SingleCopy::SingleCopy() = default;

SingleCopy::~SingleCopy()
{
    m_server.reset();
    m_lock.reset();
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
    m_lock = std::make_unique<LockFile>(lockPath(a));
    if (!folderUsable)
        return true;
    switch (m_lock->tryTake()) {
    case LockFile::Outcome::Taken:
        listen();
        return true;
    case LockFile::Outcome::CannotBeMade:
        return true;
    case LockFile::Outcome::InTheWay:
        a.startUpNotices << a.inLanguage(
                                 QStringLiteral("The lock file “%1” is in the way: %2. Vantor 2008 "
                                                "started without it, so a second copy could start "
                                                "on the same results. Remove or rename “%1”, then "
                                                "start the program again."),
                                 QStringLiteral("Il file di blocco “%1” è d’intralcio: %2. Vantor "
                                                "2008 è partito senza, perciò una seconda copia "
                                                "potrebbe avviarsi sugli stessi risultati. Elimina "
                                                "o rinomina “%1”, poi riavvia il programma."))
                                .arg(QDir::toNativeSeparators(m_lock->path()),
                                     obstacleText(a, *m_lock));
        return true;
    case LockFile::Outcome::HeldElsewhere:
        break;
    }
    if (askRunningCopy())
        return false;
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

bool SingleCopy::allowsSave()
{
    if (!m_lock || m_lock->isTaken())
        return true;
    const LockFile::Outcome outcome = m_lock->tryTake();
    if (outcome == LockFile::Outcome::Taken)
        listen();
    return outcome != LockFile::Outcome::HeldElsewhere;
}

// The copy that holds the lock may be starting still: it is asked again until the time is up.
bool SingleCopy::askRunningCopy() const
{
    const QString path = socketPath(*m_app);
    const QDeadlineTimer deadline(kAnswerWait);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            if (!peerIsThisUser(socket.socketDescriptor()))
                return false;
            socket.write(kRequest);
            QByteArray answer;
            while (answer.size() < kAnswer.size()) {
                if (socket.bytesAvailable() == 0 &&
                    !socket.waitForReadyRead(int(deadline.remainingTime())))
                    break;
                answer += socket.read(kAnswer.size() - answer.size());
            }
            return answer == kAnswer;
        }
        QThread::msleep(quint64(qMin<qint64>(100, deadline.remainingTime())));
    }
    return false;
}

void SingleCopy::listen()
{
    const QString path = socketPath(*m_app);
    const QByteArray name = QFile::encodeName(path);
    struct stat there = {};
    if (::lstat(name.constData(), &there) == 0) {
        // Under the lock, a socket here can only be a copy's that ended without closing it.
        // Anything else is the user's and stays; a second start then shows the message.
        if (!S_ISSOCK(there.st_mode) || ::unlink(name.constData()) != 0)
            return;
    }
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path))
        return;
    QLocalServer *listening = server.get();
    QObject::connect(listening, &QLocalServer::newConnection, listening, [this, listening] {
        while (QLocalSocket *socket = listening->nextPendingConnection())
            serve(socket);
    });
    m_server = std::move(server);
}

// Only the whole request, alone, from this user, brings the window to the front; anything
// else ends the connection unanswered.
void SingleCopy::serve(QLocalSocket *socket)
{
    const auto drop = [socket] {
        socket->abort();
        socket->deleteLater();
    };
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!peerIsThisUser(socket->socketDescriptor())) {
        drop();
        return;
    }
    QTimer::singleShot(kAnswerWait, socket, drop);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket, drop] {
        const QByteArray sent = socket->peek(kRequest.size() + 1);
        if (!kRequest.startsWith(sent)) {
            drop();
            return;
        }
        if (sent.size() < kRequest.size())
            return;
        QObject::disconnect(socket, &QLocalSocket::readyRead, nullptr, nullptr);
        socket->read(kRequest.size());
        bringToFront();
        socket->write(kAnswer);
        socket->disconnectFromServer();
    });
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
