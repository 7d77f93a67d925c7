#include "picture_for_id.h"

#include <QHash>

// Stands until the picture registry lands: the same resource path, cached alike.
QImage pictureForId(int id)
{
    static QHash<int, QImage> loaded;
    auto it = loaded.constFind(id);
    if (it != loaded.cend())
        return it.value();
    const QImage picture(QStringLiteral(":/pictures/%1.png").arg(id));
    if (!picture.isNull())
        loaded.insert(id, picture);
    return picture;
}
