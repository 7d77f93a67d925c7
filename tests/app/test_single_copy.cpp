// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/menu.h"
#include "app/single_copy.h"
#include "data/default_database.h"
#include "mainwindow/window1.h"
#include "platform/menu_bar.h"
#include "support/fake_message_box.h"
#include "support/lacking_rights.h"
#include "support/private_mount.h"
#include "support/recorded_locks.h"
#include "support/shell_fixture.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// How long a second start made in this process waits for an answer that the test knows cannot
// come: the copy it asks is this very process, busy in the test, or no copy at all.
constexpr std::chrono::milliseconds kShortWait{300};
// A wait that a start which spent it is seen to have spent.
constexpr std::chrono::milliseconds kLongWait{20000};

QByteArray defaultFile(App &a)
{
    return (defaultDatabaseLines(a).join(u'\n') + u'\n').toUtf8();
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// A lock of the test's own on the file at path, as another copy would hold it; -1 when the
// file cannot be opened or the lock is held already.
int holdLock(const QString &path)
{
    const int fd = ::open(encoded(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The kernel's word: whether some open of the regular file at path holds its lock now.
bool lockedByAnother(const QString &path)
{
    const int fd =
        ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// The kernel's word on the data folder's own lock: whether some open of the folder holds it.
bool folderLockedByAnother(const QString &folder)
{
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// The process id the lock file names on its first line.
qint64 namedHolder(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readLine().trimmed().toLongLong();
}

// The program itself, offscreen, with its data under home.
struct Copy
{
    QProcess process;

    // openFiles: its limit of open files; 0 keeps this process's.
    explicit Copy(const QString &home, const QStringList &runAs = {}, rlim_t openFiles = 0)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home);
        environment.insert(QStringLiteral("HOME"), home);
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        // Qt's own notes (of the offscreen platform) off: what stays on stderr is the program's.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*=false"));
        process.setProcessEnvironment(environment);
        struct rlimit limit = {};
        if (openFiles != 0 && ::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
            limit.rlim_cur = openFiles;
            process.setChildProcessModifier([limit] { ::setrlimit(RLIMIT_NOFILE, &limit); });
        }
        if (runAs.isEmpty())
            process.start(QStringLiteral(VANTOR_PROGRAM), QStringList());
        else
            process.start(runAs.first(), runAs.mid(1) << QStringLiteral(VANTOR_PROGRAM));
    }
    ~Copy()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    // Waits with the event loop running, so that a copy in this process can answer.
    bool ends(int milliseconds = 15000)
    {
        return QTest::qWaitFor([this] { return process.state() == QProcess::NotRunning; },
                               milliseconds);
    }
    QString told() { return QString::fromUtf8(process.readAllStandardError()); }
};

// Until the process pid holds the lock at path, by the kernel and by the name it wrote.
bool waitForHolder(const QString &lockPath, qint64 pid)
{
    return QTest::qWaitFor(
        [&] { return namedHolder(lockPath) == pid && lockedByAnother(lockPath); }, 20000);
}

// The data folder the program makes under home.
QString programFolder(const QString &home)
{
    return QDir(home).filePath(QStringLiteral("Vantor/Vantor 2008"));
}

// A home of its own, whose data folder holds the default results file.
struct ProgramHome
{
    QTemporaryDir home;
    TempApp t{QStringLiteral(VANTOR_LANGUAGE)};
    bool ready = false;

    ProgramHome()
    {
        t.app.DataFolder = programFolder(home.path());
        ready = QDir().mkpath(t.app.DataFolder);
        t.writeFile(defaultFile(t.app));
    }
};

QString inTheWay(const QString &lockPath, const QString &reason,
                 const QString &language = QStringLiteral("EN"))
{
    if (language == QLatin1String("IT"))
        return QStringLiteral("Il file di blocco “%1” è d’intralcio: %2. Vantor 2008 è partito "
                              "bloccando invece la sua cartella dei dati, il che tiene comunque "
                              "una seconda copia lontana dagli stessi risultati. Elimina o "
                              "rinomina “%1”, poi riavvia il programma.")
            .arg(QDir::toNativeSeparators(lockPath), reason);
    return QStringLiteral("The lock file “%1” is in the way: %2. Vantor 2008 started with a lock "
                          "on its data folder instead, which still keeps a second copy off the "
                          "same results. Remove or rename “%1”, then start the program again.")
        .arg(QDir::toNativeSeparators(lockPath), reason);
}

// What a start that holds no lock at all says, whole.
QString withoutALock(const QString &lockPath, const QString &reason,
                     const QString &language = QStringLiteral("EN"))
{
    if (language == QLatin1String("IT"))
        return QStringLiteral("Il file di blocco “%1” è d’intralcio: %2. Vantor 2008 è partito "
                              "senza, perciò una seconda copia potrebbe avviarsi sugli stessi "
                              "risultati. Elimina o rinomina “%1”, poi riavvia il programma.")
            .arg(QDir::toNativeSeparators(lockPath), reason);
    return QStringLiteral("The lock file “%1” is in the way: %2. Vantor 2008 started without it, "
                          "so a second copy could start on the same results. Remove or rename "
                          "“%1”, then start the program again.")
        .arg(QDir::toNativeSeparators(lockPath), reason);
}

// A user other than the one running the tests.
uid_t anotherUser()
{
    return ::geteuid() == 65534 ? 65533 : 65534;
}

// Why a row could not be placed: for want of rights (a skip that CI does not allow), or by
// design.
struct NotPlaced
{
    QString why;
    bool forWantOfRights = false;
};

// Puts what the row names at the lock's path; an empty reason when it could, else why not.
NotPlaced placeAtLockPath(const QString &what, const QString &lockPath, const QString &folder)
{
    const QByteArray path = encoded(lockPath);
    const auto writeText = [&](const QByteArray &bytes) {
        QFile file(lockPath);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    const QString userFile = QDir(folder).filePath(QStringLiteral("my notes.txt"));
    if (what == QLatin1String("nothing"))
        return {};
    if (what == QLatin1String("empty file"))
        return {writeText({}) ? QString() : QStringLiteral("no file")};
    if (what == QLatin1String("read-only"))
        return {writeText("4242\n") && ::chmod(path.constData(), 0444) == 0 ? QString()
                                                                            : QStringLiteral("no")};
    if (what == QLatin1String("junk"))
        return {writeText("\x01\xff junk\n\n\n") ? QString() : QStringLiteral("no file")};
    if (what == QLatin1String("other host"))
        return {writeText("4242\nvantor2008\nfar-away-host\n") ? QString() : QStringLiteral("no")};
    if (what == QLatin1String("live pid"))
        return {writeText(QByteArray::number(qint64(::getppid())) + "\nvantor2008\n" +
                          QSysInfo::machineHostName().toUtf8() + '\n')
                    ? QString()
                    : QStringLiteral("no file")};
    if (what == QLatin1String("folder"))
        return {QDir().mkdir(lockPath) ? QString() : QStringLiteral("no folder")};
    if (what == QLatin1String("dangling link"))
        return {QFile::link(QDir(folder).filePath(QStringLiteral("gone")), lockPath)
                    ? QString()
                    : QStringLiteral("no link")};
    if (what == QLatin1String("link to /dev/zero"))
        return {QFile::link(QStringLiteral("/dev/zero"), lockPath) ? QString()
                                                                   : QStringLiteral("no link")};
    if (what == QLatin1String("link to a file")) {
        QFile file(userFile);
        return {file.open(QIODevice::WriteOnly) && file.write("mine\n") == 5 &&
                        QFile::link(userFile, lockPath)
                    ? QString()
                    : QStringLiteral("no link")};
    }
    if (what == QLatin1String("second name")) {
        QFile file(userFile);
        return {file.open(QIODevice::WriteOnly) && file.write("mine\n") == 5 &&
                        ::link(encoded(userFile).constData(), path.constData()) == 0
                    ? QString()
                    : QStringLiteral("no hard link")};
    }
    if (what == QLatin1String("pipe"))
        return {::mkfifo(path.constData(), 0600) == 0 ? QString() : QStringLiteral("no pipe")};
    if (what == QLatin1String("device")) {
        if (::mknod(path.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            return {QStringLiteral("Making a device needs root or CAP_MKNOD."), true};
        return {};
    }
    if (what == QLatin1String("other user's")) {
        if (!writeText("4242\n") || ::chmod(path.constData(), 0666) != 0)
            return {QStringLiteral("no file")};
        if (::chown(path.constData(), anotherUser(), anotherUser()) != 0)
            return {QStringLiteral("Giving a file to another user needs root."), true};
        return {};
    }
    if (what == QLatin1String("unreadable")) {
        if (::geteuid() == 0)
            return {QStringLiteral("Root reads every file; unreadableForAnotherUser runs the "
                                   "program as another user on a lock it cannot read.")};
        return {writeText("4242\n") && ::chmod(path.constData(), 0) == 0 ? QString()
                                                                         : QStringLiteral("no")};
    }
    return {QStringLiteral("unknown row")};
}

// What lies at path, for a check that it was left as it was.
QString describe(const QString &path)
{
    struct stat info = {};
    if (::lstat(encoded(path).constData(), &info) != 0)
        return QStringLiteral("nothing");
    QString text = QString::number(info.st_mode, 8) + u' ' + QString::number(info.st_nlink) + u' ' +
                   QString::number(info.st_size);
    if (S_ISLNK(info.st_mode))
        text += u' ' + QFile::symLinkTarget(path);
    return text;
}

// The inode of what lies at path; 0 when nothing does.
ino_t inodeOf(const QString &path)
{
    struct stat info = {};
    return ::lstat(encoded(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// This process's descriptor that listens on the local socket at path; -1 when none does.
int listenerAt(const QString &path)
{
    const QByteArray name = encoded(path);
    for (int fd = 0; fd < 4096; ++fd) {
        struct sockaddr_un address = {};
        socklen_t size = sizeof address;
        int listening = 0;
        socklen_t flagSize = sizeof listening;
        if (::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) == 0 &&
            address.sun_family == AF_UNIX && name == address.sun_path &&
            ::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flagSize) == 0 && listening)
            return fd;
    }
    return -1;
}

// The names made in the folders an inotify descriptor watches, since it was made.
QStringList namesMade(int watcher)
{
    QStringList names;
    alignas(inotify_event) char buffer[4096];
    ssize_t got;
    while ((got = ::read(watcher, buffer, sizeof buffer)) > 0) {
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->len > 0)
                names << QFile::decodeName(event->name);
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    names.sort();
    return names;
}

// Another process of this user that connects count times to the local socket at path, as fast
// as the listener's queue lets it, and holds every connection until it is killed: a flood. Its
// limit of open files is raised to the highest, whatever this process's. It reports each
// connection made, and each time it finds the listener's queue full, so that the test follows
// what the listener does however slow the machine.
class Flood
{
public:
    Flood()
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) == 0) {
            m_report = ends[0];
            m_write = ends[1];
            ::fcntl(m_report, F_SETFL, O_NONBLOCK);
        }
    }
    ~Flood()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        for (int fd : {m_report, m_write})
            if (fd >= 0)
                ::close(fd);
    }
    Flood(const Flood &) = delete;
    Flood &operator=(const Flood &) = delete;

    // Needs no descriptor of this process's: the flood can start at its limit.
    bool start(const QString &path, int count)
    {
        const QByteArray name = encoded(path);
        struct sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (m_write < 0 || size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        m_pid = ::fork();
        if (m_pid == 0) {
            // Only calls that are safe after a fork from threads: the connections and their
            // reports, then nothing until the kill. A full queue is a report of the connections
            // made so far, negated, once for each count.
            ::dup2(m_write, STDOUT_FILENO);
            ::close_range(3, ~0U, 0);
            struct rlimit limit = {};
            ::getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = limit.rlim_max;
            ::setrlimit(RLIMIT_NOFILE, &limit);
            const auto report = [](int value) {
                [[maybe_unused]] const ssize_t written =
                    ::write(STDOUT_FILENO, &value, sizeof value);
            };
            int made = 0;
            int fullAt = -1;
            while (made < count) {
                const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
                if (fd < 0)
                    break;
                if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) ==
                    0) {
                    report(++made);
                    continue;
                }
                const int error = errno;
                ::close(fd);
                if (error != EAGAIN)
                    break;
                if (fullAt != made)
                    report(-made);
                fullAt = made;
                const struct timespec pause = {0, 1000000};
                ::nanosleep(&pause, nullptr);
            }
            for (;;)
                ::pause();
        }
        ::close(m_write);
        m_write = -1;
        return m_pid > 0;
    }

    // Waits, with the event loop running, until the flood holds count connections; false when
    // it stopped short of them.
    bool holds(int count)
    {
        return QTest::qWaitFor(
            [&] {
                readReports();
                return m_made >= count;
            },
            60000);
    }
    // Waits, with the event loop running, until the flood finds the listener's queue full: the
    // connections it holds then; -1 when it never did.
    int heldWhenTheQueueIsFull()
    {
        const bool full = QTest::qWaitFor(
            [&] {
                readReports();
                return m_fullAt >= 0;
            },
            60000);
        return full ? m_fullAt : -1;
    }

private:
    void readReports()
    {
        int value = 0;
        while (::read(m_report, &value, sizeof value) == sizeof value) {
            if (value > 0)
                m_made = value;
            else
                m_fullAt = -value;
        }
    }

    pid_t m_pid = -1;
    int m_report = -1;
    int m_write = -1;
    int m_made = 0;
    int m_fullAt = -1;
};

// A listening socket at path that is no copy's: another thread takes every connection, sends
// answer (nothing when empty) and holds it open, however the test's own thread is busy.
class OtherListener
{
public:
    OtherListener(const QString &path, QByteArray answer) : m_answer(std::move(answer))
    {
        const QByteArray name = encoded(path);
        struct sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0 || ::pipe2(m_stop, O_CLOEXEC) != 0 ||
            ::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
            ::listen(m_fd, 8) != 0)
            return;
        m_thread = std::thread([this] {
            for (;;) {
                struct pollfd waiting[2] = {{m_fd, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
                if (::poll(waiting, 2, -1) < 0 && errno != EINTR)
                    return;
                if (waiting[1].revents)
                    return;
                const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd < 0)
                    continue;
                if (!m_answer.isEmpty()) {
                    [[maybe_unused]] const ssize_t sent =
                        ::send(fd, m_answer.constData(), size_t(m_answer.size()), MSG_NOSIGNAL);
                }
                m_taken.push_back(fd);
                ++m_heard;
            }
        });
    }
    ~OtherListener()
    {
        if (m_thread.joinable()) {
            [[maybe_unused]] const ssize_t written = ::write(m_stop[1], "x", 1);
            m_thread.join();
        }
        for (int fd : m_taken)
            ::close(fd);
        for (int fd : {m_fd, m_stop[0], m_stop[1]})
            if (fd >= 0)
                ::close(fd);
    }
    OtherListener(const OtherListener &) = delete;
    OtherListener &operator=(const OtherListener &) = delete;

    int heard() const { return m_heard; }

private:
    QByteArray m_answer;
    int m_fd = -1;
    int m_stop[2] = {-1, -1};
    std::thread m_thread;
    std::vector<int> m_taken;
    std::atomic<int> m_heard = 0;
};

// While it lives, this process may open only spare more descriptors.
struct FewDescriptors
{
    struct rlimit old = {};
    bool lowered = false;

    explicit FewDescriptors(int spare)
    {
        if (::getrlimit(RLIMIT_NOFILE, &old) != 0)
            return;
        // The lowest limit below which spare descriptor numbers are free.
        rlim_t limit = 0;
        for (int free = 0; limit < old.rlim_cur; ++limit) {
            if (::fcntl(int(limit), F_GETFD) != -1 || errno != EBADF)
                continue;
            if (free == spare)
                break;
            ++free;
        }
        struct rlimit lower = old;
        lower.rlim_cur = limit;
        lowered = limit < old.rlim_cur && ::setrlimit(RLIMIT_NOFILE, &lower) == 0;
    }
    ~FewDescriptors()
    {
        if (lowered)
            ::setrlimit(RLIMIT_NOFILE, &old);
    }
    FewDescriptors(const FewDescriptors &) = delete;
    FewDescriptors &operator=(const FewDescriptors &) = delete;
};

// A second start that the running copy answered: it ends with status 0, telling nothing.
void endsAnswered(Copy &second)
{
    QVERIFY(second.ends());
    QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process.exitCode(), 0);
    const QString told = second.told();
    QVERIFY2(!told.contains(QStringLiteral("Vantor 2008")), qPrintable(told));
}

// Starts f as the running copy, holding the lock through copy, with its main window minimised
// and other, a window of the desktop, in front of it.
bool runMinimisedBehind(ShellFixture &f, SingleCopy &copy, QWidget &other)
{
    if (!copy.claim(f.app()) || !f.start() || !f.showActive())
        return false;
    QWidget *frame = f.window().frame();
    frame->showMinimized();
    if (!(frame->windowState() & Qt::WindowMinimized))
        return false;
    other.show();
    QApplication::setActiveWindow(&other);
    return QTest::qWaitForWindowActive(&other);
}

// The running row of the running test function again, in a process of its own started by the
// command (another user, a namespace, a mount), with the variable naming the data folder and
// home as its home: whether it passed there. output receives what it printed.
bool passesAgainUnder(const QStringList &command, const char *variable, const QString &folder,
                      const QString &home, QByteArray &output)
{
    QProcess inside;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(variable), folder);
    environment.insert(QStringLiteral("HOME"), home);
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    inside.setProcessEnvironment(environment);
    inside.setProcessChannelMode(QProcess::MergedChannels);
    const QString row =
        QStringLiteral("%1(%2)").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                     QString::fromUtf8(QTest::currentDataTag()));
    inside.start(command.first(), command.mid(1)
                                      << QCoreApplication::applicationFilePath()
                                      << QStringLiteral("-only") << QStringLiteral("TestSingleCopy")
                                      << QStringLiteral("%1:%2").arg(
                                             QString::fromLatin1(QTest::currentTestFunction()),
                                             QString::fromUtf8(QTest::currentDataTag())));
    if (!inside.waitForFinished(60000)) {
        inside.kill();
        inside.waitForFinished();
    }
    output = inside.readAll();
    return inside.exitStatus() == QProcess::NormalExit && inside.exitCode() == 0 &&
           output.contains("PASS   : TestSingleCopy::" + row.toUtf8());
}

// What a start on a data folder in use tells, whole, in the build's language.
QString alreadyRunningMessage(const QString &language, const QString &dataFolder);

// The lines of the start's log, caught while this lives, with the log's rules as given.
class StartLog
{
public:
    explicit StartLog(const QString &rules)
    {
        s_caught = &caught;
        s_previous = qInstallMessageHandler(&StartLog::take);
        QLoggingCategory::setFilterRules(rules);
    }
    ~StartLog()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(s_previous);
        s_caught = nullptr;
    }
    StartLog(const StartLog &) = delete;
    StartLog &operator=(const StartLog &) = delete;

    QStringList caught;

private:
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (s_caught && qstrcmp(context.category, "vantor.start") == 0)
            *s_caught << text;
        else if (s_previous)
            s_previous(type, context, text);
    }
    static inline QStringList *s_caught = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
};

// A start on folder, whose own lock another process holds, which no copy answers for: whether
// it started (at once), what it told, and which locks it holds then.
void startBesideTheHolder(const QString &folder, bool lockFileInTheWay, bool started)
{
    const QString language = QStringLiteral(VANTOR_LANGUAGE);
    TempApp t(language);
    t.app.DataFolder = folder;
    const QString lockPath = SingleCopy::lockPath(t.app);
    FakeMessageBox messages;
    // A start that waits for an answer would be seen to wait this long.
    SingleCopy copy(started ? kLongWait : kShortWait);
    QElapsedTimer elapsed;
    elapsed.start();
    QCOMPARE(copy.claim(t.app), started);
    if (started)
        QVERIFY(elapsed.elapsed() < kLongWait.count() / 2);
    QCOMPARE(messages.shown,
             started ? QStringList() : QStringList{alreadyRunningMessage(language, folder)});
    QCOMPARE(lockedByAnother(lockPath), started && !lockFileInTheWay);
    // Then it holds no lock at all, and says so.
    const QString folderReason = language == QLatin1String("IT") ? QStringLiteral("è una cartella")
                                                                 : QStringLiteral("it is a folder");
    QCOMPARE(t.app.startUpNotices, started && lockFileInTheWay
                                       ? QStringList{withoutALock(lockPath, folderReason, language)}
                                       : QStringList());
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
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A second start on a data folder in use, whose holder does not answer, says so in the
    // build's language, naming the folder, and reads nothing; it waits for the answer only a
    // bounded time. Finding the lock file held, it never tries the data folder's lock, which
    // belongs to the lock file's holder: two starts at once, one between its two locks, would
    // otherwise each hold one and both end.
    void secondStartIsTold_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("betweenItsLocks"); // the holder has the lock file alone yet
        QTest::newRow("English") << "EN" << false;
        QTest::newRow("Italian") << "IT" << false;
        QTest::newRow("a copy between its two locks") << "EN" << true;
    }
    void secondStartIsTold()
    {
        QFETCH(QString, language);
        QFETCH(bool, betweenItsLocks);
        TempApp t(language);
        t.writeFile(defaultFile(t.app));
        const QString lockPath = SingleCopy::lockPath(t.app);
        SingleCopy first;
        int heldFile = -1;
        if (betweenItsLocks) {
            heldFile = holdLock(lockPath);
            QVERIFY(heldFile >= 0);
        } else {
            QVERIFY(first.claim(t.app));
        }

        FakeMessageBox messages;
        RecordedLocks locks;
        SingleCopy second(kShortWait);
        QElapsedTimer elapsed;
        elapsed.start();
        // The first copy is this process, busy here: it cannot answer. The second start asks it
        // for the whole wait, for a copy slow to answer, and no longer.
        QVERIFY(!second.claim(t.app));
        QVERIFY(elapsed.elapsed() >= kShortWait.count());
        QVERIFY(elapsed.elapsed() < kShortWait.count() + 5000);
        QCOMPARE(messages.shown, QStringList{alreadyRunningMessage(language, t.app.DataFolder)});
        QVERIFY(t.app.Riga[1].isEmpty());
        QCOMPARE(locks.asked, QStringList{QFileInfo(lockPath).canonicalFilePath()});
        if (heldFile >= 0)
            ::close(heldFile);
    }

    // Why a start ran or ended, in its log: off unless the logging rules turn it on, as a
    // person who reports a wrong start does.
    void decisionIsLogged_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("second");        // the test holds the lock file, as a running copy
        QTest::addColumn<bool>("folder");        // a folder stands at the lock file's path
        QTest::addColumn<QStringList>("logged"); // %1: the data folder
        QTest::newRow("a first start") << "vantor.start=true" << false << false
                                       << QStringList{"lock file “%1/vantor2008.lock”: taken",
                                                      "data folder “%1”: taken", "decision: run"};
        QTest::newRow("a folder in the lock file's place")
            << "vantor.start=true" << false << true
            << QStringList{"lock file “%1/vantor2008.lock”: in the way (a folder)",
                           "data folder “%1”: taken", "decision: run"};
        QTest::newRow("a second start")
            << "vantor.start.debug=true" << true << false
            << QStringList{"lock file “%1/vantor2008.lock”: held by another process",
                           "decision: end after asking the running copy",
                           "no copy answered within 300 ms: the user is told"};
        QTest::newRow("a second start, the log left off") << "" << true << false << QStringList();
    }
    void decisionIsLogged()
    {
        QFETCH(QString, rules);
        QFETCH(bool, second);
        QFETCH(bool, folder);
        QFETCH(QStringList, logged);
        TempApp t;
        t.writeFile(defaultFile(t.app));
        if (folder)
            QVERIFY(QDir().mkdir(SingleCopy::lockPath(t.app)));
        const int held = second ? holdLock(SingleCopy::lockPath(t.app)) : -1;
        QCOMPARE(held >= 0, second);
        FakeMessageBox messages;
        SingleCopy copy(kShortWait);
        {
            StartLog log(rules);
            QCOMPARE(copy.claim(t.app), !second);
            logged.replaceInStrings(QStringLiteral("%1"), t.app.DataFolder);
            QCOMPARE(log.caught, logged);
        }
        if (held >= 0)
            ::close(held);
    }

    // Whatever lies at the lock's path, the start goes on without waiting. A regular file of
    // the user's own with one name is locked by the kernel, whatever it says, and rewritten
    // with this copy's id when the user may write it; anything else is left as it is and told
    // about, by its path, while the lock on the data folder keeps a second copy out.
    void whatLiesAtTheLockPath_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("told"); // empty: the lock is taken
        QTest::newRow("nothing") << "nothing"
                                 << "EN"
                                 << "";
        QTest::newRow("an empty file (killed before its first write)") << "empty file"
                                                                       << "EN"
                                                                       << "";
        QTest::newRow("junk text") << "junk"
                                   << "EN"
                                   << "";
        QTest::newRow("a lock naming another host") << "other host"
                                                    << "EN"
                                                    << "";
        QTest::newRow("a lock naming a live program") << "live pid"
                                                      << "EN"
                                                      << "";
        QTest::newRow("a lock file without write permission") << "read-only"
                                                              << "EN"
                                                              << "";
        QTest::newRow("a folder") << "folder"
                                  << "EN"
                                  << "it is a folder";
        QTest::newRow("a folder, in Italian") << "folder"
                                              << "IT"
                                              << "è una cartella";
        QTest::newRow("a dangling link") << "dangling link"
                                         << "EN"
                                         << "it is a link";
        QTest::newRow("a link to /dev/zero") << "link to /dev/zero"
                                             << "EN"
                                             << "it is a link";
        QTest::newRow("a link to the user's file") << "link to a file"
                                                   << "EN"
                                                   << "it is a link";
        QTest::newRow("a second name of the user's file") << "second name"
                                                          << "EN"
                                                          << "it has other names (hard links)";
        QTest::newRow("a pipe") << "pipe"
                                << "EN"
                                << "it is a pipe";
        QTest::newRow("a pipe, in Italian") << "pipe"
                                            << "IT"
                                            << "è una pipe";
        QTest::newRow("a device") << "device"
                                  << "EN"
                                  << "it is a device";
        QTest::newRow("another user's file") << "other user's"
                                             << "EN"
                                             << "it belongs to another user";
        QTest::newRow("an unreadable file") << "unreadable"
                                            << "EN"
                                            << "it cannot be used (permission denied)";
        QTest::newRow("an unreadable file, in Italian") << "unreadable"
                                                        << "IT"
                                                        << "non si può usare (permission denied)";
    }
    void whatLiesAtTheLockPath()
    {
        QFETCH(QString, what);
        QFETCH(QString, language);
        QFETCH(QString, told);
        QTemporaryDir home;
        ShellFixture f(language);
        f.app().DataFolder = programFolder(home.path());
        QVERIFY(QDir().mkpath(f.app().DataFolder));
        f.writeDatabase({});
        const QString lockPath = SingleCopy::lockPath(f.app());
        const NotPlaced notPlaced = placeAtLockPath(what, lockPath, f.app().DataFolder);
        if (notPlaced.forWantOfRights)
            SKIP_FOR_WANT_OF_RIGHTS(qPrintable(notPlaced.why));
        if (!notPlaced.why.isEmpty())
            QSKIP(qPrintable(notPlaced.why));
        const QString before = describe(lockPath);
        const QByteArray bytesBefore =
            what == QLatin1String("read-only") ? QByteArray("4242\n") : QByteArray();
        const QString userFile = QDir(f.app().DataFolder).filePath(QStringLiteral("my notes.txt"));

        SingleCopy copy;
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(copy.claim(f.app()));
        QVERIFY(elapsed.elapsed() < 2000);
        QVERIFY(f.messages.shown.isEmpty());
        if (told.isEmpty()) {
            QVERIFY(lockedByAnother(lockPath));
            // A lock file the user made read-only is not written, even by root.
            if (bytesBefore.isEmpty()) {
                QCOMPARE(namedHolder(lockPath), QCoreApplication::applicationPid());
            } else {
                QCOMPARE(describe(lockPath), before);
                QFile lock(lockPath);
                QVERIFY(lock.open(QIODevice::ReadOnly));
                QCOMPARE(lock.readAll(), bytesBefore);
            }
        } else {
            QCOMPARE(describe(lockPath), before);
            if (QFileInfo::exists(userFile)) {
                QFile mine(userFile);
                QVERIFY(mine.open(QIODevice::ReadOnly));
                QCOMPARE(mine.readAll(), QByteArrayLiteral("mine\n"));
            }
        }
        // The program goes on to its main window, and tells about the lock once it is there.
        QVERIFY(f.start());
        QCOMPARE(f.messages.shown,
                 told.isEmpty() ? QStringList() : QStringList{inTheWay(lockPath, told, language)});
        // A second start right away, before any save, finds this copy all the same.
        if (!told.isEmpty()) {
            Copy early(home.path());
            endsAnswered(early);
        }

        // Whatever lies there, the results are saved, and a second start finds this copy.
        f.messages.shown.clear();
        f.app().TimeZoneSecondsDiff = 3600;
        f.app().DatiModificati = true;
        QVERIFY(Menu().choose(QStringLiteral("SaveDatabase")));
        QCOMPARE(f.messages.shown, QStringList());
        QVERIFY(!f.app().DatiModificati);
        QCOMPARE(f.fileLines().at(2).left(6), QStringLiteral("1<->1<"));
        Copy second(home.path());
        endsAnswered(second);
        if (!told.isEmpty())
            QCOMPARE(describe(lockPath), before);
    }

    // The program run as another user, whose lock file it may not read (or may, but does not
    // own): it starts, reads its results and names the lock file in its message. One of its own
    // that it may only read is locked all the same, and left as it is. In a data folder it can
    // list but not enter, where no results can be read, the lock file is told about too: a
    // path that cannot even be looked at is no lock that merely cannot be made yet.
    void unreadableForAnotherUser_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("mode"); // the lock file's; 0: none
        QTest::addColumn<bool>("itsOwn");
        QTest::addColumn<QString>("toldInEnglish"); // empty: the lock is taken
        QTest::addColumn<QString>("toldInItalian");
        QTest::newRow("unreadable")
            << 0755 << 0600 << false << "it cannot be used (permission denied)"
            << "non si può usare (permission denied)";
        QTest::newRow("readable, another user's")
            << 0755 << 0666 << false << "it belongs to another user"
            << "appartiene a un altro utente";
        QTest::newRow("read-only, its own") << 0755 << 0444 << true << ""
                                            << "";
        QTest::newRow("a data folder that can be listed but not entered")
            << 0644 << 0 << true << "it cannot be used (permission denied)"
            << "non si può usare (permission denied)";
    }
    void unreadableForAnotherUser()
    {
        QFETCH(int, folderMode);
        QFETCH(int, mode);
        QFETCH(bool, itsOwn);
        QFETCH(QString, toldInEnglish);
        QFETCH(QString, toldInItalian);
        const QString language = QStringLiteral(VANTOR_LANGUAGE);
        const QString told = language == QLatin1String("IT") ? toldInItalian : toldInEnglish;
        const char *const insideVariable = "VANTOR_TEST_AS_ANOTHER_USER";
        if (const QString folder = qEnvironmentVariable(insideVariable); !folder.isEmpty()) {
            // Run again as that user, where no results can be read: the lock's part alone.
            TempApp t(language);
            t.app.DataFolder = folder;
            SingleCopy copy;
            QVERIFY(copy.claim(t.app));
            QCOMPARE(t.app.startUpNotices,
                     QStringList{inTheWay(SingleCopy::lockPath(t.app), told, language)});
            return;
        }
        if (::geteuid() != 0)
            SKIP_FOR_WANT_OF_RIGHTS("Only root can start the program as another user; "
                                    "whatLiesAtTheLockPath shows an unreadable lock to this "
                                    "user.");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            SKIP_FOR_WANT_OF_RIGHTS("setpriv (util-linux) is missing.");
        const QStringList asThatUser{setpriv, QStringLiteral("--reuid=65534"),
                                     QStringLiteral("--regid=65534"),
                                     QStringLiteral("--clear-groups")};
        QTemporaryDir home;
        const QString folder = programFolder(home.path());
        QVERIFY(QDir().mkpath(folder));
        for (const QString &path :
             {home.path(), QDir(home.path()).filePath(QStringLiteral("Vantor")), folder}) {
            QCOMPARE(::chown(encoded(path).constData(), 65534, 65534), 0);
            QCOMPARE(::chmod(encoded(path).constData(), 0755), 0);
        }
        const QString lockPath = QDir(folder).filePath(QStringLiteral("vantor2008.lock"));
        if (mode != 0) {
            {
                QFile lock(lockPath);
                QVERIFY(lock.open(QIODevice::WriteOnly));
                lock.write("4242\n");
            }
            QCOMPARE(::chmod(encoded(lockPath).constData(), mode_t(mode)), 0);
            if (itsOwn)
                QCOMPARE(::chown(encoded(lockPath).constData(), 65534, 65534), 0);
        }
        const QString before = describe(lockPath);
        QCOMPARE(::chmod(encoded(folder).constData(), mode_t(folderMode)), 0);

        if (!(folderMode & S_IXUSR)) {
            QByteArray output;
            QVERIFY2(passesAgainUnder(asThatUser, insideVariable, folder, home.path(), output),
                     output.constData());
            QCOMPARE(::chmod(encoded(folder).constData(), 0755), 0);
            QCOMPARE(describe(lockPath), before);
            return;
        }

        Copy copy(home.path(), asThatUser);
        TempApp names(QStringLiteral(VANTOR_LANGUAGE));
        names.app.DataFolder = folder;
        if (told.isEmpty()) {
            // Locked, and a second start as that user finds it; the file stays as it was.
            QVERIFY(QTest::qWaitFor([&] { return lockedByAnother(lockPath); }, 20000));
            Copy second(home.path(), asThatUser);
            endsAnswered(second);
            QCOMPARE(copy.process.state(), QProcess::Running);
            QCOMPARE(describe(lockPath), before);
            QFile lock(lockPath);
            QVERIFY(lock.open(QIODevice::ReadOnly));
            QCOMPARE(lock.readAll(), QByteArrayLiteral("4242\n"));
            return;
        }
        // The notice comes once the main window shows, after the results were read.
        QString output;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         output += copy.told();
                         return output.contains(QStringLiteral("vantor2008.lock"));
                     },
                     20000),
                 qPrintable(output));
        QCOMPARE(copy.process.state(), QProcess::Running);
        QVERIFY(QFileInfo::exists(names.path()));
        QVERIFY2(output.contains(inTheWay(lockPath, told, language)), qPrintable(output));
        QCOMPARE(QFileInfo(lockPath).ownerId(), 0u);
    }

    // The data folder's own lock held by a process that is no copy of the program. One of this
    // user's keeps the start out, as a copy that does not answer would. Another user's, who may
    // read the folder, keeps none out and costs no wait: the start takes the lock file, or, with
    // a lock file in the way, starts without a lock and says so. A holder that the kernel does
    // not name to this start (a start in its own pid namespace, as sandboxes run programs;
    // /proc/locks unreadable; no line of it naming the folder, as where the filesystem's device
    // numbers differ from stat's) is no copy when this start holds the lock file and no copy
    // answers; without the lock file the start stays out. A socket that a killed copy left
    // behind answers nothing at once: it costs no wait either. A data folder reached through a
    // link is the folder it points to.
    void folderLockedByAnotherProcess_data()
    {
        QTest::addColumn<bool>("otherUser");
        QTest::addColumn<QString>("unnamedBy"); // empty: the holder is named
        QTest::addColumn<bool>("lockFileInTheWay");
        QTest::addColumn<QString>("besides"); // "stale socket", "through a link" or empty
        QTest::addColumn<bool>("started");
        QTest::newRow("a process of this user") << false << "" << false << "" << false;
        QTest::newRow("a process of this user, and a folder at the lock file's path")
            << false << "" << true << "" << false;
        QTest::newRow("a process of this user, the data folder reached through a link")
            << false << "" << false << "through a link" << false;
        QTest::newRow("another user's process") << true << "" << false << "" << true;
        QTest::newRow("another user's process, and a folder at the lock file's path")
            << true << "" << true << "" << true;
        QTest::newRow("another user's process, a folder at the lock file's path, the data folder "
                      "reached through a link")
            << true << "" << true << "through a link" << true;
        QTest::newRow("unnamed: this start in its own pid namespace")
            << true << "pid namespace" << false << "" << true;
        QTest::newRow("unnamed: /proc/locks unreadable")
            << true << "unreadable" << false << "" << true;
        QTest::newRow("unnamed: no line of /proc/locks names the folder")
            << true << "no line" << false << "" << true;
        QTest::newRow("unnamed, of this user") << false << "pid namespace" << false << "" << true;
        QTest::newRow("unnamed, and a socket left by a killed copy")
            << true << "pid namespace" << false << "stale socket" << true;
        QTest::newRow("unnamed, and a folder at the lock file's path")
            << true << "pid namespace" << true << "" << false;
    }
    void folderLockedByAnotherProcess()
    {
        QFETCH(bool, otherUser);
        QFETCH(QString, unnamedBy);
        QFETCH(bool, lockFileInTheWay);
        QFETCH(QString, besides);
        QFETCH(bool, started);
        const QString language = QStringLiteral(VANTOR_LANGUAGE);
        const char *const insideVariable = "VANTOR_TEST_FOLDER_HELD";
        if (const QString folder = qEnvironmentVariable(insideVariable); !folder.isEmpty()) {
            startBesideTheHolder(folder, lockFileInTheWay, started);
            return;
        }
        if ((otherUser || !unnamedBy.isEmpty()) && ::geteuid() != 0)
            SKIP_FOR_WANT_OF_RIGHTS("Only root can lock the folder as another user, or start "
                                    "the program in namespaces of its own.");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (flock.isEmpty() || setpriv.isEmpty() || unshare.isEmpty())
            SKIP_FOR_WANT_OF_RIGHTS("flock, setpriv or unshare (util-linux) is missing.");
        TempApp t(language);
        t.writeFile(defaultFile(t.app));
        QCOMPARE(::chmod(encoded(t.app.DataFolder).constData(), 0755), 0);
        const QString lockPath = SingleCopy::lockPath(t.app);
        if (lockFileInTheWay)
            QVERIFY(QDir().mkdir(lockPath));
        QProcess holder;
        QStringList command{flock, QStringLiteral("-x"), QStringLiteral("-o"), t.app.DataFolder,
                            QStringLiteral("cat")};
        if (otherUser)
            command =
                QStringList{setpriv, QStringLiteral("--reuid=65534"),
                            QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")} +
                command;
        holder.start(command.first(), command.mid(1));
        QVERIFY(QTest::qWaitFor([&] { return folderLockedByAnother(t.app.DataFolder); }, 10000));
        if (besides == QLatin1String("stale socket")) {
            // Bound and listened on, then closed without being removed, as a killed copy's is.
            const QByteArray socketPath = encoded(SingleCopy::socketPath(t.app));
            struct sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            QVERIFY(size_t(socketPath.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            QVERIFY(fd >= 0);
            const bool bound =
                ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
                ::listen(fd, 1) == 0;
            ::close(fd);
            QVERIFY(bound);
        }
        QTemporaryDir linkFolder;
        QString folder = t.app.DataFolder;
        if (besides == QLatin1String("through a link")) {
            folder = linkFolder.filePath(QStringLiteral("results"));
            QVERIFY(QFile::link(t.app.DataFolder, folder));
        }

        QTemporaryDir unreadable;
        const QString locksInstead = unreadable.filePath(QStringLiteral("locks"));
        QStringList under;
        if (unnamedBy == QLatin1String("pid namespace")) {
            under = QStringList{unshare, QStringLiteral("--pid"), QStringLiteral("--fork"),
                                QStringLiteral("--mount-proc")};
        } else if (unnamedBy == QLatin1String("no line")) {
            under = QStringList{unshare,
                                QStringLiteral("--mount"),
                                QStringLiteral("sh"),
                                QStringLiteral("-c"),
                                QStringLiteral("mount --bind /dev/null /proc/locks && exec \"$@\""),
                                QStringLiteral("sh")};
        } else if (unnamedBy == QLatin1String("unreadable")) {
            // Root reads every file: here, root without the rights to read others' files.
            QFile file(locksInstead);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QVERIFY(file.setPermissions({}));
            const QString withoutRights = QStringLiteral("-dac_override,-dac_read_search");
            under = QStringList{unshare,
                                QStringLiteral("--mount"),
                                QStringLiteral("sh"),
                                QStringLiteral("-c"),
                                QStringLiteral("mount --bind \"$0\" /proc/locks && exec "
                                               "setpriv --inh-caps=%1 --bounding-set=%1 \"$@\"")
                                    .arg(withoutRights),
                                locksInstead};
        }
        if (under.isEmpty()) {
            startBesideTheHolder(folder, lockFileInTheWay, started);
        } else {
            QByteArray output;
            QVERIFY2(passesAgainUnder(under, insideVariable, folder, QDir::homePath(), output),
                     output.constData());
        }
        holder.closeWriteChannel();
        holder.kill();
        holder.waitForFinished();
    }

    // A filesystem that cannot lock (the kernel's lock failing with anything but "would
    // block") holds no copy out: the lock it cannot give is one the start does without, at
    // once, and says so when it is the lock file's.
    void filesystemThatCannotLock_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("lockFileError"); // 0: the kernel's own answer
        QTest::addColumn<int>("folderError");
        QTest::addColumn<bool>("lockFileInTheWay"); // a folder at its path
        QTest::addColumn<bool>("folderLocked");
        QTest::addColumn<QString>("told"); // the reason for the notice; empty: none
        QTest::newRow("the data folder: no locks (ENOLCK)")
            << "EN" << 0 << int(ENOLCK) << false << false << "";
        QTest::newRow("the data folder: no locks (EINVAL), and a folder at the lock file's path")
            << "EN" << 0 << int(EINVAL) << true << false << "it is a folder";
        QTest::newRow("the lock file: no locks (ENOLCK)")
            << "EN" << int(ENOLCK) << 0 << false << true
            << "it cannot be used (no locks available)";
        QTest::newRow("the lock file: no locks (EINVAL), in Italian")
            << "IT" << int(EINVAL) << 0 << false << true << "non si può usare (invalid argument)";
        QTest::newRow("both: no locks (ENOLCK)")
            << "EN" << int(ENOLCK) << int(ENOLCK) << false << false
            << "it cannot be used (no locks available)";
    }
    void filesystemThatCannotLock()
    {
        QFETCH(QString, language);
        QFETCH(int, lockFileError);
        QFETCH(int, folderError);
        QFETCH(bool, lockFileInTheWay);
        QFETCH(bool, folderLocked);
        QFETCH(QString, told);
        TempApp t(language);
        t.writeFile(defaultFile(t.app));
        const QString lockPath = SingleCopy::lockPath(t.app);
        if (lockFileInTheWay)
            QVERIFY(QDir().mkdir(lockPath));
        RecordedLocks locks;
        const QString folder = QFileInfo(t.app.DataFolder).canonicalFilePath();
        locks.failures.insert(QDir(folder).filePath(QStringLiteral("vantor2008.lock")),
                              lockFileError);
        locks.failures.insert(folder, folderError);
        FakeMessageBox messages;
        SingleCopy copy(kLongWait);
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(copy.claim(t.app));
        QVERIFY(elapsed.elapsed() < kLongWait.count() / 2);
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(lockedByAnother(lockPath), !lockFileInTheWay && lockFileError == 0);
        QCOMPARE(folderLockedByAnother(t.app.DataFolder), folderLocked);
        const QString notice = folderLocked ? inTheWay(lockPath, told, language)
                                            : withoutALock(lockPath, told, language);
        QCOMPARE(t.app.startUpNotices, told.isEmpty() ? QStringList() : QStringList{notice});
    }

    // Only a socket at the socket's path is taken for one that a copy which ended left there:
    // anything else is the user's, and stays as it was while the copy runs and after it ends;
    // a second start, which then finds no copy to ask, is told.
    void whatLiesAtTheSocketPath_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("a regular file") << "file";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a link") << "link";
        QTest::newRow("a pipe") << "pipe";
    }
    void whatLiesAtTheSocketPath()
    {
        QFETCH(QString, what);
        const QString language = QStringLiteral(VANTOR_LANGUAGE);
        TempApp t(language);
        t.writeFile(defaultFile(t.app));
        const QString socketPath = SingleCopy::socketPath(t.app);
        const QString userFile = what == QLatin1String("file")
                                     ? socketPath
                                     : QDir(t.app.DataFolder).filePath(QStringLiteral("my notes"));
        {
            QFile file(userFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("mine\n"), 5);
        }
        if (what == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(socketPath));
        else if (what == QLatin1String("link"))
            QVERIFY(QFile::link(userFile, socketPath));
        else if (what == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(encoded(socketPath).constData(), 0600), 0);
        const QString before = describe(socketPath);
        {
            SingleCopy first;
            QVERIFY(first.claim(t.app));
            QCOMPARE(describe(socketPath), before);
            FakeMessageBox messages;
            SingleCopy second(kShortWait);
            QVERIFY(!second.claim(t.app));
            QCOMPARE(messages.shown,
                     QStringList{alreadyRunningMessage(language, t.app.DataFolder)});
        }
        QCOMPARE(describe(socketPath), before);
        QFile mine(userFile);
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), QByteArrayLiteral("mine\n"));
    }

    // A flood of connections from another process of this user, more than this process may
    // open: the running copy serves a few at a time and closes the rest at once, so that a save
    // in the middle of it writes the results and a second start still finds the copy. At the
    // very limit of open files, where no connection can be taken, it goes on listening, and
    // takes them once it can.
    void floodOfConnections_data()
    {
        QTest::addColumn<int>("spare"); // descriptors this process may still open
        QTest::newRow("some to spare") << 40;
        QTest::newRow("none to spare") << 0;
    }
    void floodOfConnections()
    {
        QFETCH(int, spare);
        QTemporaryDir home;
        ShellFixture f;
        f.app().DataFolder = programFolder(home.path());
        QVERIFY(QDir().mkpath(f.app().DataFolder));
        f.writeDatabase({});
        SingleCopy copy;
        QVERIFY(copy.claim(f.app()));
        // No window is painted at the very limit: painting starts threads, which need
        // descriptors of their own.
        if (spare > 0)
            QVERIFY(f.start());
        const QString socketPath = SingleCopy::socketPath(f.app());
        const ino_t socketBefore = inodeOf(socketPath);
        const auto savesAndAnswers = [&](int hour) {
            f.app().TimeZoneSecondsDiff = hour * 3600;
            f.app().DatiModificati = true;
            QVERIFY(Menu().choose(QStringLiteral("SaveDatabase")));
            QCOMPARE(f.messages.shown, QStringList());
            QVERIFY(!f.app().DatiModificati);
            QCOMPARE(f.fileLines().at(2).left(6), QStringLiteral("1<->%1<").arg(hour));
            Copy second(home.path());
            endsAnswered(second);
        };

        Flood flood;
        {
            FewDescriptors few(spare);
            QVERIFY(few.lowered);
            QVERIFY(flood.start(socketPath, 300));
            if (spare > 0) {
                QVERIFY(flood.holds(300));
                savesAndAnswers(1);
                if (QTest::currentTestFailed())
                    return;
            } else {
                // The listener's queue fills, and waits.
                QVERIFY(flood.heldWhenTheQueueIsFull() > 0);
                QTest::qWait(3 * 100);
            }
        }
        // The flood still stands; once it can, the listener takes what waits.
        if (spare == 0)
            QVERIFY(f.start());
        savesAndAnswers(2);
        QVERIFY(flood.holds(300));
        QCOMPARE(inodeOf(socketPath), socketBefore);
    }

    // The program itself, with a low limit of open files, flooded from its first moment with
    // more connections than it may open: it reads its results, opens its window and goes on,
    // and a second start still finds it.
    void startUpDuringAFlood()
    {
        QTemporaryDir home;
        TempApp t(QStringLiteral(VANTOR_LANGUAGE));
        t.app.DataFolder = programFolder(home.path());
        const QString socketPath = SingleCopy::socketPath(t.app);
        Flood flood;
        Copy first(home.path(), {}, 64);
        QVERIFY(first.process.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return inodeOf(socketPath) != 0; }, 20000));
        QVERIFY(flood.start(socketPath, 300));
        QVERIFY(flood.holds(300));
        // The results file is written when the splash ends, just before the main window opens.
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(t.path()); }, 20000));
        Copy second(home.path());
        endsAnswered(second);
        QCOMPARE(first.process.state(), QProcess::Running);
        QCOMPARE(first.told(), QString());
    }

    // A listening socket that fails is made again under its name, so that a second start still
    // finds the copy; only the socket the copy made is replaced there, never one put in its
    // place since.
    void listenerThatFailsListensAgain_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("its own socket") << false;
        QTest::newRow("another socket put in its place") << true;
    }
    void listenerThatFailsListensAgain()
    {
        QFETCH(bool, replaced);
        ProgramHome h;
        QVERIFY(h.ready);
        SingleCopy copy;
        QVERIFY(copy.claim(h.t.app));
        const QString socketPath = SingleCopy::socketPath(h.t.app);
        const int listener = listenerAt(socketPath);
        QVERIFY(listener >= 0);
        QLocalServer other;
        if (replaced) {
            QVERIFY(QFile::remove(socketPath));
            QVERIFY(other.listen(socketPath));
        }
        const ino_t before = inodeOf(socketPath);

        // Its descriptor turns into one that is no socket, as a failed one would.
        const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        QVERIFY(nothing >= 0);
        QCOMPARE(::dup2(nothing, listener), listener);
        ::close(nothing);
        if (replaced) {
            QTest::qWait(300);
            QCOMPARE(inodeOf(socketPath), before);
            QCOMPARE(listenerAt(socketPath), int(other.socketDescriptor()));
            return;
        }
        Copy second(h.home.path());
        endsAnswered(second);
        QVERIFY(listenerAt(socketPath) >= 0);
    }

    // Two copies of the program on one data folder: the second asks the first to come to the
    // front and ends on its own at once, silently, leaving the results as they were; a copy
    // that was killed blocks no later start.
    void twoCopiesOfTheProgram()
    {
        ProgramHome h;
        QVERIFY(h.ready);
        const QByteArray before = h.t.fileBytes();
        const QString lockPath = SingleCopy::lockPath(h.t.app);

        Copy first(h.home.path());
        QVERIFY(first.process.waitForStarted());
        QVERIFY(waitForHolder(lockPath, first.process.processId()));
        QVERIFY(
            QTest::qWaitFor([&] { return QFileInfo(SingleCopy::socketPath(h.t.app)).exists(); }));

        Copy second(h.home.path());
        endsAnswered(second);
        QCOMPARE(h.t.fileBytes(), before);
        QCOMPARE(first.process.state(), QProcess::Running);

        first.process.kill();
        QVERIFY(first.process.waitForFinished());
        QVERIFY(QFileInfo::exists(lockPath));
        Copy third(h.home.path());
        QVERIFY(third.process.waitForStarted());
        QVERIFY(waitForHolder(lockPath, third.process.processId()));
        QCOMPARE(third.process.state(), QProcess::Running);
        // The killed copy's socket was replaced by the new holder's, which answers.
        Copy fourth(h.home.path());
        endsAnswered(fourth);
    }

    // A second start whose running copy gives no answer (it holds the lock but has no socket,
    // its socket never answers, or answers something else) asks it for the whole answer wait,
    // no longer, then tells the user and ends; the program itself ends with status 0.
    void nothingAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer"); // "-": no socket at all
        QTest::addColumn<bool>("program");
        QTest::newRow("no socket") << QByteArray("-") << false;
        QTest::newRow("a socket that never answers") << QByteArray() << false;
        QTest::newRow("a socket that answers something else") << QByteArray("hello\n") << false;
        QTest::newRow("no socket, the program itself") << QByteArray("-") << true;
    }
    void nothingAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, program);
        ProgramHome h;
        QVERIFY(h.ready);
        const int held = holdLock(SingleCopy::lockPath(h.t.app));
        QVERIFY(held >= 0);
        std::unique_ptr<OtherListener> listener;
        if (answer != "-")
            listener = std::make_unique<OtherListener>(SingleCopy::socketPath(h.t.app), answer);

        const QString told =
            alreadyRunningMessage(QStringLiteral(VANTOR_LANGUAGE), h.t.app.DataFolder);
        QElapsedTimer elapsed;
        elapsed.start();
        if (program) {
            Copy second(h.home.path());
            QVERIFY(second.ends());
            QVERIFY(elapsed.elapsed() < SingleCopy::kAnswerWait.count() + 10000);
            QCOMPARE(second.process.exitCode(), 0);
            QCOMPARE(second.told(), told + u'\n');
        } else {
            FakeMessageBox messages;
            TempApp t(QStringLiteral(VANTOR_LANGUAGE));
            t.app.DataFolder = h.t.app.DataFolder;
            SingleCopy second(kShortWait);
            QVERIFY(!second.claim(t.app));
            QVERIFY(elapsed.elapsed() >= kShortWait.count());
            QVERIFY(elapsed.elapsed() < kShortWait.count() + 5000);
            QCOMPARE(messages.shown, QStringList{told});
            QVERIFY(t.app.Riga[1].isEmpty());
        }
        if (listener)
            QVERIFY(listener->heard() > 0);
        ::close(held);
    }

    // The running copy hears only the whole request, from this user, alone: then its main
    // window comes to the front, out of its minimised state, and it answers; anything else ends
    // the connection unanswered.
    void requestIsChecked_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("heard");
        QTest::newRow("the request") << SingleCopy::kRequest << true;
        QTest::newRow("junk") << QByteArray("GET / HTTP/1.0\r\n\r\n") << false;
        QTest::newRow("the request and more") << SingleCopy::kRequest + "x" << false;
        QTest::newRow("half the request, then nothing") << SingleCopy::kRequest.left(6) << false;
        QTest::newRow("an empty line") << QByteArray("\n") << false;
        QTest::newRow("a long line") << QByteArray(64 * 1024, 'a') << false;
    }
    void requestIsChecked()
    {
        QFETCH(QByteArray, sent);
        QFETCH(bool, heard);
        ShellFixture f;
        f.writeDatabase({});
        SingleCopy copy;
        QWidget other;
        QVERIFY(runMinimisedBehind(f, copy, other));
        QWidget *frame = f.window().frame();

        QLocalSocket client;
        client.connectToServer(SingleCopy::socketPath(f.app()));
        QVERIFY(client.waitForConnected(2000));
        client.write(sent);
        QByteArray answer;
        QVERIFY(QTest::qWaitFor(
            [&] {
                answer += client.readAll();
                return client.state() == QLocalSocket::UnconnectedState;
            },
            5000));
        answer += client.readAll();
        QCOMPARE(answer, heard ? QByteArrayLiteral("vantor2008 in front\n") : QByteArray());
        QCOMPARE(bool(frame->windowState() & Qt::WindowMinimized), !heard);
        if (heard)
            QTRY_COMPARE(QApplication::activeWindow(), frame);
        else
            QCOMPARE(QApplication::activeWindow(), &other);
    }

    // A second start of the program itself brings this copy's minimised main window to the
    // front and ends with status 0, saying nothing.
    void secondStartBringsTheWindowToTheFront()
    {
        QTemporaryDir home;
        ShellFixture f(QStringLiteral(VANTOR_LANGUAGE));
        f.app().DataFolder = programFolder(home.path());
        QVERIFY(QDir().mkpath(f.app().DataFolder));
        f.writeDatabase({});
        SingleCopy copy;
        QWidget other;
        QVERIFY(runMinimisedBehind(f, copy, other));
        QWidget *frame = f.window().frame();

        Copy second(home.path());
        endsAnswered(second);
        QVERIFY(frame->isVisible());
        QVERIFY(!(frame->windowState() & Qt::WindowMinimized));
        QTRY_COMPARE(QApplication::activeWindow(), frame);
    }

    // The socket lies beside the lock; a data folder too deep for a socket's path gets a name
    // of its own, from the folder's real path, in the user's private runtime folder, where the
    // holder listens, open to its own user only. No other name is made on the way.
    void socketPath_data()
    {
        QTest::addColumn<bool>("deep");
        QTest::addColumn<int>("runtimeMode"); // 0: no runtime folder
        QTest::addColumn<bool>("inRuntime");
        QTest::newRow("a usual folder") << false << 0700 << false;
        QTest::newRow("a deep folder") << true << 0700 << true;
        QTest::newRow("a deep folder, no runtime folder") << true << 0 << false;
        QTest::newRow("a deep folder, a runtime folder open to others") << true << 0755 << false;
    }
    void socketPath()
    {
        QFETCH(bool, deep);
        QFETCH(int, runtimeMode);
        QFETCH(bool, inRuntime);
        QTemporaryDir runtime;
        QCOMPARE(
            ::chmod(encoded(runtime.path()).constData(), mode_t(runtimeMode ? runtimeMode : 0700)),
            0);
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        if (runtimeMode != 0)
            qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        else
            qunsetenv("XDG_RUNTIME_DIR");
        TempApp t;
        if (deep) {
            t.app.DataFolder =
                QDir(t.folder.path())
                    .filePath(QString(80, u'd') + QStringLiteral("/Vantor/Vantor 2008"));
            QVERIFY(QDir().mkpath(t.app.DataFolder));
        }
        const QString beside = QDir(t.app.DataFolder).filePath(QStringLiteral("vantor2008.socket"));
        const QString path = SingleCopy::socketPath(t.app);
        // Every name made, in the data folder and the runtime folder.
        const int watcher = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watcher >= 0);
        for (const QString &folder : {t.app.DataFolder, runtime.path()})
            QVERIFY(::inotify_add_watch(watcher, encoded(folder).constData(),
                                        IN_CREATE | IN_MOVED_TO) >= 0);
        SingleCopy copy;
        const bool claimed = copy.claim(t.app);
        const QStringList made = namesMade(watcher);
        ::close(watcher);
        // The same folder reached through a link has the same socket.
        const QString link = QDir(t.folder.path()).filePath(QStringLiteral("same"));
        QVERIFY(QFile::link(t.app.DataFolder, link));
        TempApp throughLink;
        throughLink.app.DataFolder = link + QStringLiteral("/././");
        const QString pathThroughLink = SingleCopy::socketPath(throughLink.app);
        if (saved.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", saved);
        QVERIFY(claimed);

        if (!inRuntime) {
            QCOMPARE(path, beside);
        } else {
            QCOMPARE(QFileInfo(path).path(), runtime.path());
            QVERIFY2(QFileInfo(path).fileName().contains(
                         QRegularExpression(QStringLiteral("^vantor2008-[0-9a-f]{32}\\.socket$"))),
                     qPrintable(path));
        }
        QCOMPARE(pathThroughLink, path);
        QStringList expected{QStringLiteral("vantor2008.lock")};
        if (encoded(path).size() < 100) {
            struct stat info = {};
            QCOMPARE(::lstat(encoded(path).constData(), &info), 0);
            QVERIFY(S_ISSOCK(info.st_mode));
            QCOMPARE(info.st_mode & 0777, mode_t(0700));
            expected << QFileInfo(path).fileName();
        }
        // The socket is made under its own name: nothing else is ever made beside it, so a
        // kill at any moment leaves nothing else behind.
        expected.sort();
        QCOMPARE(made, expected);
    }

    // A copy started where no lock file could be made (a read-only folder) holds the data
    // folder's own lock, which keeps a second copy out, and takes the lock file before it saves,
    // once it can be made, for a copy that knows only that file: while another copy holds it, a
    // save is refused and the changes stay unsaved. As a user: a folder without the right to
    // write; as root, a filesystem mounted read-only and then writable again.
    void saveWaitsForTheLock()
    {
        const QString inside = privatemount::mountPoint();
        if (inside.isEmpty() && ::geteuid() == 0) {
            if (!privatemount::permitted())
                SKIP_FOR_WANT_OF_RIGHTS("As root every folder can be written, and mounting a "
                                        "filesystem in a private mount namespace is not "
                                        "permitted here.");
            QByteArray output;
            QVERIFY2(privatemount::runInside(QStringLiteral("size=1m"), "TestSingleCopy",
                                             "saveWaitsForTheLock", output),
                     output.constData());
            return;
        }
        ShellFixture f;
        if (!inside.isEmpty())
            f.app().DataFolder = inside;
        const QString folder = f.app().DataFolder;
        const auto writable = [&](bool yes) {
            if (!inside.isEmpty())
                return QProcess::execute(
                           QStringLiteral("mount"),
                           {QStringLiteral("-o"),
                            yes ? QStringLiteral("remount,rw") : QStringLiteral("remount,ro"),
                            inside}) == 0;
            return QFile::setPermissions(folder,
                                         QFile::ReadOwner | QFile::ExeOwner |
                                             (yes ? QFile::WriteOwner : QFile::Permissions()));
        };
        f.writeDatabase({});
        const QByteArray before = f.temp.fileBytes();
        const QString lockPath = SingleCopy::lockPath(f.app());
        QVERIFY(writable(false));

        SingleCopy copy;
        QVERIFY(copy.claim(f.app()));
        QVERIFY(f.app().startUpNotices.isEmpty());
        QVERIFY(!QFileInfo::exists(lockPath));
        // The data folder's own lock keeps a second copy out from the start.
        QVERIFY(folderLockedByAnother(folder));
        QVERIFY(f.start());
        QVERIFY(f.messages.shown.isEmpty());

        // The folder can be written again, and a copy started since holds the lock.
        QVERIFY(writable(true));
        int other = holdLock(lockPath);
        QVERIFY(other >= 0);
        f.app().TimeZoneSecondsDiff = 3600;
        f.app().DatiModificati = true;
        QVERIFY(Menu().choose(QStringLiteral("SaveDatabase")));
        QCOMPARE(f.messages.shown,
                 QStringList{QStringLiteral(
                                 "The results could not be saved to “%1”: another copy of Vantor "
                                 "2008 is running on them (it holds “%2”). Your changes stay "
                                 "here, unsaved: close the other copy, then save again.")
                                 .arg(QDir::toNativeSeparators(f.temp.path()),
                                      QDir::toNativeSeparators(lockPath))});
        QCOMPARE(f.temp.fileBytes(), before);
        QVERIFY(f.app().DatiModificati);

        // That copy ends: the next save takes the lock and writes.
        ::close(other);
        QVERIFY(Menu().choose(QStringLiteral("SaveDatabase")));
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(!f.app().DatiModificati);
        QCOMPARE(f.fileLines().at(2).left(6), QStringLiteral("1<->1<"));
        QVERIFY(lockedByAnother(lockPath));
        QCOMPARE(namedHolder(lockPath), QCoreApplication::applicationPid());
        // From now on a later start finds this copy.
        other = holdLock(lockPath);
        QCOMPARE(other, -1);
        QVERIFY(QFileInfo(SingleCopy::socketPath(f.app())).exists());
        if (inside.isEmpty())
            writable(true);
    }

    // A lock file already there when the data folder's filesystem is mounted read-only: the
    // start takes its lock all the same, leaves the file as it is and tells nothing; a second
    // start finds it held.
    void lockFileOnAReadOnlyFilesystem()
    {
        const QString inside = privatemount::mountPoint();
        if (inside.isEmpty()) {
            if (!privatemount::permitted())
                SKIP_FOR_WANT_OF_RIGHTS("Mounting a filesystem in a private mount namespace is "
                                        "not permitted here.");
            QByteArray output;
            QVERIFY2(privatemount::runInside(QStringLiteral("size=1m"), "TestSingleCopy",
                                             "lockFileOnAReadOnlyFilesystem", output),
                     output.constData());
            return;
        }
        const QString language = QStringLiteral(VANTOR_LANGUAGE);
        TempApp t(language);
        t.app.DataFolder = inside;
        t.writeFile(defaultFile(t.app));
        const QString lockPath = SingleCopy::lockPath(t.app);
        {
            QFile lock(lockPath);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            QCOMPARE(lock.write("4242\n"), 5);
        }
        QCOMPARE(QProcess::execute(QStringLiteral("mount"),
                                   {QStringLiteral("-o"), QStringLiteral("remount,ro"), inside}),
                 0);

        SingleCopy copy;
        QVERIFY(copy.claim(t.app));
        QCOMPARE(t.app.startUpNotices, QStringList());
        QVERIFY(lockedByAnother(lockPath));
        QFile lock(lockPath);
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QCOMPARE(lock.readAll(), QByteArrayLiteral("4242\n"));

        FakeMessageBox messages;
        TempApp later(language);
        later.app.DataFolder = inside;
        SingleCopy second(kShortWait);
        QVERIFY(!second.claim(later.app));
        QCOMPARE(messages.shown, QStringList{alreadyRunningMessage(language, inside)});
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
        QVERIFY(waitForHolder(SingleCopy::lockPath(t.app), pid));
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

    // The HTTP library, and the TLS libraries it brings, are loaded at the first request, not
    // at a start that sends none.
    void startLoadsNoHttpLibrary()
    {
        QTemporaryDir home;
        TempApp t(QStringLiteral(VANTOR_LANGUAGE));
        t.app.DataFolder = programFolder(home.path());
        const QString resultsFile = QDir(t.app.DataFolder).filePath(t.app.NomeDB);

        Copy copy(home.path());
        QVERIFY(copy.process.waitForStarted());
        // The results file is written when the splash ends, just before the main window opens.
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(resultsFile); }, 20000));
        QTest::qWait(500);
        QCOMPARE(copy.process.state(), QProcess::Running);
        QFile maps(QStringLiteral("/proc/%1/maps").arg(copy.process.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList loaded;
        for (const QByteArray &line : maps.readAll().split('\n'))
            if (line.contains("libcurl") || line.contains("libssl"))
                loaded << QString::fromUtf8(line.split(' ').last());
        loaded.removeDuplicates();
        QCOMPARE(loaded, QStringList());
    }
};

VANTOR_TEST(TestSingleCopy)
#include "test_single_copy.moc"
