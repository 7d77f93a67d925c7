// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include <QFile>

#include <array>
#include <string_view>

namespace pictures {

namespace {

struct Entry
{
    PictureId id;
    bool transparent;
};

// Every picture in identifier order, which is also the order of the final release.
constexpr Entry kEntries[] = {
#define VANTOR_PICTURE_ENTRY(Name, id, width, height, look)                                        \
    {PictureId::Name, std::string_view(#look) == "Transparent"},
    VANTOR_FOR_EACH_PICTURE(VANTOR_PICTURE_ENTRY)
#undef VANTOR_PICTURE_ENTRY
};

constexpr int kFirstId = static_cast<int>(PictureId::Gralvetto);
constexpr int kLastId = static_cast<int>(PictureId::Netherlands);

struct Registry
{
    std::array<QImage, kLastId - kFirstId + 1> cache;
    QString folder;
};

Registry &registry()
{
    static Registry r;
    return r;
}

const Entry *entryFor(int id)
{
    for (const Entry &e : kEntries)
        if (static_cast<int>(e.id) == id)
            return &e;
    return nullptr;
}

// Pictures of few colours are stored as BMP, which decodes in a fraction of PNG's time;
// the rest as PNG.
QString sourceOf(int id)
{
    const QString &folder = registry().folder;
    const QString stem =
        (folder.isEmpty() ? QStringLiteral(":/pictures") : folder) + u'/' + QString::number(id);
    const QString bmp = stem + QStringLiteral(".bmp");
    return QFile::exists(bmp) ? bmp : stem + QStringLiteral(".png");
}

// Pure white turns see-through; every other pixel keeps the alpha it has.
QImage withWhiteSeeThrough(const QImage &loaded)
{
    QImage image = loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == 0xFFFFFFFFu)
                line[x] = 0;
    }
    return image;
}

} // namespace

QImage picture(int id)
{
    const Entry *entry = entryFor(id);
    if (!entry)
        return {};
    QImage &slot = registry().cache[id - kFirstId];
    if (slot.isNull()) {
        // A picture that is not there leaves the slot empty, so the next call looks again.
        QImage loaded(sourceOf(id));
        // Pictures of few colours are stored indexed, which decodes in half the time; they are
        // drawn in the format of a full-colour picture.
        if (loaded.format() == QImage::Format_Indexed8)
            loaded = loaded.convertToFormat(loaded.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                     : QImage::Format_RGB32);
        if (!loaded.isNull())
            slot = entry->transparent ? withWhiteSeeThrough(loaded) : loaded;
    }
    return slot;
}

QImage picture(PictureId id)
{
    return picture(static_cast<int>(id));
}

bool isTransparent(PictureId id)
{
    const Entry *entry = entryFor(static_cast<int>(id));
    return entry && entry->transparent;
}

void releaseAll()
{
    for (const Entry &e : kEntries)
        registry().cache[static_cast<int>(e.id) - kFirstId] = QImage();
}

void setSourceFolder(const QString &folder)
{
    registry().folder = folder;
}

} // namespace pictures
