// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/list_box.h"
#include "platform/look.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"
#include "support/lacking_rights.h"
#include "support/main_window_fixture.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTest>
#include <memory>

// A desktop's style or theme that scripts/install-deps.sh installs, missing here: a developer's
// machine skips what stands for it; in CI (CI=true) it must run, so there it fails, saying why.
#define SKIP_FOR_WANT_OF_PACKAGE(why)                                                              \
    do {                                                                                           \
        const QByteArray reason = QByteArray(why) + ": run scripts/install-deps.sh.";              \
        if (lackingrights::mustRunHere())                                                          \
            QFAIL((reason + " CI must run this test.").constData());                               \
        QSKIP(reason.constData());                                                                 \
    } while (false)

namespace {

// What a desktop with a dark theme hands every program.
QPalette darkPalette()
{
    QPalette dark;
    const QColor window(0x2b, 0x2b, 0x2b);
    const QColor base(0x1e, 0x1e, 0x1e);
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto g = static_cast<QPalette::ColorGroup>(group);
        dark.setColor(g, QPalette::Window, window);
        dark.setColor(g, QPalette::WindowText, Qt::white);
        dark.setColor(g, QPalette::Base, base);
        dark.setColor(g, QPalette::AlternateBase, window);
        dark.setColor(g, QPalette::Text, Qt::white);
        dark.setColor(g, QPalette::Button, window);
        dark.setColor(g, QPalette::ButtonText, Qt::white);
        dark.setColor(g, QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
        dark.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    return dark;
}

double luminance(QRgb pixel)
{
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
           0.0722 * channel(qBlue(pixel));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// In a region of a picture: how many pixels stand out from its most common colour (the
// ground) by a contrast of at least 3, and the strongest contrast found.
struct Legibility
{
    int inkPixels = 0;
    double strongest = 1.0;
};

Legibility legibility(const QImage &image, const QRect &logical)
{
    // The grab is in device pixels, the controls' places in points.
    const qreal scale = image.devicePixelRatio();
    const QRect region = QRectF(logical.x() * scale, logical.y() * scale, logical.width() * scale,
                                logical.height() * scale)
                             .toAlignedRect()
                             .intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    Legibility result;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const double c = contrast(image.pixel(x, y), ground);
            result.strongest = std::max(result.strongest, c);
            if (c >= 3.0)
                ++result.inkPixels;
        }
    }
    return result;
}

struct Sample
{
    int page;
    const char *name;
    int index;
};

// Texts the designs colour, one or more on each page: names, scores, captions, dates.
constexpr Sample kSamples[] = {
    {0, "Testo", 1},
    {0, "Testo", 0},
    {0, "Risultato", 0},
    {0, "TestoPrimo", kNoIndex},
    {0, "MenuClassifica", 0},
    {1, "QuartiSquadra", 0},
    {1, "RisultatoQuarti", 0},
    {1, "TestoDatatabellone", 0},
    {1, "TestoDifferenzaFuso", 1},
    {2, "TestoSquadraStat", 0},
    {2, "TestoPuntiStat", 0},
    {2, "Legenda", 0},
};

} // namespace

class TestOwnLook : public QObject
{
    Q_OBJECT

private slots:
    // On the dark desktop's run (the gtk3 platform theme, a dark GTK theme) a missing theme
    // would leave a light desktop, and every test here would pass without having met the dark
    // one: its palette must reach the styles' standard palettes.
    void initTestCase()
    {
        if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") != QLatin1String("gtk3") ||
            !qEnvironmentVariable("GTK_THEME").endsWith(QLatin1String(":dark")))
            return;
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(fusion);
        if (luminance(fusion->standardPalette().color(QPalette::Window).rgb()) > 0.3)
            SKIP_FOR_WANT_OF_PACKAGE("the desktop theme gtk3 (qt6-gtk-platformtheme) hands "
                                     "over no dark palette here");
    }

    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        applyOwnLook();
    }

    // Whatever style and palette the desktop sets before the program makes its look, every
    // name, score and caption of every page stays legible on its ground.
    void everyPageLegibleWhateverTheDesktop_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("darkTheme");
        QTest::newRow("dark palette") << "Fusion" << true;
        QTest::newRow("Windows style, dark palette") << "Windows" << true;
        QTest::newRow("Adwaita") << "Adwaita" << false;
        QTest::newRow("Adwaita dark") << "Adwaita-Dark" << false;
    }
    void everyPageLegibleWhateverTheDesktop()
    {
        QFETCH(QString, style);
        QFETCH(bool, darkTheme);
        QStyle *desktopStyle = QStyleFactory::create(style);
        if (!desktopStyle)
            SKIP_FOR_WANT_OF_PACKAGE(qPrintable(
                QStringLiteral("the style %1 (adwaita-qt6) is not installed here").arg(style)));
        QApplication::setStyle(desktopStyle);
        QApplication::setPalette(darkTheme ? darkPalette() : desktopStyle->standardPalette());
        applyOwnLook();

        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        w.find<TextField>(QStringLiteral("Risultato"), 0)->setText(QStringLiteral("2"));
        QVERIFY(fixture.showActive());
        for (int page = 0; page <= 3; ++page) {
            w.tabPanel()->choosePage(page);
            QTest::qWait(20);
            if (page == 1) {
                w.find<StaticText>(QStringLiteral("QuartiSquadra"), 0)
                    ->setText(QStringLiteral("Switzerland"));
                w.find<TextField>(QStringLiteral("RisultatoQuarti"), 0)
                    ->setText(QStringLiteral("3"));
            }
            if (page == 2) {
                w.find<StaticText>(QStringLiteral("TestoSquadraStat"), 0)
                    ->setText(QStringLiteral("Switzerland"));
                w.find<StaticText>(QStringLiteral("TestoPuntiStat"), 0)
                    ->setText(QStringLiteral("7"));
            }
            const QImage grab = w.content()->grab().toImage();
            fixture.saveGrab(QStringLiteral("look_%1_page%2.png").arg(style).arg(page));
            QList<std::pair<QString, QRect>> regions;
            for (const Sample &sample : kSamples) {
                if (sample.page != page)
                    continue;
                Control *control = w.find(QString::fromLatin1(sample.name), sample.index);
                QVERIFY(control);
                // Inside a field's frame, where its text is.
                const int inset = control->kind() == Kind::StaticText ? 0 : 3;
                regions.append(
                    {control->qualifiedName(),
                     QRect(control->left(), control->top(), control->width(), control->height())
                         .adjusted(inset, inset, -inset, -inset)});
            }
            if (page == 3) {
                auto *list = w.find<ListBox>(QStringLiteral("ListBoxCalendario"));
                QVERIFY(list->listCount() > 0);
                QTableWidget *table = list->table();
                // The date and the first team; narrow columns hold flags or nothing.
                QList<int> shown;
                for (int column = 0; column < table->columnCount() && shown.size() < 2; ++column)
                    if (table->columnWidth(column) > 60)
                        shown.append(column);
                QCOMPARE(shown.size(), 2);
                for (int column : shown) {
                    const QRect cell = table->visualRect(table->model()->index(0, column));
                    regions.append({QStringLiteral("schedule row 1, column %1").arg(column + 1),
                                    QRect(table->viewport()->mapTo(w.content(), cell.topLeft()),
                                          cell.size())});
                }
                const QRect heading = table->horizontalHeader()->geometry();
                regions.append({QStringLiteral("schedule heading"),
                                QRect(table->mapTo(w.content(), heading.topLeft()),
                                      QSize(heading.width() / 4, heading.height()))});
            }
            for (const auto &[what, region] : regions) {
                const Legibility seen = legibility(grab, region);
                QVERIFY2(seen.inkPixels >= 6 && seen.strongest >= 4.5,
                         qPrintable(QStringLiteral("%1 on page %2: %3 ink pixels, contrast %4")
                                        .arg(what)
                                        .arg(page)
                                        .arg(seen.inkPixels)
                                        .arg(seen.strongest, 0, 'f', 1)));
            }
        }
    }

    // The look is the program's own: whatever palette the desktop's theme hands over, now or
    // when it changes later, the style makes every role of every group the program's.
    void ownPaletteIsWhole()
    {
        applyOwnLook();
        const QPalette own = QApplication::palette();
        // Fusion draws, through the program's own style that keeps what it drew of a field.
        const auto *ownStyle = qobject_cast<QProxyStyle *>(QApplication::style());
        QVERIFY(ownStyle);
        QCOMPARE(ownStyle->baseStyle()->name().toLower(), QStringLiteral("fusion"));
        QVERIFY(luminance(own.color(QPalette::Window).rgb()) > 0.7);
        QVERIFY(luminance(own.color(QPalette::WindowText).rgb()) < 0.1);
        QPalette desktop = darkPalette();
        QApplication::style()->polish(desktop);
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto r = static_cast<QPalette::ColorRole>(role);
                if (r != QPalette::NoRole)
                    QVERIFY2(desktop.color(g, r) == own.color(g, r),
                             qPrintable(QStringLiteral("group %1 role %2").arg(group).arg(role)));
            }
        }
    }

    // A field's framed panel, kept from an earlier drawing, shows the pixels Fusion draws: at
    // any device pixel ratio, in any state, on any ground, the ground changing under it and
    // back, through a clip or not.
    void fieldPanelAsFusionDrawsIt_data()
    {
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("clipFirst");
        const QColor page(0xef, 0xef, 0xef);
        const QColor box(0x33, 0x99, 0xcc);
        const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            QTest::addRow("page, ratio %g", ratio) << page << premultiplied << ratio << false;
            QTest::addRow("coloured box, ratio %g", ratio)
                << box << QImage::Format_RGB32 << ratio << false;
            QTest::addRow("through a clip first, ratio %g", ratio)
                << page << QImage::Format_RGB32 << ratio << true;
        }
        QTest::newRow("yellow ground, through a clip first")
            << QColor(0xff, 0xcc, 0x00) << premultiplied << 1.0 << true;
    }
    void fieldPanelAsFusionDrawsIt()
    {
        QFETCH(QColor, ground);
        QFETCH(QImage::Format, format);
        QFETCH(qreal, ratio);
        QFETCH(bool, clipFirst);
        applyOwnLook();
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(fusion);
        const QStyle::State shown = QStyle::State_Enabled | QStyle::State_Active;
        const QStyle::State typedIn = shown | QStyle::State_HasFocus;
        const QStyle::State hovered = shown | QStyle::State_MouseOver;
        const QColor other(0x80, 0x20, 0x40);
        struct Step
        {
            QStyle::State state;
            QColor on;
            bool clipped = false;
            // A pixel to the right: at a ratio of 1.5, on another fraction of a device pixel.
            int moved = 0;
        };
        const Step steps[] = {
            {shown, ground, clipFirst},
            {shown, ground},
            {typedIn, ground},
            {shown, ground},
            {typedIn, other},
            {typedIn, ground},
            {shown, ground, false, 1},
            {typedIn, ground, false, 1},
            {shown, ground},
            {hovered, ground},
            {QStyle::State_None, ground},
            {typedIn, ground, true},
            {shown, other, true},
            {shown, ground},
            {typedIn, ground},
        };
        QStyleOptionFrame field;
        // At a ratio of 1.5, half a device pixel into a pixel across.
        field.rect = QRect(3, 2, 23, 22);
        field.lineWidth = 1;
        field.palette = QApplication::palette();
        const auto drawn = [&](const QStyle &style, const Step &step) {
            QImage image(QSize(30, 27) * ratio, format);
            image.setDevicePixelRatio(ratio);
            image.fill(step.on);
            QPainter painter(&image);
            if (step.clipped)
                painter.setClipRect(QRect(0, 0, 14, 27));
            field.state = step.state;
            field.rect = QRect(3 + step.moved, 2, 23, 22);
            style.drawPrimitive(QStyle::PE_PanelLineEdit, &field, &painter);
            return image;
        };
        int i = 0;
        for (const Step &step : steps) {
            const QImage byFusion = drawn(*fusion, step);
            QVERIFY2(drawn(*QApplication::style(), step) == byFusion,
                     qPrintable(QStringLiteral("step %1").arg(i)));
            ++i;
        }
    }

    // On screen, a field with the focus on a coloured ground shows what Fusion shows, at every
    // paint.
    void fieldOnScreenAsFusionDrawsIt()
    {
        applyOwnLook();
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(fusion);
        QWidget window;
        window.resize(80, 60);
        window.setAutoFillBackground(true);
        QPalette coloured = window.palette();
        coloured.setColor(QPalette::Window, QColor(0x33, 0x99, 0xcc));
        window.setPalette(coloured);
        auto *field = new QLineEdit(QStringLiteral("3"), &window);
        field->setGeometry(20, 15, 23, 22);
        window.show();
        QApplication::setActiveWindow(&window);
        field->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(field->hasFocus());
        const auto shown = [&] {
            window.repaint();
            return window.screen()->grabWindow(window.winId()).toImage();
        };
        const QImage first = shown();
        const QImage again = shown();
        field->setStyle(fusion.get());
        const QImage byFusion = shown();
        field->setStyle(nullptr);
        QCOMPARE(first, byFusion);
        QCOMPARE(again, byFusion);
    }
};

VANTOR_TEST(TestOwnLook)
#include "test_own_look.moc"
