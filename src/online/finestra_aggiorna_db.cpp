#include "finestra_aggiorna_db.h"

#include "app/app.h"
#include "platform/text.h"

FinestraAggiornaDB &FinestraAggiornaDB::instance()
{
    return instanceOf<FinestraAggiornaDB>();
}

FinestraAggiornaDB *FinestraAggiornaDB::existing()
{
    return existingInstance<FinestraAggiornaDB>();
}

void FinestraAggiornaDB::Layout()
{
    WindowDesign design;
    design.title = QStringLiteral("Aggiornamento risultati ...");
    design.width = 400;
    design.height = 115;
    design.frame = WindowFrame::MovableModal;
    design.closeButton = true;
    applyDesign(design);
}

void FinestraAggiornaDB::Event_Open()
{
    if (sameText(app().AppLanguage, QStringLiteral("EN")))
        setTitle(QStringLiteral("Online Results Update ..."));
}
