#include "finestra_proxy.h"

#include "app/app.h"
#include "platform/text.h"

void FinestraProxy::Layout()
{
    WindowDesign design;
    design.title = QStringLiteral("Impostazioni Proxy...");
    design.width = 399;
    design.height = 246;
    design.frame = WindowFrame::MovableModal;
    // Its own buttons close it once they are built; until then the close box does.
    design.closeButton = true;
    applyDesign(design);
}

void FinestraProxy::Event_Open()
{
    if (sameText(app().AppLanguage, QStringLiteral("EN")))
        setTitle(QStringLiteral("Proxy Settings...:"));
}
