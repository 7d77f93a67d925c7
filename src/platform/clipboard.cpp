#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class DesktopClipboard : public Clipboard
{
public:
    void setText(const QString &text) override
    {
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    }
};

Clipboard *installed = nullptr;

} // namespace

Clipboard &Clipboard::current()
{
    static DesktopClipboard desktop;
    return installed ? *installed : desktop;
}

void Clipboard::install(Clipboard *replacement)
{
    installed = replacement;
}
