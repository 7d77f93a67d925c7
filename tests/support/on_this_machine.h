// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Keeps a test program on this machine. The program's server addresses (results file,
// converter, web site) point at a port of 127.0.0.1 where nothing listens, so a test that
// forgets to point one at its own server meets a refused connection; and the HTTP client
// refuses, failing the running test, to look up a name other than localhost and to connect to
// an address that is not a loopback one (with a proxy set, the proxy's). Every test program's
// main calls this first.
void keepTestsOnThisMachine();

// True when a connection was refused while no test function was running: the program fails.
bool testsTriedToLeaveTheMachine();
