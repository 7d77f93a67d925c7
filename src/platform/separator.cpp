// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "separator.h"

#include <QFrame>

Separator::Separator(QString name, int index) : Control(std::move(name), index)
{
    auto *frame = new QFrame;
    // Starts horizontal; setBounds switches it to vertical once the real size shows it taller than
    // wide.
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    setWidget(frame);
    nameWidget(*this, true);
}

void Separator::setBounds(int left, int top, int width, int height)
{
    Control::setBounds(left, top, width, height);
    // Ties go across: a 10 by 10 rule stays HLine, while a 2 by 40 one becomes VLine.
    static_cast<QFrame *>(widget())->setFrameShape(width >= height ? QFrame::HLine : QFrame::VLine);
}
