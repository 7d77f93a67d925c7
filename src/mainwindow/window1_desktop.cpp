// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What makes the main window usable beyond the mouse and the eye: the keyboard reaches every
// button, captions sit inside the strips they stand on, and a screen reader hears each
// control by what a sighted user sees around it, in the build's language.
#include "window1.h"

#include "app/app.h"
#include "data/results_layout.h"
#include "data/statistics_columns.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/chasing_arrows.h"
#include "platform/group_box.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/rectangle.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <array>
#include <utility>

namespace {

QString inBuildLanguage(const char *englishText, const char *italianText)
{
    return QString::fromUtf8(app().inEnglish() ? englishText : italianText);
}

QString groupLetter(int group)
{
    return group >= 1 && group <= 4 ? QString(QChar(u'A' + group - 1)) : QString();
}

// A caption as a name: without the colon that ends it on the page.
QString captionName(const QString &caption)
{
    QString name = caption.trimmed();
    while (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

// Each caption and the strip it stands on; the caption's letters go inside the strip.
struct CaptionOnStrip
{
    const char *caption;
    int index;
    const char *strip;
};

constexpr CaptionOnStrip kCaptionsOnStrips[] = {
    {"TestoDatatabellone", 0, "Rectangle9"},  {"TestoDatatabellone", 1, "Rectangle10"},
    {"TestoDatatabellone", 2, "Rectangle11"}, {"TestoDatatabellone", 3, "Rectangle12"},
    {"TestoDatatabellone", 4, "Rectangle14"}, {"TestoDatatabellone", 5, "Rectangle15"},
    {"TestoDatatabellone", 6, "Rectangle13"}, {"StaticText3", kNoIndex, "Rectangle34"},
};

// Each caption and the control it names.
struct CaptionOfControl
{
    const char *caption;
    int captionIndex;
    const char *control;
    int controlIndex;
};

constexpr CaptionOfControl kCaptionsOfControls[] = {
    {"TestoPrimo", kNoIndex, "MenuClassifica", 0},
    {"TestoSecondo", kNoIndex, "MenuClassifica", 1},
    {"TestoTerzo", kNoIndex, "MenuClassifica", 2},
    {"TestoQuarto", kNoIndex, "MenuClassifica", 3},
    {"TestoDifferenzaFuso", 0, "CampoDiffFuso", 0},
    {"TestoDifferenzaFuso", 1, "CampoDiffFuso", 1},
    {"StaticText22", kNoIndex, "MenuTipoStat", kNoIndex},
    {"StaticText4", kNoIndex, "PopupMenuFiltroCalendario", kNoIndex},
};

// The parts of the window whose names are made together, each from the labels it reads.
enum Section : unsigned {
    GroupsSection = 1,
    KnockOutSection = 2,
    StatisticsSection = 4,
    OtherSection = 8,
    AllSections = 15,
};

// The parts whose names read a label; any label not listed, all of them.
unsigned sectionsReading(const QString &label)
{
    static const QHash<QString, unsigned> kReaders = [] {
        QHash<QString, unsigned> readers;
        for (const char *name :
             {"Testo", "TestoPrimo", "TestoSecondo", "TestoTerzo", "TestoQuarto"})
            readers.insert(QString::fromUtf8(name), GroupsSection);
        for (const results::KnockOutStage &stage : results::kKnockOutStages)
            readers.insert(QString::fromUtf8(stage.names), KnockOutSection);
        for (const char *name : {"TestoDatatabellone", results::kRankingNames})
            readers.insert(QString::fromUtf8(name), KnockOutSection);
        for (const StatisticsColumn &column : kStatisticsColumnTable)
            readers.insert(QString::fromUtf8(column.set), StatisticsSection);
        for (const char *name : {"TestoSquadraStat", "Legenda", "StaticText22"})
            readers.insert(QString::fromUtf8(name), StatisticsSection);
        for (const char *name : {"TestoDifferenzaFuso", "StaticText4"})
            readers.insert(QString::fromUtf8(name), OtherSection);
        return readers;
    }();
    return kReaders.value(label, AllSections);
}

// What a screen reader is to hear of each control, gathered before any is told, so that a
// control whose name stays the same raises no change for the reader.
using Descriptions = QHash<Control *, std::pair<QString, QString>>;

void describe(Descriptions &said, Control *control, const QString &name,
              const QString &description = {})
{
    if (control)
        said.insert(control, {name, description});
}

void tell(Control &control, const QString &name, const QString &description)
{
    QWidget *widget = control.widget();
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

QString shownText(const StaticText *label)
{
    return label->text().trimmed();
}

// A flag is named after its team (flagOf: the words around the team's name); with no team it
// shows nothing and says nothing.
void describeFlag(Descriptions &said, Control *flag, const QString &team, const QString &flagOf)
{
    describe(said, flag, team.isEmpty() ? QString() : flagOf.arg(team));
}

} // namespace

void Window1::prepareForDesktop()
{
    for (const CaptionOnStrip &pair : kCaptionsOnStrips) {
        auto *caption = find<StaticText>(QString::fromUtf8(pair.caption), pair.index);
        auto *strip = find<Rectangle>(QString::fromUtf8(pair.strip));
        if (!caption || !strip)
            continue;
        const int border = strip->borderWidth();
        caption->setTextBand(strip->top() + border - caption->top(), strip->height() - 2 * border);
    }

    for (const CaptionOfControl &pair : kCaptionsOfControls) {
        auto *caption = find<StaticText>(QString::fromUtf8(pair.caption), pair.captionIndex);
        Control *control = find(QString::fromUtf8(pair.control), pair.controlIndex);
        if (caption && control)
            caption->setLabelFor(*control);
    }

    for (const auto &control : controls()) {
        if (auto *button = dynamic_cast<BevelButton *>(control.get()))
            button->setReachableByTab();
        else if (control->name() == QLatin1String("TastoGruppo"))
            static_cast<Canvas &>(*control).setPressable(true);
        // A name or a number that changes changes what the controls around it are called.
        if (auto *label = dynamic_cast<StaticText *>(control.get()))
            connect(label, &StaticText::textChanged, this,
                    [this, sections = sectionsReading(label->name())] {
                        describeControlsSoon(sections);
                    });
    }
    describeControlsSoon(AllSections);
}

namespace {

// Asks for the names once the turn's other queued work is done: a count queued by the same
// change then lands first, and the names are made once, from what it shows.
const QEvent::Type kDescribeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

void Window1::describeControlsSoon(unsigned sections)
{
    const bool pending = m_staleSections != 0;
    m_staleSections |= sections;
    if (!pending)
        QCoreApplication::postEvent(this, new QEvent(kDescribeEvent), Qt::LowEventPriority);
}

void Window1::customEvent(QEvent *event)
{
    if (event->type() != kDescribeEvent)
        return Window::customEvent(event);
    describeSections(std::exchange(m_staleSections, 0u));
}

void Window1::describeControls()
{
    m_staleSections = 0;
    describeSections(AllSections);
}

void Window1::describeSections(unsigned sections)
{
    Descriptions said;
    const QString group = groupLetter(app().GruppoAttivo);
    const QString groupName = inBuildLanguage("Group %1", "Gruppo %1");
    const QString flagOf = inBuildLanguage("Flag of %1", "Bandiera %1");
    if (sections & GroupsSection) {
        for (int i = 0; i <= 3; ++i) {
            const QString letter = groupLetter(i + 1);
            describe(said, m_ui.groupButtons[i], groupName.arg(letter),
                     inBuildLanguage("Shows the matches of group %1",
                                     "Mostra gli incontri del gruppo %1")
                         .arg(letter));
        }
        const QString scoreName =
            inBuildLanguage("%1 goals, match %2 of group %3", "Gol %1, incontro %2 del gruppo %3");
        for (int i = 0; i <= 11; ++i) {
            const int match = i / 2;
            const QString shownTeam = shownText(m_ui.matchLabels[3 * match + 1 + i % 2]);
            QString team = shownTeam;
            if (team.isEmpty())
                team = i % 2 == 0 ? inBuildLanguage("Home team", "Squadra di casa")
                                  : inBuildLanguage("Away team", "Squadra ospite");
            describe(said, m_ui.groupScores[i],
                     scoreName.arg(team, QString::number(match + 1), group),
                     shownText(m_ui.matchLabels[3 * match]));
            describeFlag(said, m_ui.groupFlags[i], shownTeam, flagOf);
        }
        for (int p = 0; p <= 3; ++p)
            describe(said, m_ui.places[p], captionName(shownText(m_ui.placeCaptions[p])),
                     groupName.arg(group));
    }

    if (sections & KnockOutSection) {
        for (std::size_t s = 0; s < m_ui.stages.size(); ++s) {
            const results::KnockOutStage &round = results::kKnockOutStages[s];
            const Window1Controls::Stage &shown = m_ui.stages[s];
            for (int i = 0; i < round.members(); ++i) {
                const int match = i / 2;
                const QString shownTeam = shownText(shown.names[i]);
                QString team = shownTeam;
                // Two slots that show the same words (both still to be decided) are told apart
                // by their places in the match.
                if (team.isEmpty() || team == shownText(shown.names[i ^ 1]))
                    team = i % 2 == 0 ? inBuildLanguage("First team", "Prima squadra")
                                      : inBuildLanguage("Second team", "Seconda squadra");
                QString matchName = inBuildLanguage(round.englishMatch, round.italianMatch);
                if (round.matches > 1)
                    matchName = matchName.arg(match + 1);
                describe(said, shown.scores[i],
                         inBuildLanguage("%1 goals, %2", "Gol %1, %2").arg(team, matchName),
                         shownText(m_ui.dateLabels[round.firstDateLabel + match]));
                describeFlag(said, shown.flags[i], shownTeam, flagOf);
            }
        }
        for (int i = 0; i <= 1; ++i)
            describeFlag(said, find(QString::fromLatin1(results::kRankingFlags), i),
                         shownText(m_ui.ranking[i]), flagOf);
    }

    if (sections & StatisticsSection) {
        // Each column's legend and name, read once for the sixteen rows.
        std::array<QString, kStatisticsColumns> legends;
        std::array<QString, kStatisticsColumns> columns;
        for (int c = 0; c < kStatisticsColumns; ++c) {
            legends[c] = shownText(m_ui.legends[c]);
            const qsizetype equals = legends[c].indexOf(QLatin1Char('='));
            columns[c] = equals < 0 ? legends[c] : legends[c].mid(equals + 1).trimmed();
        }
        for (int r = 0; r <= 15; ++r) {
            const QString team = shownText(m_ui.statisticsTeams[r]);
            describeFlag(said, m_ui.statisticsFlags[r], team, flagOf);
            for (int c = 0; c < kStatisticsColumns; ++c) {
                StaticText *cell = m_ui.statisticsCells[c][r];
                const QString value = shownText(cell);
                QString name =
                    team.isEmpty() ? columns[c] : team + QStringLiteral(", ") + columns[c];
                if (!value.isEmpty())
                    name += QStringLiteral(": ") + value;
                describe(said, cell, name, legends[c]);
            }
        }
        describe(said, m_ui.statisticsKind, captionName(shownText(m_ui.statisticsKindCaption)));
        describe(said, m_ui.busyArrows,
                 inBuildLanguage("Counting the statistics", "Calcolo delle statistiche"));
        const QString exportName = captionName(m_ui.exportBox->caption());
        for (BevelButton *button : m_ui.exportButtons)
            describe(said, button, exportName + QStringLiteral(": ") + button->caption());
    }

    if (sections & OtherSection) {
        for (int i = 0; i <= 1; ++i) {
            describe(said, m_ui.timeZoneFields[i],
                     captionName(shownText(m_ui.timeZoneCaptions[i])));
            describe(said, m_ui.timeZoneButtons[i],
                     inBuildLanguage("Set Timezone...", "Imposta Fuso Orario..."));
        }
        describe(said, m_ui.scheduleFilter, captionName(shownText(m_ui.scheduleFilterCaption)));
        if (TabPanel *panel = tabPanel())
            describe(said, m_ui.schedule, panel->caption(3));
    }

    // What only decorates says nothing, which it learns once; the rest keep what their own
    // texts say.
    for (const auto &control : controls()) {
        const auto it = said.constFind(control.get());
        if (it != said.cend())
            tell(*control, it->first, it->second);
        else if (sections != AllSections)
            continue;
        else if (control->kind() == Kind::Line || control->kind() == Kind::Rectangle ||
                 control->kind() == Kind::Separator || control->kind() == Kind::Canvas)
            tell(*control, QString(), QString());
    }
}
