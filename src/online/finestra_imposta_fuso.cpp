#include "finestra_imposta_fuso.h"

#include "app/app.h"
#include "platform/text.h"

void FinestraImpostaFuso::Layout()
{
    WindowDesign design;
    design.title = QStringLiteral("Impostazioni Fuso Orario...");
    design.width = 415;
    design.height = 168;
    design.frame = WindowFrame::MovableModal;
    design.closeButton = true;
    applyDesign(design);
}

void FinestraImpostaFuso::Event_Open()
{
    if (sameText(app().AppLanguage, QStringLiteral("EN")))
        setTitle(QStringLiteral("Timezone Setting..."));
}
