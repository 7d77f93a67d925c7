// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/pictures.h"
#include "mainwindow/page_designs.h"
#include "platform/canvas.h"
#include "platform/group_box.h"
#include "platform/handler_table.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"
#include "support/main_window_fixture.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Turns a control's kind into the word the rows of controlsBuiltSoFar_data give in their kind
// column, so the comparison reads as text in a failure message.
const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::TabPanel:
        return "tab panel";
    case Kind::StaticText:
        return "static text";
    case Kind::TextField:
        return "text field";
    case Kind::PopupMenu:
        return "pop-up menu";
    case Kind::GroupBox:
        return "group box";
    case Kind::Canvas:
        return "canvas";
    case Kind::Separator:
        return "separator";
    // Any kind outside the seven named ones gives "other", which no data row uses, so a control of
    // such a kind fails the comparison instead of matching.
    default:
        return "other";
    }
}

} // namespace

// Checks the window that MainWindowFixture builds: which controls exist and where, the design
// rows, how handlers are wired, captions and positions in each language, focus order, the
// application flags that keys and choices set, group and flag pictures, widget names, and a new
// window after a close.
class TestWindow1 : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and deletes objects queued with deleteLater, so widgets one
    // fixture left for deletion are gone before the next fixture is built.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Every set and single control built so far, by kind, members and page.
    void controlsBuiltSoFar_data()
    {
        // first and last bound the indexes of a set of controls; a single control has kNoIndex in
        // both. kind is the word from kindName, and page is the control's tabPanelIndex.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("page");
        // The tab panel reports tabPanelIndex 0; every other row expects 1.
        QTest::newRow("TabPanel1") << "TabPanel1" << kNoIndex << kNoIndex << "tab panel" << 0;
        QTest::newRow("GroupBox1") << "GroupBox1" << kNoIndex << kNoIndex << "group box" << 1;
        QTest::newRow("GroupBox2") << "GroupBox2" << kNoIndex << kNoIndex << "group box" << 1;
        for (const char *caption : {"TestoPrimo", "TestoSecondo", "TestoTerzo", "TestoQuarto"})
            QTest::newRow(caption) << caption << kNoIndex << kNoIndex << "static text" << 1;
        // A set row asks that every index from first to last exists, here 0 to 3, and that index 4
        // does not.
        QTest::newRow("MenuClassifica") << "MenuClassifica" << 0 << 3 << "pop-up menu" << 1;
        QTest::newRow("TastoGruppo") << "TastoGruppo" << 0 << 3 << "canvas" << 1;
        // Eighteen labels, three per match for six matches, as grabOfTheGroupsPage fills them at
        // 3k, 3k + 1 and 3k + 2.
        QTest::newRow("Testo") << "Testo" << 0 << 17 << "static text" << 1;
        QTest::newRow("Bandiera") << "Bandiera" << 0 << 11 << "canvas" << 1;
        QTest::newRow("Risultato") << "Risultato" << 0 << 11 << "text field" << 1;
        QTest::newRow("Trattino") << "Trattino" << 0 << 11 << "static text" << 1;
        QTest::newRow("ImmaginePallone") << "ImmaginePallone" << 0 << 5 << "canvas" << 1;
        QTest::newRow("Separator1") << "Separator1" << 0 << 4 << "separator" << 1;
    }
    void controlsBuiltSoFar()
    {
        QFETCH(QString, name);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, kind);
        QFETCH(int, page);
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        // For a single control, first and last are both kNoIndex, so the loop runs once and checks
        // find(name, kNoIndex).
        for (int i = first; i <= last; ++i) {
            const Control *control = w.find(name, i);
            QVERIFY2(control, qPrintable(name + QString::number(i)));
            QCOMPARE(QString::fromLatin1(kindName(control->kind())), kind);
            QCOMPARE(control->tabPanelIndex(), page);
        }
        // Only for sets: the index one past the last and the lookup with no index must both miss.
        // For example, Risultato runs from 0 to 11, so index 12 and the bare name give nothing.
        if (first != kNoIndex) {
            QVERIFY(!w.find(name, last + 1));
            QVERIFY(!w.find(name));
        }
    }

    // The counts agree with controlsBuiltSoFar_data. Its seven singles, plus 4 + 4 + 18 + 12 + 12
    // + 12 + 6 + 5 = 73 set members, make 80 rows.
    void designCountsBySetAndSingle()
    {
        const auto rows = groupsPageDesign();
        QCOMPARE(rows.size(), 80u);
        int onPage = 0;
        int singles = 0;
        for (const ControlDesign &row : rows) {
            // A bool adds as 0 or 1, so these count the rows on page 1 and the rows without an
            // index.
            onPage += row.page == 1;
            singles += row.index == kNoIndex;
        }
        QCOMPARE(onPage, 79);
        QCOMPARE(singles, 7);
    }

    // Each kind of miss: a name that occurs in no data row of controlsBuiltSoFar_data, whatever
    // its index; an index one past a set's end; a negative index; an index given to a single
    // control; and a name that matches nothing.
    void lookupsThatMiss_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        for (int i = 0; i <= 7; ++i)
            QTest::addRow("Sfondo(%d)", i) << "Sfondo" << i;
        QTest::newRow("Risultato(12)") << "Risultato" << 12;
        QTest::newRow("Testo(-2)") << "Testo" << -2;
        QTest::newRow("TabPanel1(0)") << "TabPanel1" << 0;
        QTest::newRow("unknown name") << "Nessuno" << kNoIndex;
    }
    void lookupsThatMiss()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        MainWindowFixture fixture;
        QCOMPARE(fixture.window().find(name, index), nullptr);
    }

    // The window reports no wiring faults, the table holds exactly 86 handlers, and every handler
    // name maps to an event through eventOfHandler.
    void everyEventFindsItsHandler()
    {
        MainWindowFixture fixture;
        QCOMPARE(fixture.window().wiringFaults(), QStringList());
        const HandlerTable &handlers = Window1::handlerTable();
        QCOMPARE(handlers.size(), 86);
        for (const QString &name : handlers.names())
            QVERIFY2(eventOfHandler(name).has_value(), qPrintable(name));
    }

    void windowDesign()
    {
        // The content is fixed at 593 by 462, its minimum equal to its maximum so it cannot be
        // resized, and the frame offers close and minimize but no maximize.
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        QCOMPARE(w.title(), QStringLiteral("OSMA Vantor 2008"));
        QCOMPARE(w.content()->size(), QSize(593, 462));
        QCOMPARE(w.content()->minimumSize(), w.content()->maximumSize());
        const Qt::WindowFlags flags = w.frame()->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // The opening keeps the seven date labels; the rest stay empty.
        QVERIFY(std::all_of(w.TestoDatatabelloneMemoria.begin() + 7,
                            w.TestoDatatabelloneMemoria.end(),
                            [](const QString &s) { return s.isEmpty(); }));
        // Immagine holds the last flag picture a paint chose, as flagsFollowTheirTeamLabels shows;
        // before any flag has been grabbed it is null.
        QVERIFY(w.Immagine.isNull());
        // Neither the page nor a place pop-up reported a change while the designs applied.
        QVERIFY(!fixture.application().DatiModificati);
        QVERIFY(!fixture.application().TabelloneDaAggiornare);
    }

    // Captions, moves and widths after the Open handlers, in either language.
    void captionsMovesAndWidths_data()
    {
        // caption is read only for group boxes and static texts, so the pop-up rows leave it
        // empty.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        QTest::newRow("EN groups box") << "EN"
                                       << "GroupBox1" << kNoIndex << "Groups:" << 18 << 73;
        QTest::newRow("EN matches box") << "EN"
                                        << "GroupBox2" << kNoIndex << "Matches:" << 109 << 474;
        QTest::newRow("EN first") << "EN"
                                  << "TestoPrimo" << kNoIndex << "1° Place:" << 118 << 94;
        QTest::newRow("EN second") << "EN"
                                   << "TestoSecondo" << kNoIndex << "2° Place:" << 118 << 94;
        QTest::newRow("EN third") << "EN"
                                  << "TestoTerzo" << kNoIndex << "3° Place:" << 335 << 94;
        QTest::newRow("EN fourth") << "EN"
                                   << "TestoQuarto" << kNoIndex << "4° Place:" << 335 << 94;
        QTest::newRow("EN place 1") << "EN"
                                    << "MenuClassifica" << 0 << "" << 216 << 150;
        QTest::newRow("EN place 2") << "EN"
                                    << "MenuClassifica" << 1 << "" << 216 << 150;
        QTest::newRow("EN place 3") << "EN"
                                    << "MenuClassifica" << 2 << "" << 432 << 150;
        QTest::newRow("EN place 4") << "EN"
                                    << "MenuClassifica" << 3 << "" << 432 << 150;
        // A lower-case code is expected to give the same result as "EN".
        QTest::newRow("en lower case") << "en"
                                       << "TestoTerzo" << kNoIndex << "3° Place:" << 335 << 94;
        QTest::newRow("IT groups box") << "IT"
                                       << "GroupBox1" << kNoIndex << "Gruppi:" << 18 << 73;
        QTest::newRow("IT matches box") << "IT"
                                        << "GroupBox2" << kNoIndex << "Incontri:" << 109 << 474;
        QTest::newRow("IT third") << "IT"
                                  << "TestoTerzo" << kNoIndex << "3° Classificato:" << 355 << 94;
        // The longer Italian caption moves the third label 20 px to the right. The pop-up also
        // starts 20 px further right and is 20 px narrower, so its right edge stays at 432 + 150 =
        // 452 + 130 = 582.
        QTest::newRow("IT place 3") << "IT"
                                    << "MenuClassifica" << 2 << "" << 452 << 130;
    }
    void captionsMovesAndWidths()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(int, left);
        QFETCH(int, width);
        MainWindowFixture fixture(language);
        const Control *control = fixture.window().find(name, index);
        QVERIFY(control);
        // Group boxes compare their caption and static texts their text. Any other control, such
        // as a pop-up, is checked only for left and width.
        if (auto *box = dynamic_cast<const GroupBox *>(control))
            QCOMPARE(box->caption(), caption);
        if (auto *label = dynamic_cast<const StaticText *>(control))
            QCOMPARE(label->text(), caption);
        QCOMPARE(control->left(), left);
        QCOMPARE(control->width(), width);
    }

    void tabCaptions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("EN") << "EN"
                            << QStringList{"1° Stage - Groups", "2° Stage - Table", "Statistics",
                                           "Schedule"};
        QTest::newRow("IT") << "IT"
                            << QStringList{"1° Turno - Gruppi", "2° Turno - Tabellone",
                                           "Statistiche", "Calendario"};
    }
    void tabCaptions()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, captions);
        MainWindowFixture fixture(language);
        TabPanel *panel = fixture.window().tabPanel();
        QStringList shown;
        for (int page = 0; page < panel->pageCount(); ++page)
            shown << panel->caption(page);
        QCOMPARE(shown, captions);
        // value 0 means the first page is the one current when the window opens.
        QCOMPARE(panel->value(), 0);
    }

    // The score fields follow one another in Tab order, each entered with its text selected.
    void tabOrderOfTheScoreFields_data()
    {
        QTest::addColumn<int>("from");
        // Each row tabs from field from to field from + 1, so eleven rows cover all twelve fields.
        // Where Tab leads from the last field is checked by lastScoreFieldLeadsToTheTimeZoneField.
        for (int i = 0; i < 11; ++i)
            QTest::addRow("Risultato(%d)", i) << i;
    }
    void tabOrderOfTheScoreFields()
    {
        QFETCH(int, from);
        MainWindowFixture fixture;
        QVERIFY(fixture.showActive());
        Window1 &w = fixture.window();
        auto *next = w.find<TextField>(QStringLiteral("Risultato"), from + 1);
        // Two characters in the next field let selLength 2 prove its whole text is selected on
        // entry.
        next->setText(QStringLiteral("12"));
        w.find(QStringLiteral("Risultato"), from)->widget()->setFocus();
        // The key goes to whatever widget really holds the focus, which needs the window shown and
        // active.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next->widget());
        QCOMPARE(next->selLength(), 2);
    }

    // Entered by a click as by Tab, a score field holds its score selected, so one digit typed
    // replaces it.
    void clickIntoAScoreFieldSelectsItsScore()
    {
        MainWindowFixture fixture;
        QVERIFY(fixture.showActive());
        auto *field = fixture.window().find<TextField>(QStringLiteral("Risultato"), 3);
        field->setText(QStringLiteral("34"));
        QTest::mouseClick(field->widget(), Qt::LeftButton, {}, QPoint(4, 11));
        QCOMPARE(QApplication::focusWidget(), field->widget());
        QCOMPARE(field->selLength(), 2);
        // The digit replaces the selected "34", so the field holds just "1".
        QTest::keyClick(field->widget(), Qt::Key_1);
        QCOMPARE(field->text(), QStringLiteral("1"));
    }

    void lastScoreFieldLeadsToTheTimeZoneField()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        const Control *timeZone = w.find(QStringLiteral("CampoDiffFuso"), 0);
        QVERIFY(timeZone);
        // Walks the focus chain from the last score field, skipping widgets hidden within the
        // frame or not taking Tab focus.
        QWidget *widget = w.find(QStringLiteral("Risultato"), 11)->widget()->nextInFocusChain();
        // The walk also stops at the time-zone field whatever its policy. The comparison then
        // holds only if no other widget that can take Tab focus comes first.
        while (widget != timeZone->widget() &&
               !(widget->isVisibleTo(w.frame()) && (widget->focusPolicy() & Qt::TabFocus)))
            widget = widget->nextInFocusChain();
        QCOMPARE(widget, timeZone->widget());
    }

    // The user types digits only; code may still assign whatever the lines hold.
    void scoreFieldsTakeTwoDigits()
    {
        MainWindowFixture fixture;
        auto *field = fixture.window().find<TextField>(QStringLiteral("Risultato"), 4);
        // Letters and the dash are refused and the field keeps at most two digits: "a1-23" leaves
        // "12", the 3 being one too many.
        QTest::keyClicks(field->lineEdit(), QStringLiteral("a1-23"));
        QCOMPARE(field->text(), QStringLiteral("12"));
        // setText is not filtered the way typed keys are, so "x" stays.
        field->setText(QStringLiteral("x"));
        QCOMPARE(field->text(), QStringLiteral("x"));
    }

    void keysMarkTheGroupChanged_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("marked");
        const int none = Qt::NoModifier;
        QTest::newRow("digit") << int(Qt::Key_5) << none << true;
        // A refused letter still marks the flags, as does an arrow that changes no text. Any key
        // that types or moves counts; Tab, Shift-Tab and a modifier alone do not.
        QTest::newRow("letter refused by the field") << int(Qt::Key_A) << none << true;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << true;
        QTest::newRow("arrow") << int(Qt::Key_Left) << none << true;
        QTest::newRow("tab") << int(Qt::Key_Tab) << none << false;
        // A modifier pressed on its own types nothing.
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << none << false;
        QTest::newRow("control alone") << int(Qt::Key_Control) << none << false;
        QTest::newRow("shift-tab back") << int(Qt::Key_Tab) << int(Qt::ShiftModifier) << false;
    }
    void keysMarkTheGroupChanged()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, marked);
        MainWindowFixture fixture;
        QVERIFY(fixture.showActive());
        auto *field = fixture.window().find<TextField>(QStringLiteral("Risultato"), 0);
        field->widget()->setFocus();
        App &a = fixture.application();
        // All three flags are cleared first, so what the comparisons see comes from this key
        // alone.
        a.DatiModificati = a.DatiGruppoModificati = a.StatisticheDaAggiornare = false;
        QTest::keyClick(field->widget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(a.DatiModificati, marked);
        QCOMPARE(a.DatiGruppoModificati, marked);
        QCOMPARE(a.StatisticheDaAggiornare, marked);
    }

    void placeChangeFlagsUnlessSuppressed_data()
    {
        QTest::addColumn<bool>("suppressed");
        QTest::newRow("user's choice") << false;
        QTest::newRow("during a group load") << true;
    }
    void placeChangeFlagsUnlessSuppressed()
    {
        QFETCH(bool, suppressed);
        MainWindowFixture fixture;
        App &a = fixture.application();
        a.DatiModificati = a.TabelloneDaAggiornare = a.AlberoTabelloneDaAggiornare = false;
        a.StatisticheDaAggiornare = false;
        // DisabilitaSensibilitaMenuQualifiche set to true must keep the choice from setting any of
        // the four flags. DatiGruppoModificati stays false either way.
        a.DisabilitaSensibilitaMenuQualifiche = suppressed;
        auto *menu = fixture.window().find<PopupMenu>(QStringLiteral("MenuClassifica"), 1);
        // Two rows are added so that row 1 exists to be chosen.
        menu->addRow(QStringLiteral("Spain"));
        menu->addRow(QStringLiteral("Italy"));
        menu->chooseRow(1);
        QCOMPARE(a.DatiModificati, !suppressed);
        QCOMPARE(a.TabelloneDaAggiornare, !suppressed);
        QCOMPARE(a.AlberoTabelloneDaAggiornare, !suppressed);
        QCOMPARE(a.StatisticheDaAggiornare, !suppressed);
        QVERIFY(!a.DatiGruppoModificati);
    }

    void groupButtonSwitchesTheGroup()
    {
        MainWindowFixture fixture;
        App &a = fixture.application();
        // Group A is active. A click on button 2 makes GruppoAttivo 3, because button i selects
        // group i + 1. It sets DatiModificati but neither the group-data flag nor the statistics
        // flag.
        a.GruppoAttivo = 1;
        QVERIFY(fixture.showActive());
        a.DatiModificati = a.DatiGruppoModificati = a.StatisticheDaAggiornare = false;
        QWidget *button = fixture.window().find(QStringLiteral("TastoGruppo"), 2)->widget();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(a.GruppoAttivo, 3);
        QVERIFY(a.DatiModificati);
        QVERIFY(!a.DatiGruppoModificati);
        QVERIFY(!a.StatisticheDaAggiornare);
    }

    // Group button i shows its selected picture while group i + 1 is active.
    void groupButtonPictures_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("picture");
        QTest::newRow("A active") << 1 << 0 << int(PictureId::AP);
        QTest::newRow("B not active") << 1 << 1 << int(PictureId::BN);
        QTest::newRow("D active") << 4 << 3 << int(PictureId::DP);
        // GruppoAttivo 7 matches no button, so button 2 shows its not-selected picture.
        QTest::newRow("no valid group") << 7 << 2 << int(PictureId::CN);
    }
    void groupButtonPictures()
    {
        QFETCH(int, active);
        QFETCH(int, button);
        QFETCH(int, picture);
        MainWindowFixture fixture;
        fixture.application().GruppoAttivo = active;
        QWidget *canvas = fixture.window().find(QStringLiteral("TastoGruppo"), button)->widget();
        const QImage drawn = canvas->grab().toImage();
        const QImage expected = pictures::picture(picture);
        QVERIFY(!expected.isNull());
        // Only one pixel is compared: the grab at the picture's own centre coordinates against the
        // picture's centre.
        QCOMPARE(drawn.pixelColor(expected.width() / 2, expected.height() / 2),
                 expected.pixelColor(expected.width() / 2, expected.height() / 2));
    }

    // Flag 2k belongs to label 3k + 1 and flag 2k + 1 to label 3k + 2.
    void flagsFollowTheirTeamLabels_data()
    {
        // Checks the rule: flag 6 = 2·3 belongs to label 3·3 + 1 = 10, and flag 11 = 2·5 + 1
        // belongs to label 3·5 + 2 = 17.
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("label");
        QTest::newRow("home of match 0") << 0 << 1;
        QTest::newRow("away of match 0") << 1 << 2;
        QTest::newRow("home of match 3") << 6 << 10;
        QTest::newRow("away of match 5") << 11 << 17;
    }
    void flagsFollowTheirTeamLabels()
    {
        QFETCH(int, flag);
        QFETCH(int, label);
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        w.find<StaticText>(QStringLiteral("Testo"), label)->setText(QStringLiteral("Italy"));
        // The label of the partner flag, flag ^ 1. For flag 6 the partner is 7, giving 7 + 3 + 1 =
        // 11 = 3·3 + 2. For flag 11 the partner is 10, giving 10 + 5 + 1 = 16 = 3·5 + 1.
        const int other = (flag ^ 1) + (flag ^ 1) / 2 + 1;
        w.find<StaticText>(QStringLiteral("Testo"), other)->setText(QString());
        // The grab paints the flag, and the paint leaves in Immagine the picture for its label's
        // team. The partner's emptied label then leaves Immagine null.
        w.find(QStringLiteral("Bandiera"), flag)->widget()->grab();
        QVERIFY(!w.Immagine.isNull());
        QCOMPARE(w.Immagine, fixture.application().AssegnaBandiera(QStringLiteral("Italy")));
        w.find(QStringLiteral("Bandiera"), flag ^ 1)->widget()->grab();
        QVERIFY(w.Immagine.isNull());
    }

    void widgetsCarryTheControlsNames()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        QWidget *flag = w.find(QStringLiteral("Bandiera"), 3)->widget();
        // Set members carry their index in brackets, while single controls carry the bare name, as
        // the caption check below shows. Flag 3 = 2·1 + 1 belongs to label 3·1 + 2 = 5, the label
        // its accessible name reads.
        QCOMPARE(flag->objectName(), QStringLiteral("Bandiera(3)"));
        // A screen reader hears the flag by its team, not by the control's name.
        QCoreApplication::processEvents();
        QCOMPARE(flag->accessibleName(),
                 QStringLiteral("Flag of ") +
                     w.find<StaticText>(QStringLiteral("Testo"), 5)->text());
        QWidget *caption = w.find(QStringLiteral("TestoPrimo"))->widget();
        QCOMPARE(caption->objectName(), QStringLiteral("TestoPrimo"));
        QVERIFY(caption->accessibleName().isEmpty());
        // The match box lies beneath the rows it frames.
        const QObjectList stack = w.content()->children();
        QVERIFY(stack.indexOf(w.find(QStringLiteral("GroupBox2"))->widget()) <
                stack.indexOf(w.find(QStringLiteral("Risultato"), 0)->widget()));
    }

    void freshWindowAfterClose()
    {
        MainWindowFixture fixture;
        Window1 *first = &fixture.window();
        first->find<StaticText>(QStringLiteral("Testo"), 1)->setText(QStringLiteral("Spain"));
        QVERIFY(first->close());
        // Closing leaves no window, and instance() then builds a new one rather than handing back
        // the closed one.
        QCOMPARE(Window1::existing(), nullptr);
        Window1 &second = Window1::instance();
        QVERIFY(&second != first);
        // The new window's opening loads the active group afresh.
        QCOMPARE(second.find<StaticText>(QStringLiteral("Testo"), 1)->text(),
                 fixture.application().Riga[6]);
        // 474 is the English width from captionsMovesAndWidths, so the new window ran its opening
        // again.
        QCOMPARE(second.find(QStringLiteral("GroupBox2"))->width(), 474);
    }

    // A picture of the groups page for a person to look at; nothing is compared.
    void grabOfTheGroupsPage()
    {
        MainWindowFixture fixture;
        Window1 &w = fixture.window();
        fixture.application().GruppoAttivo = 1;
        const QStringList teams = {"Switzerland", "Czech Republic", "Portugal", "Turkey"};
        // Every pairing of the four teams once: 4·3/2 = 6 matches, dated on days 7 to 12.
        const int pairs[6][2] = {{0, 1}, {2, 3}, {1, 3}, {0, 2}, {0, 3}, {1, 2}};
        for (int k = 0; k < 6; ++k) {
            w.find<StaticText>(QStringLiteral("Testo"), 3 * k)
                ->setText(QStringLiteral("Saturday %1 June 2008 - Time 18,00 - Basel").arg(7 + k));
            w.find<StaticText>(QStringLiteral("Testo"), 3 * k + 1)->setText(teams[pairs[k][0]]);
            w.find<StaticText>(QStringLiteral("Testo"), 3 * k + 2)->setText(teams[pairs[k][1]]);
        }
        w.find<TextField>(QStringLiteral("Risultato"), 0)->setText(QStringLiteral("0"));
        w.find<TextField>(QStringLiteral("Risultato"), 1)->setText(QStringLiteral("1"));
        for (int p = 0; p < 4; ++p) {
            auto *menu = w.find<PopupMenu>(QStringLiteral("MenuClassifica"), p);
            // Each place pop-up gets one row and shows it.
            menu->addRow(QStringLiteral("(not fixed)"));
            menu->setListIndex(0);
        }
        QVERIFY(fixture.showActive());
        fixture.saveGrab(QStringLiteral("window1_groups_page.png"));
        // Checks only that the grabbed frame is at least as wide as the content's 593 px.
        QCOMPARE(w.frame()->grab().size().width() >= 593, true);
    }
};

// The moc output included after this line is needed because TestWindow1 declares Q_OBJECT inside
// this .cpp file.
VANTOR_TEST(TestWindow1)
#include "test_window1.moc"
