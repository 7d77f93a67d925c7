// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/group_box.h"
#include "platform/look.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

namespace {

// Fusion, with a box's inside shaded.
class TintedStyle : public QProxyStyle
{
public:
    // Wraps a fresh Fusion style; QProxyStyle takes ownership of it.
    TintedStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Drawn after Fusion's frame, so the translucent fill sits on top of it, 2 pixels inside
        // the frame's rectangle.
        if (element == PE_FrameGroupBox)
            painter->fillRect(option->rect.adjusted(2, 2, -2, -2), QColor(0x80, 0x20, 0x40, 0x60));
    }
};

} // namespace

// A group box keeps what it drew within its frame for the parts asked for again and again
// (those under the fields on it): after any change of what its drawing depends on, a part
// repainted alone shows what a whole repaint shows.
class TestGroupBox : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each row. The "application's style" row replaces the style for the whole
    // application, and later rows must not inherit it.
    void cleanup() { applyOwnLook(); }

    void partRepaintedAloneAsWhole_data()
    {
        using Change = std::function<void(QGroupBox &)>;
        QTest::addColumn<Change>("change");
        // Static so that it outlives the box that points at it. A widget's setStyle does not take
        // ownership.
        static TintedStyle tinted;
        QTest::newRow("style") << Change([](QGroupBox &box) { box.setStyle(&tinted); });
        QTest::newRow("the application's style")
            << Change([](QGroupBox &) { QApplication::setStyle(new TintedStyle); });
        // Static for the same reason as tinted, and freed when the program ends.
        static std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
        QTest::newRow("Windows style")
            << Change([](QGroupBox &box) { box.setStyle(windows.get()); });
        QTest::newRow("palette") << Change([](QGroupBox &box) {
            QPalette palette = box.palette();
            palette.setColor(QPalette::Window, QColor(0x33, 0x99, 0xcc));
            palette.setColor(QPalette::WindowText, QColor(0xcc, 0x00, 0x00));
            box.setPalette(palette);
        });
        QTest::newRow("font") << Change([](QGroupBox &box) {
            QFont font = box.font();
            font.setPixelSize(20);
            box.setFont(font);
        });
        QTest::newRow("disabled") << Change([](QGroupBox &box) { box.setEnabled(false); });
        QTest::newRow("resized") << Change([](QGroupBox &box) { box.resize(150, 110); });
        QTest::newRow("caption to the right")
            << Change([](QGroupBox &box) { box.setAlignment(Qt::AlignRight); });
        QTest::newRow("caption") << Change(
            [](QGroupBox &box) { box.setTitle(QStringLiteral("Matches:")); });
    }
    void partRepaintedAloneAsWhole()
    {
        using Change = std::function<void(QGroupBox &)>;
        QFETCH(Change, change);
        QWidget window;
        window.resize(220, 180);
        // Filled windows give the screen grab defined pixels around and under the box.
        window.setAutoFillBackground(true);
        GroupBox control(QStringLiteral("GroupBox1"));
        auto *box = qobject_cast<QGroupBox *>(control.widget());
        QVERIFY(box);
        box->setParent(&window);
        control.setCaption(QStringLiteral("Groups:"));
        // Placement goes through the control rather than the widget, so the control sees its own
        // geometry change.
        control.setBounds(10, 10, 180, 140);
        box->setAutoFillBackground(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Parts within the frame's inside, near its corners and in its middle.
        QStyleOptionGroupBox option;
        // The option is built as the box's style would build it, so the contents rectangle matches
        // the one it paints.
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect inside =
            box->style()
                ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box)
                .adjusted(6, 6, -6, -6);
        const QList<QRect> parts = {QRect(inside.topLeft(), QSize(12, 10)),
                                    QRect(inside.center(), QSize(20, 14)),
                                    QRect(inside.bottomRight() - QPoint(11, 9), QSize(12, 10))};
        for (const QRect &part : parts)
            box->repaint(part);

        change(*box);
        // Qt repaints the box whole for the change; the parts are asked for again after.
        QApplication::processEvents();
        // A second pass handles updates that the first pass posted.
        QApplication::processEvents();
        for (const QRect &part : parts)
            box->repaint(part);
        // What is on screen, cut to the box's geometry in window coordinates, is what the partial
        // repaints left behind.
        const QImage shown = window.screen()
                                 ->grabWindow(window.winId())
                                 .toImage()
                                 .copy(box->geometry())
                                 .convertToFormat(QImage::Format_RGB32);
        // The box painted whole, afresh.
        const QImage whole = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Any stale pixel kept from before the change makes the screen differ from the fresh grab.
        QCOMPARE(shown, whole);
    }
};

VANTOR_TEST(TestGroupBox)
#include "test_group_box.moc"
