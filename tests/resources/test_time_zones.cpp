// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "online/time_zone_rows.h"
#include "support/test_registry.h"

#include <QSet>
#include <QTest>

// The time-zone window's zone list as the resources hold it.
class TestTimeZones : public QObject
{
    Q_OBJECT

private slots:
    void listIsWhole()
    {
        const QStringList &rows = timeZoneRows();
        QCOMPARE(rows.size(), 541);
        QCOMPARE(rows.at(0), QStringLiteral("-"));
        QCOMPARE(rows.at(1), QStringLiteral("GMT"));
        QCOMPARE(rows.at(421), QStringLiteral("Europe/Zurich"));
        QCOMPARE(rows.at(2), QStringLiteral("Africa/Abidjan"));
        QCOMPARE(rows.at(540), QStringLiteral("Zulu"));
        QCOMPARE(QSet<QString>(rows.cbegin(), rows.cend()).size(), rows.size());
    }

    // By plain character code: capitals before small letters, so "CST6CDT" comes before
    // "Canada/Atlantic" and "UTC" before "Universal".
    void namesAscendByCharacterCode()
    {
        const QStringList &rows = timeZoneRows();
        QVERIFY(rows.size() > 3);
        for (qsizetype i = 3; i < rows.size(); ++i) {
            QVERIFY2(QString::compare(rows.at(i - 1), rows.at(i), Qt::CaseSensitive) < 0,
                     qPrintable(rows.at(i - 1) + QStringLiteral(" / ") + rows.at(i)));
        }
        QVERIFY(rows.indexOf(QStringLiteral("CST6CDT")) <
                rows.indexOf(QStringLiteral("Canada/Atlantic")));
        QVERIFY(rows.indexOf(QStringLiteral("Australia/NSW")) <
                rows.indexOf(QStringLiteral("Australia/North")));
        QCOMPARE(rows.lastIndexOf(QStringLiteral("GMT")), 1);
    }

    // Each row goes into the converter's query as it stands: no blanks, commas, line ends or
    // other characters outside a zone name's alphabet.
    void namesAreBareZoneNames()
    {
        const QStringList &rows = timeZoneRows();
        static const QRegularExpression zoneName(QStringLiteral("^[A-Za-z0-9/_+-]+$"));
        for (const QString &row : rows)
            QVERIFY2(zoneName.match(row).hasMatch(), qPrintable(row));
    }
};

VANTOR_TEST(TestTimeZones)
#include "test_time_zones.moc"
