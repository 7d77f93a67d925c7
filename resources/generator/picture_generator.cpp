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

#define PICTURE(Name, w, h, look)                                                                  \
    {                                                                                              \
        PictureId::Name, #Name, QSize(w, h), Look::look, art::Name                                 \
    }
#define FLAG(Name) PICTURE(Name, 25, 16, Flag)

const Artwork kArtwork[] = {
    PICTURE(Gralvetto, 42, 83, Opaque),
    PICTURE(GrigliaStatistiche, 160, 321, Opaque),
    PICTURE(InternetBig, 32, 32, Transparent),
    PICTURE(Pallone, 15, 15, Transparent),
    PICTURE(SystemAlert, 32, 32, Transparent),
    PICTURE(TimeZoneWIN, 16, 16, Transparent),
    PICTURE(WorldTimer, 32, 32, Transparent),
    FLAG(Argentina),
    FLAG(BandieraAlert),
    FLAG(Belgium),
    FLAG(Brazil),
    FLAG(Cameroon),
    FLAG(China),
    FLAG(CostaRica),
    FLAG(Croatia),
    FLAG(CzechRepublic),
    FLAG(Denmark),
    FLAG(Ecuador),
    FLAG(England),
    FLAG(Germany),
    FLAG(Greece),
    FLAG(Ireland),
    FLAG(Italy),
    FLAG(Japan),
    FLAG(Mexico),
    FLAG(Nigeria),
    FLAG(Paraguay),
    FLAG(Poland),
    FLAG(Portugal),
    FLAG(Russia),
    FLAG(SaudiArabia),
    FLAG(Senegal),
    FLAG(Slovenia),
    FLAG(SouthAfrica),
    FLAG(SouthKorea),
    FLAG(Spain),
    FLAG(Sweden),
    FLAG(Switzerland),
    FLAG(Tunisia),
    FLAG(Turkey),
    FLAG(UnitedStates),
    FLAG(Uruguay),
    FLAG(Trinidadtobago),
    FLAG(CotedIvoire),
    FLAG(SerbiaMontenegro),
    FLAG(Iran),
    FLAG(Angola),
    FLAG(Togo),
    FLAG(Australia),
    FLAG(Ghana),
    FLAG(Ukraine),
    PICTURE(logopaypalcombo, 40, 30, Opaque),
    PICTURE(GironiABCD, 175, 321, Opaque),
    PICTURE(LineeQuartiSemiFinali, 19, 364, Transparent),
    PICTURE(LineeSemiFinaliFinale, 19, 284, Transparent),
    FLAG(France),
    FLAG(Austria),
    FLAG(Romania),
    PICTURE(Splash2008, 286, 199, Opaque),
    PICTURE(DP, 48, 48, Opaque),
    PICTURE(CP, 48, 48, Opaque),
    PICTURE(BP, 48, 48, Opaque),
    PICTURE(AP, 48, 48, Opaque),
    PICTURE(AN, 48, 48, Opaque),
    PICTURE(BN, 48, 48, Opaque),
    PICTURE(CN, 48, 48, Opaque),
    PICTURE(DN, 48, 48, Opaque),
    FLAG(Netherlands),
};

#undef FLAG
#undef PICTURE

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
