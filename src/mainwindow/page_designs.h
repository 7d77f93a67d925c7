// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/control_design.h"

#include <span>

// The main window's controls, one table per page (or share of a page), each row carrying its
// place in the creation order. The engine merges the tables by place.
std::span<const ControlDesign> groupsPageDesign();     // tab panel and groups page
std::span<const ControlDesign> knockOutPageDesign();   // knock-out page
std::span<const ControlDesign> statisticsPageDesign(); // statistics page
std::span<const ControlDesign> otherPageDesign();      // time-zone, donation and schedule controls
