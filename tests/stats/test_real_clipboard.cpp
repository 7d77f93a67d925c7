// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/menu.h"
#include "mainwindow/window1.h"
#include "platform/menu_bar.h"
#include "platform/tab_panel.h"
#include "support/shell_fixture.h"
#include "support/test_registry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

// The Copy Data command through the desktop's own clipboard.
class TestRealClipboard : public QObject
{
    Q_OBJECT

private slots:
    // Deletes posted with deleteLater during a test function are carried out here, so the widgets
    // of one test are gone before the next one builds its own.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Each copy replaces what the clipboard held before, with CRs as the line ends.
    void copyCommandFillsTheClipboard()
    {
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        QClipboard *clipboard = QGuiApplication::clipboard();
        // A known text is put on the clipboard first, so the checks below show that the command
        // replaced it rather than finding it already there.
        clipboard->setText(QStringLiteral("held before"));

        Menu().update();
        QVERIFY(Menu().choose(QStringLiteral("EditCopiaDati")));
        const QString groups = clipboard->text();
        // The text ends with a CR, so splitting on CR gives one empty last piece: the 8 pieces are
        // seven lines plus that empty piece.
        const QStringList lines = groups.split(u'\r');
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines.at(0), QStringLiteral("Date\tMatches (Group A)\tResults"));
        // The first team row is the first group match; with no score typed, its result reads "  -
        // ".
        QVERIFY2(lines.at(1).endsWith(QStringLiteral("\tSwitzerland - Czech Republic\t  - ")),
                 qPrintable(lines.at(1)));
        QVERIFY(groups.endsWith(u'\r'));
        QVERIFY(!groups.contains(u'\n'));

        // The knock-out page is shown, and this time the copy is reached through its Ctrl+Shift+C
        // shortcut on the frame rather than through the menu.
        f.window().tabPanel()->choosePage(1);
        QTest::keyClick(f.window().frame(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString knockOut = clipboard->text();
        QVERIFY2(knockOut.startsWith(QStringLiteral("Date\tMatches\tResults\rQuarterfinals\r")),
                 qPrintable(knockOut));
        // Every line ends with a CR, so 14 CRs mean 14 lines in the knock-out copy.
        QCOMPARE(knockOut.count(u'\r'), 14);
    }
};

VANTOR_TEST(TestRealClipboard)
#include "test_real_clipboard.moc"
