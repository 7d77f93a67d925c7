// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's 68 pictures and writes them as "<id>_<Name>.png" (or ".bmp") files into
// the folder given as the first argument. Run it after changing the artwork and commit the
// files it writes; the program's build only bundles them.
#include "art.h"
#include "data/picture_ids.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {

enum class Look { Opaque, Flag, Transparent };

struct Artwork
{
    PictureId id;
    const char *name;
    QSize size;
    Look look;
    art::Draw draw;
};

const Artwork kArtwork[] = {
#define VANTOR_ARTWORK(Name, id, width, height, look)                                              \
    {PictureId::Name, #Name, QSize(width, height), Look::look, art::Name},
    VANTOR_FOR_EACH_PICTURE(VANTOR_ARTWORK)
#undef VANTOR_ARTWORK
};

QImage render(const Artwork &a)
{
    const bool transparent = a.look == Look::Transparent;
    QImage image(a.size, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(transparent ? QColor(Qt::transparent) : QColor(Qt::white));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.save();
    a.draw(p, a.size);
    p.restore();
    if (a.look == Look::Flag)
        art::flagEdge(p, a.size);
    p.end();
    return transparent ? image.convertToFormat(QImage::Format_ARGB32) : image;
}

// The program turns pure white see-through in the transparent pictures: such artwork must
// keep its own whites just off pure white.
bool hasPureWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            if (qAlpha(px) > 0 && (px & 0xFFFFFF) == 0xFFFFFF)
                return true;
        }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_generator <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    int failures = 0;
    for (const Artwork &a : kArtwork) {
        const QImage image = render(a);
        if (a.look == Look::Transparent && hasPureWhite(image)) {
            std::fprintf(stderr, "%s: pure white would turn see-through\n", a.name);
            ++failures;
        }
        // Few colours are stored indexed, which the program decodes faster; only when that
        // keeps every pixel.
        QImage stored = image;
        const QImage indexed =
            image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        if (indexed.colorCount() > 0 && indexed.convertToFormat(image.format()) == image)
            stored = indexed;
        // An indexed picture decodes two to five times faster from an uncompressed BMP, which
        // the resource compiler compresses in the program anyway; only when BMP keeps every
        // pixel (it has no see-through colours).
        bool bmp = false;
        if (stored.format() == QImage::Format_Indexed8) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            bmp = buffer.open(QIODevice::WriteOnly) && stored.save(&buffer, "BMP") &&
                  QImage::fromData(bytes, "BMP").convertToFormat(image.format()) == image;
        }
        const QString file =
            out.filePath(QStringLiteral("%1_%2.%3")
                             .arg(static_cast<int>(a.id))
                             .arg(QLatin1String(a.name), bmp ? QStringLiteral("bmp")
                                                             : QStringLiteral("png")));
        if (!stored.save(file, bmp ? "BMP" : "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failures;
        }
    }
    std::printf("%zu pictures written to %s\n", std::size(kArtwork), qPrintable(out.path()));
    return failures == 0 ? 0 : 1;
}
