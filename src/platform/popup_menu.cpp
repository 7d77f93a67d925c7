// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "popup_menu.h"

#include "event_widget.h"

#include <QComboBox>

PopupMenu::PopupMenu(QString name, int index) : Control(std::move(name), index)
{
    auto *combo = new EventWidget<QComboBox>(*this);
    // The wheel takes no focus: it reaches a pop-up only after a click or Tab gave it one.
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->setWheelNeedsFocus(true);
    combo->setFocusAlwaysShown(true);
    m_combo = combo;
    m_combo->setMaxVisibleItems(30);
    setWidget(m_combo);
    nameWidget(*this, true);
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_quiet)
            raiseChange();
    });
}

bool PopupMenu::supports(Ev event) const
{
    return event == Ev::Open || event == Ev::Change || event == Ev::GotFocus ||
           event == Ev::MouseDown || event == Ev::MouseUp;
}

namespace {

// Rows added never select one: a combo box given rows while empty selects its first, which is
// taken back at once; quiet meanwhile, so that no Change is raised.
template <class Add> void addUnselected(QComboBox &combo, bool &quiet, Add &&add)
{
    quiet = true;
    const int before = combo.currentIndex();
    add();
    if (before < 0)
        combo.setCurrentIndex(-1);
    quiet = false;
}

} // namespace

void PopupMenu::addRow(const QString &text)
{
    addUnselected(*m_combo, m_quiet, [&] { m_combo->addItem(text); });
}

void PopupMenu::addRows(const QStringList &texts)
{
    addUnselected(*m_combo, m_quiet, [&] { m_combo->addItems(texts); });
}

void PopupMenu::addSeparator()
{
    addUnselected(*m_combo, m_quiet, [&] { m_combo->insertSeparator(m_combo->count()); });
}

void PopupMenu::deleteAllRows()
{
    const bool hadSelection = m_combo->currentIndex() >= 0;
    m_quiet = true;
    m_combo->clear();
    m_quiet = false;
    if (hadSelection)
        raiseChange();
}

int PopupMenu::listCount() const
{
    return m_combo->count();
}

QString PopupMenu::list(int row) const
{
    return m_combo->itemText(row);
}

QString PopupMenu::text() const
{
    return m_combo->currentIndex() >= 0 ? m_combo->currentText() : QString();
}

int PopupMenu::listIndex() const
{
    return m_combo->currentIndex();
}

void PopupMenu::setListIndex(int row)
{
    m_quiet = true;
    m_combo->setCurrentIndex(row);
    m_quiet = false;
    raiseChange();
}

QString PopupMenu::rowTag(int row) const
{
    return m_combo->itemData(row).toString();
}

void PopupMenu::setRowTag(int row, const QString &tag)
{
    m_combo->setItemData(row, tag);
}

void PopupMenu::chooseRow(int row)
{
    m_combo->setCurrentIndex(row);
}
