// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/static_text.h"
#include "support/test_registry.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>

// A label's text shows whole: a text wider than its label is drawn a little smaller, within
// limits, and a text that fits keeps the designed size.
class TestStaticText : public QObject
{
    Q_OBJECT

private slots:
    void textFitsItsLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("multiline");
        QTest::addColumn<bool>("keepsSize");
        QTest::newRow("fits") << "Groups:" << 140 << false << true;
        QTest::newRow("too wide, one line")
            << "Timezone Difference (hours):" << 140 << false << false;
        QTest::newRow("wrapping label, long word") << "1° Classificato:" << 66 << true << false;
        QTest::newRow("empty") << "" << 10 << false << true;
    }
    void textFitsItsLabel()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, multiline);
        StaticText label(QStringLiteral("StaticText1"));
        label.setBounds(0, 0, width, 20);
        label.setTextSize(10);
        label.setBold(true);
        label.setMultiline(multiline);
        label.setText(text);
        QFETCH(bool, keepsSize);
        const QFont shown = label.widget()->font();
        QCOMPARE(QFontInfo(shown).pixelSize() == 10, keepsSize);
        QVERIFY(QFontInfo(shown).pixelSize() >= 7);
        if (!multiline)
            QVERIFY(QFontMetrics(shown).horizontalAdvance(text) <= width);
        QVERIFY(shown.bold());
    }

    // A carriage return breaks the line on screen; the text reads back as it was given.
    void carriageReturnBreaksTheLine()
    {
        StaticText label(QStringLiteral("Messaggio"));
        label.setBounds(0, 0, 316, 53);
        label.setTextSize(12);
        label.setMultiline(true);
        const QString text = QStringLiteral("Do you want to update?\r(a connection is required)");
        label.setText(text);
        QCOMPARE(label.text(), text);
        auto *shown = qobject_cast<QLabel *>(label.widget());
        QVERIFY(shown);
        QCOMPARE(shown->text(),
                 QStringLiteral("Do you want to update?\n(a connection is required)"));
        QCOMPARE(QFontInfo(shown->font()).pixelSize(), 12);
    }

    // A held label takes each text at once (read back, its change told) but shows only the last
    // one, once released; a text given back unchanged shows nothing new.
    void heldLabelShowsItsLastText()
    {
        StaticText label(QStringLiteral("Testo"), 0);
        label.setBounds(0, 0, 200, 20);
        label.setText(QStringLiteral("Basel"));
        auto *shown = qobject_cast<QLabel *>(label.widget());
        QVERIFY(shown);
        int told = 0;
        QObject::connect(&label, &StaticText::textChanged, [&] { ++told; });
        label.holdShownText();
        label.setText(QStringLiteral("Saturday 7 June 2008 - Time 18,00 - Basel"));
        QCOMPARE(label.text(), QStringLiteral("Saturday 7 June 2008 - Time 18,00 - Basel"));
        label.setText(QStringLiteral("07/06/2008 - 18:00 - Basel"));
        QCOMPARE(told, 2);
        QCOMPARE(shown->text(), QStringLiteral("Basel"));
        label.releaseShownText();
        QCOMPARE(shown->text(), QStringLiteral("07/06/2008 - 18:00 - Basel"));
        QCOMPARE(label.text(), shown->text());

        label.holdShownText();
        label.setText(QStringLiteral("07/06/2008 - 18:00 - Basel"));
        label.releaseShownText();
        QCOMPARE(told, 2);
        label.setText(QStringLiteral("Vienna"));
        QCOMPARE(shown->text(), QStringLiteral("Vienna"));
    }
};

VANTOR_TEST(TestStaticText)
#include "test_static_text.moc"
