// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_field.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// How far two colours lie apart, channel by channel.
int distance(const QColor &a, const QColor &b)
{
    // The sum of the three channel gaps runs from 0 to 765 and ignores alpha; for example, red
    // (255,0,0) against yellow (255,255,0) gives 255.
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// The pixels inside the field's frame.
QList<QColor> inside(const QImage &image)
{
    // A 4-pixel band on every side is skipped so that the frame is not counted; an image 8 pixels
    // or less across or high gives an empty list.
    QList<QColor> pixels;
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            pixels << image.pixelColor(x, y);
    return pixels;
}

// Text is only compared as "near" (a gap under 60) because glyph edges are blended with the
// background; on an empty list this is false.
bool anyNear(const QList<QColor> &pixels, const QColor &colour)
{
    return std::any_of(pixels.cbegin(), pixels.cend(),
                       [&](const QColor &pixel) { return distance(pixel, colour) < 60; });
}

} // namespace

// A field shows its designed colours while it can be typed in, the look's disabled colours
// while it cannot.
class TestTextFieldLook : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a designed text colour with a background, so both colours differ from any one
    // palette's disabled pair.
    void disabledFieldShowsTheLooksDisabledColours_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("back");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("red on yellow") << QColor(Qt::red) << QColor(Qt::yellow);
    }
    void disabledFieldShowsTheLooksDisabledColours()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, back);
        // The field is shown inside a parent window and waits for exposure, so each grab holds
        // painted pixels.
        QWidget parent;
        TextField field(QStringLiteral("Campo"));
        field.widget()->setParent(&parent);
        field.setBounds(0, 0, 160, 24);
        field.setTextSize(14);
        field.setTextColor(text);
        field.setBackColor(back);
        field.setText(QStringLiteral("WWW proxy MMM"));
        parent.resize(160, 24);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));

        // The background is matched exactly because it fills the field solidly; the text is only
        // matched as near.
        const QList<QColor> enabled = inside(field.widget()->grab().toImage());
        QVERIFY(enabled.contains(back));
        QVERIFY(anyNear(enabled, text));

        field.setEnabled(false);
        // The palette is taken from the application for this widget's class, not from the field,
        // whose own colours are the designed ones.
        const QPalette look = QApplication::palette(field.widget());
        const QList<QColor> disabled = inside(field.widget()->grab().toImage());
        QVERIFY(disabled.contains(look.color(QPalette::Disabled, QPalette::Base)));
        // Not one pixel of the designed background may remain while disabled.
        QVERIFY(!disabled.contains(back));
        QVERIFY(!anyNear(disabled, text));
        QVERIFY(anyNear(disabled, look.color(QPalette::Disabled, QPalette::Text)));

        // Enabled again, the designed colours come back.
        field.setEnabled(true);
        const QList<QColor> again = inside(field.widget()->grab().toImage());
        QVERIFY(again.contains(back));
        QVERIFY(anyNear(again, text));
    }
};

VANTOR_TEST(TestTextFieldLook)
#include "test_text_field.moc"
