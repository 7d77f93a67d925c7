// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/pictures.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <string_view>

using Accessor = QImage (*)();
// Registers the function-pointer type so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Accessor)

namespace {

// One row of the picture table: its name as text, the named accessor, its id, the size of the area
// that shows it, and whether it is drawn see-through.
struct Expected
{
    const char *name;
    Accessor accessor;
    PictureId id;
    int width;
    int height;
    bool transparent;
};

// Every picture with the size of the area that shows it.
const Expected kExpected[] = {
#define VANTOR_EXPECTED(Name, id, width, height, look)                                             \
    {#Name, &pictures::Name, PictureId::Name,                                                      \
     width, height,          std::string_view(#look) == "Transparent"},
    VANTOR_FOR_EACH_PICTURE(VANTOR_EXPECTED)
#undef VANTOR_EXPECTED
};

// Converts to ARGB32 so each pixel reads as 0xAARRGGBB. It looks for exactly 0xFFFFFFFF, fully
// opaque pure white, and stops at the first hit. Near-white or partly clear pixels do not count.
bool anyOpaqueWhite(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (argb.pixel(x, y) == 0xFFFFFFFFu)
                return true;
    return false;
}

// A small picture on white with one black dot, as an artist would hand in a transparent one.
QImage whiteWithBlackDot()
{
    // RGB32 has no alpha channel, so every pixel starts opaque. Any alpha 0 seen after loading
    // must therefore come from the loader.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The dot at (1,1) lies inside the 4x3 image and away from (0,0), the pixel the tests read as
    // white.
    image.setPixel(1, 1, qRgb(0, 0, 0));
    return image;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function. It clears the source folder and empties the cache, so an
    // image loaded from one test's temporary folder is never handed out in the next.
    void cleanup()
    {
        pictures::setSourceFolder({});
        pictures::releaseAll();
    }

    void everyPictureAtItsSize_data()
    {
        QTest::addColumn<Accessor>("accessor");
        QTest::addColumn<int>("id");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");
        // One row per table entry, named after the picture. The id travels as an int because
        // picture() and the resource paths take a number.
        for (const Expected &e : kExpected)
            QTest::newRow(e.name) << e.accessor << static_cast<int>(e.id)
                                  << QSize(e.width, e.height) << e.transparent;
    }
    // For each picture it checks the following. The picture is bundled in exactly one format. The
    // named accessor and lookup by number share one cached image. The picture has its area's size.
    // See-through pictures have alpha, a clear corner and no opaque white. Plain pictures have no
    // alpha channel.
    void everyPictureAtItsSize()
    {
        QFETCH(Accessor, accessor);
        QFETCH(int, id);
        QFETCH(QSize, size);
        QFETCH(bool, transparent);
        // Comparing the two exists() results with != passes only when exactly one of the .png and
        // .bmp resources is present. Both or neither fail.
        QVERIFY2(QFile::exists(QStringLiteral(":/pictures/%1.png").arg(id)) !=
                     QFile::exists(QStringLiteral(":/pictures/%1.bmp").arg(id)),
                 "the picture is not bundled into the executable");
        const QImage image = accessor();
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), size);
        // Equal cache keys mean the same shared image data. Reaching a picture by accessor or by
        // id must not load it twice.
        QCOMPARE(image.cacheKey(), pictures::picture(id).cacheKey());
        QCOMPARE(pictures::isTransparent(static_cast<PictureId>(id)), transparent);
        if (transparent) {
            QVERIFY(image.hasAlphaChannel());
            // The corner (0,0) is taken to be background in every see-through picture, so it must
            // be fully clear.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QVERIFY(!anyOpaqueWhite(image));
        } else {
            QVERIFY(!image.hasAlphaChannel());
        }
    }

    // A picture added to or dropped from VANTOR_FOR_EACH_PICTURE changes this count and fails
    // here.
    void tableHoldsSixtyEightPictures() { QCOMPARE(std::size(kExpected), std::size_t(68)); }

    void identifiersOfNoPictureGiveNone_data()
    {
        QTest::addColumn<int>("id");
        // Numbers with no picture, including 0 and -1. Each row is named by its number.
        for (int id : {172, 175, 176, 183, 197, 168, 242, 0, -1})
            QTest::newRow(qPrintable(QString::number(id))) << id;
    }
    void identifiersOfNoPictureGiveNone()
    {
        QFETCH(int, id);
        QVERIFY(pictures::picture(id).isNull());
    }

    // Two calls give one cache key. After releaseAll the next call loads again, giving a new key
    // even though the first copy is still held here.
    void cacheHandsOutTheSamePictureUntilReleased()
    {
        const QImage first = pictures::Gralvetto();
        QCOMPARE(pictures::Gralvetto().cacheKey(), first.cacheKey());
        pictures::releaseAll();
        const QImage fresh = pictures::Gralvetto();
        QVERIFY(!fresh.isNull());
        // The older QImage held in first does not keep the cache entry alive: releaseAll dropped
        // it, so this is a fresh load.
        QVERIFY(fresh.cacheKey() != first.cacheKey());
    }

    // Both the canvas's backdrop and its paint handler draw the one cached picture.
    void transparentPictureStaysSeeThroughOnEveryUse()
    {
        const QImage asBackdrop = pictures::LineeQuartiSemiFinali();
        const QImage inPaint = pictures::LineeQuartiSemiFinali();
        QCOMPARE(inPaint.cacheKey(), asBackdrop.cacheKey());
        // A page-grey RGB32 page. Had the picture kept opaque white, drawing it would paint (0,0)
        // white instead of 0xECECEC.
        QImage page(inPaint.size(), QImage::Format_RGB32);
        page.fill(QColor(0xEC, 0xEC, 0xEC));
        QPainter(&page).drawImage(0, 0, inPaint);
        QCOMPARE(page.pixel(0, 0), qRgb(0xEC, 0xEC, 0xEC));
        QCOMPARE(page.pixel(0, 31), qRgb(0, 0, 0)); // the line out of the first quarter-final
    }

    void whiteTurnsSeeThroughOnlyInTransparentPictures_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("whiteAlpha");
        QTest::newRow("ball") << static_cast<int>(PictureId::Pallone) << 0;
        QTest::newRow("bracket lines") << static_cast<int>(PictureId::LineeSemiFinaliFinale) << 0;
        QTest::newRow("flag") << static_cast<int>(PictureId::Japan) << 255;
        QTest::newRow("trophy") << static_cast<int>(PictureId::Gralvetto) << 255;
    }
    // Saves the white image with its black dot as <id>.png in a temporary folder and points the
    // loader there. Reading (0,0) then gives alpha 0 for the ball and the bracket lines, and 255
    // for the flag and the trophy. The dot stays black either way.
    void whiteTurnsSeeThroughOnlyInTransparentPictures()
    {
        QFETCH(int, id);
        QFETCH(int, whiteAlpha);
        QTemporaryDir folder;
        QVERIFY(whiteWithBlackDot().save(folder.filePath(QStringLiteral("%1.png").arg(id))));
        // cleanup() resets the folder and the cache after this test, so this 4x3 image does not
        // stay in the cache for later tests.
        pictures::setSourceFolder(folder.path());
        const QImage image = pictures::picture(id);
        QCOMPARE(qAlpha(image.pixel(0, 0)), whiteAlpha);
        QCOMPARE(image.pixel(1, 1), qRgb(0, 0, 0));
    }

    // A missing picture leaves its area empty and never ends the program; once it is there,
    // the next call finds it.
    void missingPictureIsNothingAndLookedUpAgain_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("plain") << static_cast<int>(PictureId::Gralvetto);
        QTest::newRow("transparent") << static_cast<int>(PictureId::SystemAlert);
    }
    void missingPictureIsNothingAndLookedUpAgain()
    {
        QFETCH(int, id);
        QTemporaryDir folder;
        pictures::setSourceFolder(folder.path());
        QVERIFY(pictures::picture(id).isNull());
        // A second miss still gives an empty image and does not end the program.
        QVERIFY(pictures::picture(id).isNull());
        QVERIFY(whiteWithBlackDot().save(folder.filePath(QStringLiteral("%1.png").arg(id))));
        // Once the file appears, the same id loads at 4x3, so the earlier miss was not remembered
        // as empty.
        QCOMPARE(pictures::picture(id).size(), QSize(4, 3));
    }

    // A sheet of every picture for a person to look at, on a page-grey background so the
    // see-through ones show as they will; the flags again four times larger.
    void contactSheet()
    {
        // Skipped unless VANTOR_ARTEFACTS names a folder. Every picture is laid out at its own
        // size, then the 25x16 ones again at four times, and the sheet is cropped to the height
        // used.
        const QString folder = qEnvironmentVariable("VANTOR_ARTEFACTS");
        if (folder.isEmpty())
            QSKIP("VANTOR_ARTEFACTS is not set");
        QVERIFY(QDir().mkpath(folder));
        constexpr int kWidth = 1000, kGap = 8, kLabel = 14;
        QImage sheet(kWidth, 1500, QImage::Format_RGB32);
        sheet.fill(QColor(0xEC, 0xEC, 0xEC));
        QPainter p(&sheet);
        QFont font = p.font();
        font.setPixelSize(10);
        p.setFont(font);
        int x = kGap, y = kGap, rowHeight = 0;
        // A cell is as wide as the larger of the picture and its label. When x + cell would pass
        // kWidth - kGap, it wraps. y then moves down by the row's tallest picture plus the label
        // band and the gap, e.g. 64 + 14 + 8 = 86 after a row of 4x flags.
        const auto place = [&](const QImage &image, const QString &label, int scale) {
            const QSize shown = image.size() * scale;
            const int cell = qMax(shown.width(), p.fontMetrics().horizontalAdvance(label));
            if (x + cell > kWidth - kGap) {
                x = kGap;
                y += rowHeight + kLabel + kGap;
                rowHeight = 0;
            }
            p.drawImage(QRect(QPoint(x, y), shown), image);
            p.setPen(Qt::black);
            // The label's baseline sits 11 px under the picture, inside the 14 px band kept below
            // each row.
            p.drawText(x, y + shown.height() + 11, label);
            x += cell + kGap;
            rowHeight = qMax(rowHeight, shown.height());
        };
        for (const Expected &e : kExpected)
            place(e.accessor(), QLatin1String(e.name), 1);
        // With x at kWidth, the first enlarged picture cannot fit, so the second pass starts on a
        // row of its own.
        x = kWidth;
        for (const Expected &e : kExpected)
            if (e.width == 25 && e.height == 16)
                place(e.accessor(), QLatin1String(e.name), 4);
        p.end();
        // Keeps rows down to the last row's bottom plus 30 px for its labels, never taller than
        // the 1500 px sheet.
        const QImage used = sheet.copy(0, 0, kWidth, qMin(sheet.height(), y + rowHeight + 30));
        QVERIFY(used.save(QDir(folder).filePath(QStringLiteral("pictures.png"))));
    }
};

VANTOR_TEST(TestPictures)
#include "test_pictures.moc"
