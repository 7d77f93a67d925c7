// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/canvas.h"
#include "platform/group_box.h"
#include "platform/look.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"
#include "support/knockout_steps.h"
#include "support/shell_fixture.h"
#include "support/shown_pixels.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

namespace {

QString shownForm(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The window painted afresh from what its controls hold: every label drawn with its own text,
// whatever its widget was last given. The names of the labels whose widget held another text.
QImage paintedFromState(Window1 &w, QStringList &staleLabels)
{
    QList<std::pair<QLabel *, QString>> given;
    for (const auto &control : w.controls()) {
        const auto *text = dynamic_cast<const StaticText *>(control.get());
        auto *label = text ? qobject_cast<QLabel *>(text->widget()) : nullptr;
        if (!label || label->text() == shownForm(text->text()))
            continue;
        staleLabels << text->qualifiedName();
        given.append({label, label->text()});
        label->setText(shownForm(text->text()));
    }
    const QImage fresh = shownpixels::paintedAfresh(w.frame());
    for (const auto &[label, text] : given)
        label->setText(text);
    return fresh;
}

// Lets what an action set off run: posted events, a statistics run on the next turns, paints.
void settle()
{
    for (int turn = 0; turn < 5; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QWidget *widgetOf(Window1 &w, const char *name, int index = kNoIndex)
{
    Control *control = w.find(QString::fromLatin1(name), index);
    Q_ASSERT(control);
    return control->widget();
}

// A key typed into a control, as the user types it: the control takes the focus first.
// A field is clicked into, a pop-up reached by Tab (a click would open its list).
void typeInto(QWidget *widget, Qt::Key key)
{
    if (QApplication::focusWidget() != widget) {
        if (qobject_cast<QComboBox *>(widget))
            widget->setFocus(Qt::TabFocusReason);
        else
            QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
    }
    QTest::keyClick(widget, key);
}

void turnToPage(Window1 &w, int page)
{
    QTabBar *bar = w.tabPanel()->widget()->findChild<QTabBar *>();
    Q_ASSERT(bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
}

struct Step
{
    const char *name;
    std::function<void(Window1 &, App &)> act;
};

// Real actions on every page, one after the other.
QList<Step> everyPage()
{
    const auto key = [](const char *name, int index, Qt::Key k) {
        return [=](Window1 &w, App &) { typeInto(widgetOf(w, name, index), k); };
    };
    const auto group = [](int button) {
        return [=](Window1 &w, App &) {
            QTest::mouseClick(widgetOf(w, "TastoGruppo", button), Qt::LeftButton, {}, QPoint(5, 5));
        };
    };
    const auto page = [](int p) { return [=](Window1 &w, App &) { turnToPage(w, p); }; };
    const auto tab = [](Window1 &, App &) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    };
    return {
        {"opened", [](Window1 &, App &) {}},
        {"a digit in the first score", key("Risultato", 0, Qt::Key_2)},
        {"Tab to the second score", tab},
        {"a digit in the second score", key("Risultato", 1, Qt::Key_1)},
        {"the digit erased", key("Risultato", 1, Qt::Key_Backspace)},
        {"another digit", key("Risultato", 1, Qt::Key_3)},
        {"a score of the last match", key("Risultato", 11, Qt::Key_4)},
        {"group B", group(1)},
        {"group C", group(2)},
        {"a score in group C", key("Risultato", 4, Qt::Key_5)},
        {"group A again", group(0)},
        {"first place chosen", key("MenuClassifica", 0, Qt::Key_Down)},
        {"second place chosen", key("MenuClassifica", 1, Qt::Key_Down)},
        {"the focus moved on", tab},
        {"the focus moved on again", tab},
        {"knock-out page", page(1)},
        {"quarter-finals paired",
         [](Window1 &w, App &a) {
             knockoutsteps::pairQuarterFinals(w, a);
             w.refresh();
         }},
        {"home score of the first quarter-final", key("RisultatoQuarti", 0, Qt::Key_2)},
        {"away score: the home team goes on", key("RisultatoQuarti", 1, Qt::Key_1)},
        {"the home score lowered: the away team goes on", key("RisultatoQuarti", 0, Qt::Key_0)},
        {"a level score", key("RisultatoQuarti", 0, Qt::Key_1)},
        {"the second quarter-final",
         [](Window1 &w, App &) {
             typeInto(widgetOf(w, "RisultatoQuarti", 2), Qt::Key_3);
             typeInto(widgetOf(w, "RisultatoQuarti", 3), Qt::Key_0);
         }},
        {"a semi-final decided",
         [](Window1 &w, App &) {
             typeInto(widgetOf(w, "RisultatoQuarti", 0), Qt::Key_4);
             typeInto(widgetOf(w, "RisultatoSemiFinali", 0), Qt::Key_2);
             typeInto(widgetOf(w, "RisultatoSemiFinali", 1), Qt::Key_1);
         }},
        {"the focus moved on the knock-out page", tab},
        {"statistics page", page(2)},
        {"another statistics kind", key("MenuTipoStat", kNoIndex, Qt::Key_Down)},
        {"back a statistics kind", key("MenuTipoStat", kNoIndex, Qt::Key_Up)},
        {"the first statistics kind", key("MenuTipoStat", kNoIndex, Qt::Key_Up)},
        {"schedule page", page(3)},
        {"another schedule filter", key("PopupMenuFiltroCalendario", kNoIndex, Qt::Key_Down)},
        {"a third schedule filter", key("PopupMenuFiltroCalendario", kNoIndex, Qt::Key_Down)},
        {"statistics page again", page(2)},
        {"groups page again", page(0)},
        {"group D", group(3)},
        {"a digit in group D", key("Risultato", 2, Qt::Key_7)},
        {"group A once more", group(0)},
        {"knock-out page again", page(1)},
        {"groups page once more", page(0)},
    };
}

// Draws a field's panel through the program's style and through Fusion itself, on a ground
// and through a clip.
QImage fieldPanel(const QStyle &style, QStyle::State state, const QRect &clip,
                  QImage::Format format)
{
    QStyleOptionFrame field;
    field.rect = QRect(3, 2, 23, 22);
    field.state = state;
    field.lineWidth = 1;
    field.palette = QApplication::palette();
    QImage image(30, 27, format);
    image.fill(QColor(0xef, 0xef, 0xef));
    QPainter painter(&image);
    if (!clip.isNull())
        painter.setClipRect(clip);
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &field, &painter);
    return image;
}

} // namespace

// What the screen shows after each action is what the window shows painted whole afresh:
// nothing the action changed is left undrawn, nothing is drawn from a picture kept for
// another state.
class TestShownPixels : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void everyActionShowsAFreshPaint_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "EN";
        QTest::newRow("Italian") << "IT";
    }
    void everyActionShowsAFreshPaint()
    {
        QFETCH(QString, language);
        applyOwnLook();
        ShellFixture fixture(language);
        QVERIFY(fixture.start());
        QVERIFY(fixture.showActive());
        Window1 &w = fixture.window();
        for (const Step &step : everyPage()) {
            step.act(w, fixture.app());
            settle();
            const QImage onScreen = shownpixels::shown(w.frame());
            QStringList staleLabels;
            const QImage fresh = paintedFromState(w, staleLabels);
            const QString differs = shownpixels::differences(onScreen, fresh);
            QVERIFY2(differs.isEmpty(),
                     qPrintable(QStringLiteral("after \"%1\": %2; labels showing "
                                               "another text: %3")
                                    .arg(QString::fromLatin1(step.name), differs,
                                         staleLabels.join(u' '))));
        }
    }

    // A field's panel drawn through the program's style, one state after the other and through
    // clips, shows at each drawing what Fusion draws.
    void fieldPanelThroughStatesAndClips()
    {
        applyOwnLook();
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(fusion);
        const QStyle::State shown = QStyle::State_Enabled | QStyle::State_Active;
        const QStyle::State focus = shown | QStyle::State_HasFocus;
        const QStyle::State hovered = shown | QStyle::State_MouseOver;
        const QRect whole;
        const QRect leftHalf(0, 0, 14, 27);
        const QRect corner(0, 0, 6, 6);
        const struct
        {
            const char *name;
            QStyle::State state;
            QRect clip;
        } drawings[] = {
            {"first drawn through a clip", shown, leftHalf},
            {"then whole", shown, whole},
            {"the focus in", focus, whole},
            {"the focus out", shown, whole},
            {"the focus in again", focus, whole},
            {"hovered", hovered, whole},
            {"disabled", QStyle::State_None, whole},
            {"the focus in through a corner's clip", focus, corner},
            {"the focus in, whole", focus, whole},
        };
        for (const QImage::Format format :
             {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
            applyOwnLook();
            const QStyle &own = *QApplication::style();
            for (const auto &d : drawings) {
                QVERIFY2(fieldPanel(own, d.state, d.clip, format) ==
                             fieldPanel(*fusion, d.state, d.clip, format),
                         d.name);
            }
        }
    }

    // A group box redrawn in parts, after changes of its look, shows what a whole paint shows.
    void groupBoxPartsAfterChanges()
    {
        applyOwnLook();
        QWidget window;
        window.resize(260, 200);
        GroupBox box(QStringLiteral("GroupBox1"));
        box.widget()->setParent(&window);
        box.widget()->setGeometry(10, 10, 220, 170);
        box.setCaption(QStringLiteral("Groups:"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect part(40, 60, 30, 22); // within the frame, as under a field
        const struct
        {
            const char *name;
            std::function<void()> change;
        } changes[] = {
            {"as made", [] {}},
            {"another font",
             [&] {
                 QFont font = box.widget()->font();
                 font.setPixelSize(15);
                 font.setBold(true);
                 box.widget()->setFont(font);
             }},
            {"another caption", [&] { box.setCaption(QStringLiteral("Matches:")); }},
            {"disabled", [&] { box.setEnabled(false); }},
            {"enabled", [&] { box.setEnabled(true); }},
            {"narrower", [&] { box.widget()->resize(180, 170); }},
            {"a smaller font",
             [&] {
                 QFont font = box.widget()->font();
                 font.setPixelSize(9);
                 font.setBold(false);
                 box.widget()->setFont(font);
             }},
        };
        for (const auto &c : changes) {
            c.change();
            settle();
            // Twice: the first part is drawn, the second copied from what was kept.
            for (int twice = 0; twice < 2; ++twice) {
                box.widget()->repaint(part);
                const QString differs = shownpixels::staleOnScreen(&window);
                QVERIFY2(differs.isEmpty(),
                         qPrintable(QString::fromLatin1(c.name) + QStringLiteral(": ") + differs));
            }
        }
    }

    // A label given texts in several fonts, one after the other, shows each whole: drawn a
    // little smaller where its font is too wide (all but the first here), and shown as a fresh
    // paint shows it. The last font is larger than any design's, its text short enough to fit
    // in any of theirs: its fit is its own whatever fonts were measured before in the process.
    void labelFitInSeveralFonts()
    {
        QWidget window;
        window.resize(300, 40);
        StaticText label(QStringLiteral("Testo"), 5);
        label.widget()->setParent(&window);
        label.setBounds(0, 0, 180, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const struct
        {
            const char *family;
            int size;
            bool bold;
            const char *text = "16 Jun 2008 - 20:45 - Vienna";
        } fonts[] = {{"DejaVu Sans", 9, false},
                     {"DejaVu Sans", 14, true},
                     {"DejaVu Serif", 13, true},
                     {"DejaVu Sans Mono", 13, false},
                     {"DejaVu Sans", 10, false},
                     {"DejaVu Sans", 13, true},
                     {"DejaVu Sans", 22, true, "16 Jun 2008 - Vienna"}};
        for (const auto &f : fonts) {
            const QString text = QString::fromLatin1(f.text);
            const QString name = QStringLiteral("%1 %2%3")
                                     .arg(QLatin1String(f.family))
                                     .arg(f.size)
                                     .arg(f.bold ? QStringLiteral(" bold") : QString());
            label.setText(QString());
            label.setTextFont(QString::fromLatin1(f.family));
            label.setTextSize(f.size);
            label.setBold(f.bold);
            label.setText(text);
            settle();
            const QFont shown = label.widget()->font();
            const int smallest = std::max(7, QFontInfo(label.designFont()).pixelSize() - 3);
            const int needed = QFontMetrics(shown).horizontalAdvance(text);
            QVERIFY2(needed <= label.width() || QFontInfo(shown).pixelSize() == smallest,
                     qPrintable(QStringLiteral("%1: %2 px of text in %3 px")
                                    .arg(name)
                                    .arg(needed)
                                    .arg(label.width())));
            const QString differs = shownpixels::staleOnScreen(&window);
            QVERIFY2(differs.isEmpty(), qPrintable(name + QStringLiteral(": ") + differs));
        }
    }
};

VANTOR_TEST(TestShownPixels)
#include "test_shown_pixels.moc"
