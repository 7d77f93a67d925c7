// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_box.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace {

// On a platform that shows nothing to anyone (offscreen, minimal) a modal box would wait for
// ever: its text goes to the standard error instead, and it counts as closed.
bool told(const QString &text)
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        return false;
    std::fputs(qUtf8Printable(text + u'\n'), stderr);
    std::fflush(stderr);
    return true;
}

class DesktopMessageBox : public MessageBox
{
public:
    void inform(QWidget *parent, const QString &text) override
    {
        if (told(text))
            return;
        desktopMessageBox(parent, text, false)->exec();
    }

    bool askYesNo(QWidget *parent, const QString &text) override
    {
        if (told(text))
            return false;
        return desktopMessageBox(parent, text, true)->exec() == QMessageBox::Yes;
    }
};

} // namespace

std::unique_ptr<QMessageBox> desktopMessageBox(QWidget *parent, const QString &text, bool question)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    std::unique_ptr<QMessageBox> box;
    if (question) {
        // A question stands on its own, without a title.
        box = std::make_unique<QMessageBox>(QMessageBox::Question, QString(), lines,
                                            QMessageBox::Yes | QMessageBox::No, parent);
        box->setEscapeButton(QMessageBox::No);
        // Untitled, the box is named by its text, which a reader speaks as one line.
        box->setAccessibleName(lines.simplified());
    } else {
        box = std::make_unique<QMessageBox>(QMessageBox::Warning, QApplication::applicationName(),
                                            lines, QMessageBox::Ok, parent);
    }
    box->setTextFormat(Qt::PlainText);
    return box;
}

template <> MessageBox &Seam<MessageBox>::standard()
{
    static DesktopMessageBox desktop;
    return desktop;
}
