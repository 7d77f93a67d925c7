// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/start_decision.h"
#include "support/test_registry.h"

#include <QTest>

using Lock = LockFile::Outcome;
using Folder = FolderLockState;
using Decision = StartDecision;

class TestStartDecision : public QObject
{
    Q_OBJECT

private slots:
    // Every lock file outcome with every state of the data folder's lock. Another user's lock
    // never costs a wait nor keeps a start out; a lock that may be a copy's of this user's
    // always ends the start, unless this start holds the lock file and nothing answers for an
    // unknown holder. A lock file held elsewhere ends the start without the folder's lock ever
    // being tried: two starts at once then never hold one lock each and both end.
    void decision_data()
    {
        QTest::addColumn<Lock>("lockFile");
        QTest::addColumn<Folder>("folder");
        QTest::addColumn<Decision>("decision");
        QTest::addColumn<bool>("folderTried");
        const struct
        {
            const char *name;
            Lock lockFile;
        } locks[] = {{"lock file taken", Lock::Taken},
                     {"lock file held elsewhere", Lock::HeldElsewhere},
                     {"lock file in the way", Lock::InTheWay},
                     {"lock file unmakeable", Lock::CannotBeMade}};
        const struct
        {
            const char *name;
            Folder folder;
        } folders[] = {{"folder taken", Folder::Taken},
                       {"folder unlockable", Folder::Unavailable},
                       {"folder held by this user", Folder::HeldByThisUser},
                       {"folder held by another user", Folder::HeldByAnotherUser},
                       {"folder held by an unknown", Folder::HeldByUnknown}};
        // Rows: the lock file's outcomes; columns: the folder's states, in the order above.
        const Decision run = Decision::Run;
        const Decision unlessAnswered = Decision::RunUnlessACopyAnswers;
        const Decision end = Decision::EndAfterAskingTheCopy;
        const Decision table[4][5] = {
            {run, run, end, run, unlessAnswered},
            {end, end, end, end, end},
            {run, run, end, run, end},
            {run, run, end, run, end},
        };
        for (int l = 0; l < 4; ++l)
            for (int f = 0; f < 5; ++f)
                QTest::addRow("%s, %s", locks[l].name, folders[f].name)
                    << locks[l].lockFile << folders[f].folder << table[l][f]
                    << (locks[l].lockFile != Lock::HeldElsewhere);
    }
    void decision()
    {
        QFETCH(Lock, lockFile);
        QFETCH(Folder, folder);
        QFETCH(Decision, decision);
        QFETCH(bool, folderTried);
        int tries = 0;
        QCOMPARE(decideStart(lockFile,
                             [&] {
                                 ++tries;
                                 return folder;
                             }),
                 decision);
        QCOMPARE(tries, folderTried ? 1 : 0);
    }
};

VANTOR_TEST(TestStartDecision)
#include "test_start_decision.moc"
