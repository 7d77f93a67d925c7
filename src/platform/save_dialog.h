// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "seam.h"

#include <QString>

class QWidget;

// The desktop's save-file dialog. Tests put a fake in place that answers at once.
class SaveDialog : public Seam<SaveDialog>
{
public:
    virtual ~SaveDialog() = default;
    // Asks where to save, proposing defaultName; the chosen path, or empty when cancelled.
    virtual QString chooseFile(QWidget *parent, const QString &title,
                               const QString &defaultName) = 0;
};

// The dialog in use: the desktop's, unless a test installed another.
template <> SaveDialog &Seam<SaveDialog>::standard();
