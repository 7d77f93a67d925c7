// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/window1.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"
#include "support/shell_fixture.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QWheelEvent>

namespace {

TextField &field(Window1 &w, const char *name, int index)
{
    auto *found = w.find<TextField>(QString::fromLatin1(name), index);
    Q_ASSERT(found);
    return *found;
}

PopupMenu &popup(Window1 &w, const char *name, int index)
{
    auto *found = w.find<PopupMenu>(QString::fromLatin1(name), index);
    Q_ASSERT(found);
    return *found;
}

// Keys as the user types them: to whatever has the keyboard focus in the window.
void type(Window1 &w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(w.frame()->windowHandle(), key, modifiers);
}

// One notch of the wheel over a widget, as the window system delivers it.
void wheelOver(QWidget *widget, int notches)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Nothing with the keyboard focus lies on a page out of view.
bool focusInView(Window1 &w)
{
    QWidget *focus = w.frame()->focusWidget();
    return !focus || focus == w.content() || focus->isVisible();
}

// Scores stored for the first quarter-final, and places for every group.
QList<QPair<int, QString>> knockOutReady()
{
    return {{130, "Portugal"},    {131, "Turkey"}, {135, "Croatia"}, {136, "Germany"},
            {140, "Netherlands"}, {141, "Italy"},  {145, "Spain"},   {146, "Russia"},
            {150, "2"},           {151, "3"}};
}

} // namespace

class TestUnseenChanges : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A field of one page has the focus; the user clicks another page's tab and types.
    void typingReachesNoHiddenPage_data()
    {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<int>("fieldIndex");
        QTest::addColumn<int>("fieldPage");
        QTest::addColumn<int>("page");
        QTest::newRow("time zone, then statistics") << "CampoDiffFuso" << 0 << 0 << 2;
        QTest::newRow("time zone, then schedule") << "CampoDiffFuso" << 0 << 0 << 3;
        QTest::newRow("score, then knock-out") << "Risultato" << 0 << 0 << 1;
        QTest::newRow("knock-out score, then groups") << "RisultatoQuarti" << 0 << 1 << 0;
        QTest::newRow("knock-out time zone, then statistics") << "CampoDiffFuso" << 1 << 1 << 2;
    }
    void typingReachesNoHiddenPage()
    {
        QFETCH(QString, fieldName);
        QFETCH(int, fieldIndex);
        QFETCH(int, fieldPage);
        QFETCH(int, page);
        ShellFixture f;
        f.writeDatabase(knockOutReady());
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        Window1 &w = f.window();
        TabPanel &tabs = *w.tabPanel();
        if (fieldPage != 0)
            tabs.choosePage(fieldPage);
        TextField &start = field(w, qPrintable(fieldName), fieldIndex);
        const QString before = start.text();
        QTest::mouseClick(start.lineEdit(), Qt::LeftButton);
        QTRY_VERIFY(start.lineEdit()->hasFocus());

        tabs.choosePage(page);
        QVERIFY(focusInView(w));
        // The focus rests on the content area, where no key acts; on the tab bar the arrow
        // keys would turn the page.
        QCOMPARE(w.frame()->focusWidget(), w.content());
        const bool unsaved = f.app().DatiModificati;
        type(w, Qt::Key_5);
        type(w, Qt::Key_7);
        type(w, page == 0 ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(w.pageInView(), page);
        QCOMPARE(start.text(), before);
        QCOMPARE(f.app().TimeZoneSecondsDiff, 0.0);
        QCOMPARE(f.app().DatiModificati, unsaved);
    }

    // The knock-out page after a click on its tab: the first score is not half-edited by a
    // typed digit, and the final stays with the team that won.
    void knockOutScoreKeepsItsValue()
    {
        ShellFixture f;
        f.writeDatabase(knockOutReady());
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        Window1 &w = f.window();
        w.tabPanel()->choosePage(1);
        QVERIFY(focusInView(w));
        // Whatever has the focus now, a score field holds it only with the score selected.
        if (auto *edit = qobject_cast<QLineEdit *>(w.frame()->focusWidget()))
            QCOMPARE(edit->selectedText(), edit->text());
        type(w, Qt::Key_9);
        QCOMPARE(field(w, "RisultatoQuarti", 0).text(), QStringLiteral("2"));
        QCOMPARE(w.find<StaticText>(QStringLiteral("SemifinaleSquadra"), 0)->text(),
                 QStringLiteral("Germany"));
        QVERIFY(!f.app().DatiModificati);
    }

    // Right after start-up, keys and the wheel that were aimed at no control change no place.
    void startUpKeysAndWheelChangeNoPlace()
    {
        ShellFixture f;
        f.writeDatabase(knockOutReady());
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        Window1 &w = f.window();
        PopupMenu &first = popup(w, "MenuClassifica", 0);
        const int row = first.listIndex();
        type(w, Qt::Key_PageDown);
        type(w, Qt::Key_Down);
        type(w, Qt::Key_PageDown, Qt::ControlModifier);
        wheelOver(first.widget(), -1);
        wheelOver(field(w, "Risultato", 0).widget(), -1);
        QCOMPARE(first.listIndex(), row);
        QCOMPARE(field(w, "Risultato", 0).text(), QString());
        QVERIFY(!f.app().DatiModificati);
        QCOMPARE(f.app().Riga[130], QStringLiteral("Portugal"));
    }

    // A pop-up the user gave the focus to takes the wheel, and shows that it has the focus.
    void focusedPopupTakesTheWheelAndShowsFocus()
    {
        ShellFixture f;
        f.writeDatabase(knockOutReady());
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        Window1 &w = f.window();
        PopupMenu &first = popup(w, "MenuClassifica", 0);
        const QImage unfocused = first.widget()->grab().toImage();
        first.widget()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(first.widget()->hasFocus());
        QVERIFY(first.widget()->grab().toImage() != unfocused);
        const int row = first.listIndex();
        wheelOver(first.widget(), -1);
        QCOMPARE(first.listIndex(), row + 1);
        QVERIFY(f.app().DatiModificati);
    }

    // A score reaching a field by a paste or a drop marks the data unsaved, as a key does.
    void pastedOrDroppedScoreIsUnsaved_data()
    {
        QTest::addColumn<bool>("drop");
        QTest::newRow("paste from the context menu") << false;
        QTest::newRow("drop") << true;
    }
    void pastedOrDroppedScoreIsUnsaved()
    {
        QFETCH(bool, drop);
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        Window1 &w = f.window();
        QLineEdit *edit = field(w, "Risultato", 0).lineEdit();
        if (drop) {
            QMimeData data;
            data.setText(QStringLiteral("4"));
            const QPointF at(edit->width() / 2.0, edit->height() / 2.0);
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton,
                                Qt::NoModifier);
            QApplication::sendEvent(edit, &move);
            QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &dropped);
        } else {
            QGuiApplication::clipboard()->setText(QStringLiteral("4"));
            edit->paste();
        }
        QCOMPARE(edit->text(), QStringLiteral("4"));
        QVERIFY(f.app().DatiModificati);
        QVERIFY(f.app().DatiGruppoModificati);
        QVERIFY(f.app().StatisticheDaAggiornare);
        // The same text set from code marks nothing.
        f.app().DatiModificati = false;
        field(w, "Risultato", 0).setText(QStringLiteral("5"));
        QVERIFY(!f.app().DatiModificati);
    }

    // Typed group score and a new place, then the statistics: the knock-out kinds count the
    // new quarter-finalist, without a visit of the knock-out page in between.
    void statisticsCountTheNewPairings()
    {
        ShellFixture f;
        f.writeDatabase(knockOutReady());
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        Window1 &w = f.window();
        TabPanel &tabs = *w.tabPanel();
        tabs.choosePage(1);
        tabs.choosePage(2);
        auto played = [&w](int team) {
            return w.find<StaticText>(QStringLiteral("TestoGiocateStat"), team)->text();
        };
        QTRY_COMPARE(played(2), QStringLiteral("1")); // Portugal plays the first quarter-final
        QCOMPARE(w.find<PopupMenu>(QStringLiteral("MenuTipoStat"))->listIndex(), 1);

        tabs.choosePage(0);
        QLineEdit *score = field(w, "Risultato", 0).lineEdit();
        QTest::mouseClick(score, Qt::LeftButton);
        QTest::keyClick(score, Qt::Key_1);
        popup(w, "MenuClassifica", 0).setListIndex(1); // Switzerland wins group A
        tabs.choosePage(2);
        QTRY_COMPARE(played(0), QStringLiteral("1"));
        QCOMPARE(played(2), QString());
        QCOMPARE(w.find<StaticText>(QStringLiteral("QuartiSquadra"), 0)->text(),
                 QStringLiteral("Switzerland"));
    }
};

VANTOR_TEST(TestUnseenChanges)
#include "test_unseen_changes.moc"
