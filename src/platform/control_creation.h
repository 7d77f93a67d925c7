// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control_design.h"

#include <QStringList>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class Control;
class HandlerTable;
class Window;

// The creation engine: for each row, in creation order, it creates the control, adds it to
// the window under its name, gives it its picture, applies its design and only then wires
// its events, so no design value raises a handler.

// The rows of several tables as one creation order, by place.
std::vector<ControlDesign>
mergeByPlace(std::initializer_list<std::span<const ControlDesign>> tables);

std::unique_ptr<Control> makeControl(const ControlDesign &row);
void giveControlPicture(Control &control, const ControlDesign &row);
void applyControlDesign(Control &control, const ControlDesign &row);
// Wires each event of the row to the handler "<name>_<event>"; returns a sentence for each
// event that found no handler, or one that does not fit the control.
QStringList wireControlEvents(Window &window, Control &control, const ControlDesign &row,
                              const HandlerTable &handlers);

// The whole sequence for every row; returns the wiring faults.
QStringList createControls(Window &window, std::span<const ControlDesign> rows,
                           const HandlerTable &handlers);
