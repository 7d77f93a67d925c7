// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"

class QKeySequence;
class QTabWidget;

// Pages with tabs along the top edge. The controls of a page lie on the window beside the
// panel; the window shows those of the page in view. Only the user changes the page.
class TabPanel : public Control
{
    Q_OBJECT

public:
    TabPanel(QString name, int index = kNoIndex);

    Kind kind() const override { return Kind::TabPanel; }
    bool supports(Ev event) const override;

    // One page per caption.
    void setCaptions(const QStringList &captions);
    int pageCount() const;
    QString caption(int page) const;
    void setCaption(int page, const QString &caption);

    // The 0-based page in view. Setting it raises no Change: the designs use it.
    int value() const;
    void setValue(int page);

    // The user's choice of a page, as a click on its tab.
    void choosePage(int page);
    // The next (1) or previous (-1) page that can be chosen, from the last to the first and
    // round again, as the user's choice: the page keys of the window do this.
    void turnPage(int step);

private:
    void addPageKey(const QKeySequence &keys, int step);
    void tellPageName();

    QTabWidget *m_tabs;
    bool m_quiet = false;
};
