// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start_decision.h"

StartDecision decideStart(LockFile::Outcome lockFile,
                          const std::function<FolderLockState()> &takeFolder)
{
    // Every copy holds the lock file when it can: one held elsewhere is a copy's. Its folder is
    // left to it, so that two starts at once never hold one lock each and both end.
    if (lockFile == LockFile::Outcome::HeldElsewhere)
        return StartDecision::EndAfterAskingTheCopy;
    switch (takeFolder()) {
    case FolderLockState::Taken:
    case FolderLockState::Unavailable:
    case FolderLockState::HeldByAnotherUser:
        return StartDecision::Run;
    case FolderLockState::HeldByThisUser:
        // Maybe a copy that started while the lock file was in the way or could not be made.
        return StartDecision::EndAfterAskingTheCopy;
    case FolderLockState::HeldByUnknown:
        break;
    }
    // Holding the lock file, this start keeps any copy from saving over it, and a copy that
    // holds the folder without the lock file listens: a holder that no copy answers for is
    // none. Without the lock file, a copy that could not make its socket would go unseen.
    return lockFile == LockFile::Outcome::Taken ? StartDecision::RunUnlessACopyAnswers
                                                : StartDecision::EndAfterAskingTheCopy;
}
