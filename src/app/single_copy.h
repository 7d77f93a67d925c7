// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <memory>

class App;
class FolderLock;
class LocalListener;
class LockFile;
enum class FolderLockState;

// One copy of the program a data folder: two copies on the same results would each save over
// the other's scores unseen. The kernel's lock on vantor2008.lock in the data folder tells
// whether a copy runs, whatever the file holds; the same lock on the data folder itself, which
// nothing can be put in the way of, keeps a second copy out where that file cannot be used.
// The copy that holds them listens on a local socket beside the lock file, where a second
// start asks it to bring its window to the front.
class SingleCopy
{
public:
    // answerWait: how long a second start waits for the running copy's answer.
    explicit SingleCopy(std::chrono::milliseconds answerWait = kAnswerWait);
    // Closes the socket first and only then lets the lock go, so that a copy starting in
    // between never loses its socket to this one. Goes before the application object.
    ~SingleCopy();
    SingleCopy(const SingleCopy &) = delete;
    SingleCopy &operator=(const SingleCopy &) = delete;

    // Takes the data folder for this copy until it ends. False when another running copy holds
    // it: that copy has been asked to show its window, or, when it did not answer in time, the
    // user has been told in the build's language; nothing of the results was read or written.
    // True otherwise: a lock file that is in the way is told about once the main window shows;
    // one that cannot be made yet (read-only folder) is tried again before each save, for a
    // copy that knows only that file. Only a lock that a copy may hold costs a wait.
    bool claim(App &a);

    // Before each save: false only while another copy holds the lock file. Takes it when it
    // can, and listens once it can.
    bool allowsSave();

    // The run writes nothing more (its windows are closed, only the credential store's answer
    // is awaited): a new start may take the data folder.
    void release();

    // The lock's file in the data folder, and the socket where its holder listens.
    static QString lockPath(const App &a);
    static QString socketPath(const App &a);

    // The one request a second start sends, and the running copy's answer once its window is
    // in front.
    static const QByteArray kRequest;
    static const QByteArray kAnswer;
    // How long a second start of the program waits for that answer: a busy copy may be slow.
    static constexpr std::chrono::milliseconds kAnswerWait{2000};

private:
    enum class Asking {
        UntilTheWaitIsUp,      // the copy may be starting still
        WhileSomethingListens, // a copy would be listening already
    };
    bool askRunningCopy(Asking asking) const;
    FolderLockState takeFolder();
    // A start that ends holds nothing.
    void letGo();
    void tellAlreadyRunning(App &a);
    void listen();
    void bringToFront() const;

    std::chrono::milliseconds m_answerWait;
    App *m_app = nullptr;
    std::unique_ptr<FolderLock> m_folderLock;
    std::unique_ptr<LockFile> m_lock;
    std::unique_ptr<LocalListener> m_listener;
};
