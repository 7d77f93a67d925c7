// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"

#include <QStringList>

class QComboBox;

// A pop-up menu of text rows, each with an optional tag. Assigning the selected row from
// code raises Change exactly once, also when the row does not change; the user's choice of
// another row raises it once. Adding rows never selects one.
class PopupMenu : public Control
{
    Q_OBJECT

public:
    PopupMenu(QString name, int index = kNoIndex);

    Kind kind() const override { return Kind::PopupMenu; }
    bool supports(Ev event) const override;

    void addRow(const QString &text);
    // The rows one after the other, as addRow each; the list learns of them at once.
    void addRows(const QStringList &texts);
    void addSeparator();
    // Empties the menu; a selection that goes raises Change.
    void deleteAllRows();
    int listCount() const;
    QString list(int row) const;
    // Text of the selected row, empty when none is selected.
    QString text() const;

    // Selected row, -1 none.
    int listIndex() const;
    void setListIndex(int row);

    QString rowTag(int row) const;
    void setRowTag(int row, const QString &tag);

    // Stands for the user's choice of a row from the open menu.
    void chooseRow(int row);

    QComboBox *comboBox() const { return m_combo; }

private:
    QComboBox *m_combo;
    bool m_quiet = false;
};
