// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class MenuBar;

// The program's one menu bar, shared by the application and the main window; built from its
// design on the first reference and kept by the application object until the program ends.
MenuBar &Menu();
