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

} // namespace

template <> Clipboard &Seam<Clipboard>::standard()
{
    static DesktopClipboard desktop;
    return desktop;
}
