#include "message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class DesktopMessageBox : public MessageBox
{
public:
    void inform(QWidget *parent, const QString &text) override
    {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text,
                        QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    bool askYesNo(QWidget *parent, const QString &text) override
    {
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
