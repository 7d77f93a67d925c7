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
        QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text,
                        QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    bool askYesNo(QWidget *parent, const QString &text) override
    {
        if (told(text))
            return false;
        // A question stands on its own, without a title.
        QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No,
                        parent);
        box.setTextFormat(Qt::PlainText);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
};

} // namespace

template <> MessageBox &Seam<MessageBox>::standard()
{
    static DesktopMessageBox desktop;
    return desktop;
}
