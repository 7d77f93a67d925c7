// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/slogan.h"
#include "support/fake_random.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QTest>

// Checks which slogan comes back for a given language and a given drawn number in [0, 1). Each row
// picks a language and a number just below, on, or just above the bounds 0.4 and 0.7, so the rows
// pin down which band each bound belongs to. English rows cover the edges and Italian rows sit
// well inside each band. A last check shows that a language with no slogans of its own gets the
// passed text back.
class TestSlogan : public QObject
{
    Q_OBJECT

private slots:
    void thresholds_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("slogan");
        const QString en1 = QStringLiteral("freeware, but with optional contribution ;-)");
        const QString en2 = QStringLiteral("support developers of software that you like ;-)");
        const QString en3 = QStringLiteral("your donation keep the software free ;-)");
        QTest::newRow("0") << "EN" << 0.0 << en1;
        // A bound belongs to the lower band: 0.4 gives the first slogan, and 0.40001 gives the
        // second.
        QTest::newRow("0.4 belongs to the first") << "EN" << 0.4 << en1;
        QTest::newRow("just above 0.4") << "EN" << 0.40001 << en2;
        QTest::newRow("0.7 belongs to the second") << "EN" << 0.7 << en2;
        QTest::newRow("just above 0.7") << "EN" << 0.70001 << en3;
        QTest::newRow("nearly 1") << "EN" << 0.99999 << en3;
        QTest::newRow("italian first")
            << "IT" << 0.1 << QStringLiteral("freeware, ma con contributo opzionale ;-)");
        QTest::newRow("italian second")
            << "IT" << 0.5
            << QStringLiteral("supporta gli sviluppatori del software che ti piace ;-)");
        QTest::newRow("italian third")
            << "IT" << 0.9 << QStringLiteral("il tuo contributo mantiene il software gratuito ;-)");
    }
    void thresholds()
    {
        QFETCH(QString, language);
        QFETCH(double, r);
        QFETCH(QString, slogan);
        // Both objects stay alive until the comparison, so the language and the draw hold during
        // the call to drawSlogan.
        TempApp t(language);
        FakeRandom random(r);
        QCOMPARE(drawSlogan(QStringLiteral("design")), slogan);
    }

    void otherLanguageKeepsTheDesignText()
    {
        // For FR with 0.5, sloganText returns the "design" text it was given, unchanged.
        QCOMPARE(sloganText(0.5, QStringLiteral("FR"), QStringLiteral("design")),
                 QStringLiteral("design"));
    }
};

VANTOR_TEST(TestSlogan)
#include "test_slogan.moc"
