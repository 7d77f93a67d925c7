#include "browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class DesktopBrowser : public Browser
{
public:
    void openUrl(const QString &address) override
    {
        QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
    }
};

Browser *installed = nullptr;

} // namespace

Browser &Browser::current()
{
    static DesktopBrowser desktop;
    return installed ? *installed : desktop;
}

void Browser::install(Browser *replacement)
{
    installed = replacement;
}
