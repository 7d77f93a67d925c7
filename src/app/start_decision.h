// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/lock_file.h"

#include <functional>

// The data folder's own lock as this start finds it.
enum class FolderLockState {
    Taken,       // by this start
    Unavailable, // the folder cannot be locked: the start does without it
    HeldByThisUser,
    HeldByAnotherUser,
    HeldByUnknown, // a holder the kernel does not name here
};

enum class StartDecision {
    Run,
    // No copy of this user's is known to hold the data folder, but one that holds it without
    // the lock file would be listening now: one that answers is brought to the front instead.
    RunUnlessACopyAnswers,
    // A copy may hold the data folder: it is asked to come to the front, and when it does not
    // answer in time the user is told; this start ends either way.
    EndAfterAskingTheCopy,
};

// Decided from what is known at once, so that another user's lock on a folder they may read
// costs no wait and keeps no start out, while a second copy of this user's never runs.
// takeFolder tries the data folder's lock; it is called only when the lock file leaves the
// decision open.
StartDecision decideStart(LockFile::Outcome lockFile,
                          const std::function<FolderLockState()> &takeFolder);
