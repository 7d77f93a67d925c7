// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/line.h"
#include "platform/rectangle.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "support/main_window_fixture.h"
#include "support/test_registry.h"

#include <QLabel>
#include <QTest>
#include <cmath>

namespace {

// The window's content drawn at a scale, as a screen of that many device pixels per point
// would show it.
QImage drawnAt(QWidget *content, qreal scale)
{
    QImage image(qCeil(content->width() * scale), qCeil(content->height() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    content->render(&image);
    return image;
}

bool dark(QRgb pixel)
{
    return qRed(pixel) < 90 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// Of the device pixels along a black line's length, the share whose cross-section holds a
// dark pixel. The ends are left out: another line may meet them there.
double shareDrawn(const QImage &image, const Line &line, qreal scale)
{
    const bool across = line.y1() == line.y2();
    const int from = std::min(across ? line.x1() : line.y1(), across ? line.x2() : line.y2()) + 2;
    const int to = std::max(across ? line.x1() : line.y1(), across ? line.x2() : line.y2()) - 2;
    const int at = across ? line.y1() : line.x1();
    const int crossFrom = int(std::floor(at * scale));
    const int crossTo = int(std::ceil((at + line.borderWidth()) * scale));
    int along = 0;
    int drawn = 0;
    for (int d = int(std::ceil(from * scale)); d < int(std::floor(to * scale)); ++d) {
        ++along;
        for (int c = crossFrom; c < crossTo; ++c) {
            if (dark(across ? image.pixel(d, c) : image.pixel(c, d))) {
                ++drawn;
                break;
            }
        }
    }
    return along == 0 ? 0.0 : double(drawn) / along;
}

// The rows of a label where its letters have ink, in window coordinates.
std::pair<int, int> inkRows(const StaticText &caption)
{
    auto *label = static_cast<QLabel *>(caption.widget());
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 128) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return {caption.top() + first, caption.top() + last};
}

} // namespace

class TestKnockOutDrawing : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The box edges and dividers of the knock-out table at the screen scales users set.
    void lineOutlinesAtEveryScale_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("1.25x") << 1.25;
        QTest::newRow("1.5x") << 1.5;
        QTest::newRow("1.75x") << 1.75;
        QTest::newRow("2x") << 2.0;
    }
    void lineOutlinesAtEveryScale()
    {
        QFETCH(qreal, scale);
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        w.tabPanel()->choosePage(1);
        const QImage image = drawnAt(w.content(), scale);
        int lines = 0;
        for (const auto &control : w.controls()) {
            const auto *line = dynamic_cast<const Line *>(control.get());
            if (!line || line->tabPanelIndex() != 2 || line->lineColor() != QColor(Qt::black))
                continue;
            ++lines;
            QVERIFY2(shareDrawn(image, *line, scale) == 1.0,
                     qPrintable(line->qualifiedName() + QStringLiteral(" is not whole")));
        }
        // Three for each quarter- and semi-final box, five about the final and the ranking.
        QCOMPARE(lines, 23);
    }

    // The date labels and the ranking's caption keep their letters inside the strip they
    // stand on: none run into its border.
    void captionsSitInsideTheirStrips_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("strip");
        QTest::newRow("first quarter-final") << "TestoDatatabellone" << 0 << "Rectangle9";
        QTest::newRow("last quarter-final") << "TestoDatatabellone" << 3 << "Rectangle12";
        QTest::newRow("second semi-final") << "TestoDatatabellone" << 5 << "Rectangle15";
        QTest::newRow("final") << "TestoDatatabellone" << 6 << "Rectangle13";
        QTest::newRow("final ranking") << "StaticText3" << int(kNoIndex) << "Rectangle34";
    }
    void captionsSitInsideTheirStrips()
    {
        QFETCH(QString, caption);
        QFETCH(int, index);
        QFETCH(QString, strip);
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        w.tabPanel()->choosePage(1);
        const auto *label = w.find<StaticText>(caption, index);
        const auto *box = w.find<Rectangle>(strip);
        QVERIFY(label && box);
        QVERIFY(!label->text().isEmpty());
        const auto [first, last] = inkRows(*label);
        QVERIFY2(
            first > box->top() + box->borderWidth() - 1,
            qPrintable(
                QStringLiteral("letters from row %1, border at %2").arg(first).arg(box->top())));
        QVERIFY2(last < box->top() + box->height() - box->borderWidth(),
                 qPrintable(QStringLiteral("letters to row %1, strip ends at %2")
                                .arg(last)
                                .arg(box->top() + box->height())));
    }
};

VANTOR_TEST(TestKnockOutDrawing)
#include "test_knockout_drawing.moc"
