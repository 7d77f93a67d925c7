// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results_reading.h"

#include "line_forms.h"
#include "platform/log_categories.h"
#include "results_layout.h"
#include "settings_line.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSet>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

using namespace results;

namespace {

// The costs of an alignment: the edits it makes come first, and the likelihood of each only
// decides between alignments with as many.
using Cost = qint64;
constexpr Cost kEdit = 1 << 15;
constexpr Cost kLikelyAdded = kEdit; // a blank line, or a repeat of the line or lines above
constexpr Cost kAdded = kEdit + 2;   // any other line with no place
constexpr Cost kLost = kEdit + 1;    // a data line the layout has and the file lacks
// A label or the heading lost, left out or out of its place: dearer than a data line, so that
// no value is read across a label the file holds, yet cheaper than a match's lines, so that a
// label moved among another section's lines is taken for the line moved.
constexpr Cost kLabelEdit = 3 * kEdit + 16;
constexpr Cost kNotTheSchedules = 1; // a kick-off, team or place the schedule has not there
constexpr Cost kNoScoreWritten = 1;  // a blank, or a score as no save writes it

// A far longer file is aligned in one stretch of this many lines.
constexpr qsizetype kAlignedLines = 2000;
// A block pasted twice is told from a repeated line up to this length.
constexpr qsizetype kLongestRepeat = kFileLines + 1;

using Form = LineForm;

// The form of each line, worked out once.
Form formOf(int line)
{
    static const auto forms = [] {
        std::array<Form, kFileLines + 1> made{};
        for (int each = 1; each <= kFileLines; ++each)
            made[each] = lineForm(each);
        return made;
    }();
    return forms[line];
}

bool isFixed(Form form)
{
    return form == Form::Heading || form == Form::Label;
}

// A hand-edited score begins with a number, as the statistics count it ("3 goals", " 2").
bool beginsWithNumber(const QString &text)
{
    QStringView rest = QStringView(text).trimmed();
    if (rest.startsWith(QLatin1Char('-')) || rest.startsWith(QLatin1Char('+')))
        rest = rest.mid(1);
    return !rest.isEmpty() && rest.front() >= QLatin1Char('0') && rest.front() <= QLatin1Char('9');
}

// What a line of the file could be.
struct FileLine
{
    QString text;
    QString name; // a team's or a place's text, without the blanks around it
    bool blank = false;
    bool heading = false;
    bool settings = false;
    bool kickOff = false;
    int scheduleKickOff = 0; // the layout line whose kick-off the schedule writes so; 0 none
    bool score = false;      // as a save writes one, or empty
    bool oddScore = false;   // begins with a number: a hand-edited score
    bool team = false;
    int scheduleGroup = 0; // the group the schedule puts this team in; 0 none
    bool undetermined = false;
    int label = -1; // which of the distinct label texts it is
    bool likelyAdded = false;
    bool repeatsAbove = false; // the line above, or in a block that repeats the block above
    int section = -1;          // the section of the nearest sure label above it; -1 for none
    bool stray = false;        // a label out of the layout's order
    bool moved = false;        // such a label, not a copy of one
    // Between the sure labels above and below it, the file holds no more places, or knock-out
    // scores, than the sections between them: none was moved in there.
    bool placesCountRight = true;
    bool scoresCountRight = true;
    bool trailingBlank = false; // past the layout's last line, and blank to the file's end

    bool fixed() const { return heading || label >= 0; }
    bool scoreLike() const { return (score && !blank) || oddScore; }
    // A kick-off or a team of the schedule's: where it belongs is known.
    bool pinned() const { return scheduleKickOff > 0 || (scheduleGroup > 0 && !kickOff); }
};

// What belongs at a line of the layout.
struct LayoutLine
{
    int line; // from 1
    Form form;
    int label = -1;
    int group = 0;  // a place's group, 1 to 4
    int match = -1; // a group match, 6 * (g - 1) + k
    int section = 0;
    QString schedule;
};

// What it costs that a file's line stands at a layout line, and whether it is of that line's
// form there.
struct Standing
{
    bool ofItsForm;
    Cost cost;
};

// The distinct label texts, as a list; each label's index in it.
QStringList labelTexts(const QStringList &defaults, std::vector<int> *labelOf = nullptr)
{
    QStringList texts;
    for (int section = 1; section < kSections; ++section) {
        const QString text = defaults.value(sectionLine(section) - 1);
        qsizetype known = 0;
        while (known < texts.size() && !sameLabel(texts.at(known), text))
            ++known;
        if (known == texts.size())
            texts << text;
        if (labelOf)
            labelOf->push_back(int(known));
    }
    return texts;
}

int labelIndex(const QStringList &labels, const QString &text)
{
    for (qsizetype l = 0; l < labels.size(); ++l) {
        if (sameLabel(text, labels.at(l)))
            return int(l);
    }
    return -1;
}

// The group match (6 * (g - 1) + k) that line, of a group's matches, belongs to.
int matchBit(int line)
{
    for (int g = 1; g <= kGroups; ++g) {
        if (line >= matchLine(g, 0) && line <= matchLine(g, kMatchesPerGroup - 1, AwayGoals))
            return kMatchesPerGroup * (g - 1) + (line - matchLine(g, 0)) / 5;
    }
    return -1;
}

// What belongs at a line of the layout (from 1); labelOf: each label's index among the
// distinct label texts.
LayoutLine layoutLine(int line, const ResultsFileRules &rules, const std::vector<int> &labelOf)
{
    LayoutLine layout{line, formOf(line), -1, 0, -1, 0, rules.defaults.value(line - 1)};
    if (line >= matchLine(1, 0) && line <= matchLine(kGroups, kMatchesPerGroup - 1, AwayGoals) &&
        (layout.form == Form::Score || layout.form == Form::KickOff || layout.form == Form::Team))
        layout.match = matchBit(line);
    if (layout.form == Form::Label)
        layout.label = labelOf[labelSection(line) - 1];
    if (layout.form == Form::Place)
        layout.group = placeGroup(line);
    while (layout.section + 1 < kSections && sectionLine(layout.section + 1) <= line)
        ++layout.section;
    return layout;
}

// The layout line whose kick-off the schedule writes as text; 0 for none.
int scheduleKickOff(const QString &text, const QStringList &defaults)
{
    for (int g = 1; g <= kGroups; ++g) {
        for (int k = 0; k < kMatchesPerGroup; ++k) {
            if (sameText(text, defaults.value(matchLine(g, k) - 1)))
                return matchLine(g, k);
        }
    }
    return 0;
}

// The group whose teams the schedule names so; 0 for none.
int scheduleGroup(const QString &name, const QStringList &defaults)
{
    for (int g = 1; g <= kGroups; ++g) {
        for (const int team : groupTeamLines(g)) {
            if (sameText(name, defaults.value(team - 1)))
                return g;
        }
    }
    return 0;
}

// What a line of the file could be; with only, no more than whether it could be that.
FileLine describe(const QString &text, const ResultsFileRules &rules, const QStringList &labels,
                  std::optional<Form> only = std::nullopt)
{
    const auto needs = [&only](std::initializer_list<Form> forms) {
        return !only || std::find(forms.begin(), forms.end(), *only) != forms.end();
    };
    FileLine line;
    line.text = text;
    // A mark before a heading that stood lower down would be the saved file's byte-order
    // mark, which the next read drops.
    while (line.text.startsWith(QChar(0xFEFF)))
        line.text.remove(0, 1);
    const bool joined = text.contains(QLatin1String("<->"));
    line.blank = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
    if (needs({Form::Heading, Form::Settings}))
        line.heading = joined && sameLabel(lineField(line.text, 3), rules.docType);
    line.settings = joined && !line.heading;
    if (needs({Form::KickOff})) {
        line.kickOff = kickOffLineReads(text, rules.monthOf);
        if (line.kickOff)
            line.scheduleKickOff = scheduleKickOff(text, rules.defaults);
    }
    if (needs({Form::Score})) {
        line.score = isScoreText(text);
        line.oddScore = !line.score && !joined && beginsWithNumber(text);
    }
    if (needs({Form::Label}))
        line.label = labelIndex(labels, text);
    if (needs({Form::Team, Form::Place})) {
        // Blanks around a name are forgiven, as around a label.
        line.name = text.trimmed();
        line.undetermined = sameText(line.name, rules.undetermined);
        line.team = rules.isTeam && rules.isTeam(line.name);
        if (line.team)
            line.scheduleGroup = scheduleGroup(line.name, rules.defaults);
    }
    return line;
}

Standing fits(Cost cost)
{
    return {true, cost};
}

// A line out of its place's form: what it costs is the aligner's, as a line left out and a line
// lost, which it is.
Standing outOfForm(const FileLine &, const LayoutLine &)
{
    return {false, 0};
}

// What it costs that a line of the file stands at a line of the layout. A kick-off or a team
// that the schedule has at another place belongs there, and a place's team in its own group:
// no line carries a value into another match's or group's place.
Standing standing(const FileLine &f, const LayoutLine &l)
{
    switch (l.form) {
    case Form::Heading:
        return f.heading ? fits(0) : outOfForm(f, l);
    case Form::Label:
        return f.label == l.label ? fits(0) : outOfForm(f, l);
    case Form::Settings:
        return f.settings && !f.fixed() ? fits(0) : outOfForm(f, l);
    case Form::KickOff:
        if (f.fixed() || !f.kickOff)
            return outOfForm(f, l);
        if (f.scheduleKickOff == l.line)
            return fits(f.text == l.schedule ? 0 : kNotTheSchedules);
        return f.scheduleKickOff == 0 ? fits(kNotTheSchedules) : outOfForm(f, l);
    case Form::Team:
        if (f.fixed() || !f.team)
            return outOfForm(f, l);
        if (sameText(f.name, l.schedule))
            return fits(f.name == l.schedule ? 0 : kNotTheSchedules);
        return f.scheduleGroup == 0 ? fits(kNotTheSchedules) : outOfForm(f, l);
    case Form::Score:
        if (f.fixed())
            return outOfForm(f, l);
        if (f.score)
            return fits(f.text.isEmpty() ? kNoScoreWritten : 0);
        return f.oddScore ? fits(kNoScoreWritten) : outOfForm(f, l);
    case Form::Place:
        if (f.fixed())
            return outOfForm(f, l);
        if (f.undetermined || (f.team && f.scheduleGroup == l.group))
            return fits(0);
        return f.team && f.scheduleGroup == 0 ? fits(kNotTheSchedules) : outOfForm(f, l);
    case Form::None:
        break;
    }
    return outOfForm(f, l);
}

// The text a line of the file gives the layout line it stands at.
const QString &givenText(const FileLine &f, const LayoutLine &l)
{
    return l.form == Form::Team || l.form == Form::Place ? f.name : f.text;
}

// Whether the file's lines are the layout's, each of the form of its place: the common case,
// which costs a look at each line for its own form only. Fills lines when they are.
bool standsInPlace(const QStringList &file, qsizetype count, const ResultsFileRules &rules,
                   QStringList &lines)
{
    if (count != kFileLines)
        return false;
    // The labels' texts only when a label is not written as the schedule writes it.
    std::vector<int> labelOf;
    QStringList labels;
    for (int layoutAt = 0; layoutAt < kFileLines; ++layoutAt) {
        const QString &text = file.at(layoutAt);
        // The schedule's own line is of its place's form (a test holds the schedule to that):
        // most kick-offs, teams and labels of a file are.
        if (text == rules.defaults.value(layoutAt)) {
            lines[layoutAt] = text;
            continue;
        }
        if (isFixed(formOf(layoutAt + 1)) && labelOf.empty())
            labels = labelTexts(rules.defaults, &labelOf);
        const LayoutLine layout = layoutLine(layoutAt + 1, rules, labelOf);
        const FileLine line = describe(text, rules, labels, layout.form);
        if (!standing(line, layout).ofItsForm)
            return false;
        lines[layoutAt] = givenText(line, layout);
    }
    return true;
}

class Aligner
{
public:
    Aligner(const QStringList &file, qsizetype first, const ResultsFileRules &rules);
    void read(ResultsReading &reading);

private:
    Standing standingAt(qsizetype fileAt, int layoutAt) const
    {
        return m_standing[fileAt * m_layoutLines + layoutAt];
    }
    Cost addedCost(qsizetype fileAt) const;
    Cost lostCost(int layoutAt) const
    {
        return isFixed(m_layout[layoutAt].form) ? kLabelEdit : kLost;
    }
    bool lostOnLeast(qsizetype fileAt, int layoutAt) const;
    bool scoreBelongs(qsizetype fileAt, const LayoutLine &l) const;
    Cost at(const std::vector<Cost> &table, qsizetype fileAt, int layoutAt) const
    {
        return table[fileAt * m_width + layoutAt];
    }
    Cost &at(std::vector<Cost> &table, qsizetype fileAt, int layoutAt)
    {
        return table[fileAt * m_width + layoutAt];
    }
    void markRepeats();
    void ownSections();
    void countStretches(const std::vector<int> &opened);
    bool inOwnSection(const FileLine &f, const LayoutLine &l) const;
    void align();
    void agreedTexts(ResultsReading &reading) const;
    QList<int> walk(ResultsReading &reading) const;
    void pairLostLabels(ResultsReading &reading, const QList<int> &labelsLost) const;
    void log(const ResultsReading &reading, const QList<int> &labelsLost) const;

    qsizetype m_first; // the file's line of the first aligned one, 0-based
    std::vector<FileLine> m_file;
    std::vector<LayoutLine> m_layout;
    // The labels that stand in order in the file, once each: no line crosses one.
    std::array<bool, kSections> m_labelSure{};
    QStringList m_labels;
    qsizetype m_fileLines = 0;
    int m_layoutLines = kFileLines;
    qsizetype m_width = kFileLines + 1;
    std::vector<Standing> m_standing; // of each file line at each layout line
    // For each pair of a file line and a layout line: the least cost of the lines before them,
    // and of the lines from them on.
    std::vector<Cost> m_forward;
    std::vector<Cost> m_backward;
    Cost m_least = 0;
};

Aligner::Aligner(const QStringList &file, qsizetype first, const ResultsFileRules &rules)
    : m_first(first)
{
    std::vector<int> labelOf;
    m_labels = labelTexts(rules.defaults, &labelOf);
    for (int line = 1; line <= m_layoutLines; ++line)
        m_layout.push_back(layoutLine(line, rules, labelOf));
    for (const QString &text : file)
        m_file.push_back(describe(text, rules, m_labels));
    m_fileLines = qsizetype(m_file.size());
    markRepeats();
    ownSections();
    // Only past the layout's last line: a blank within it may be a score not played.
    for (qsizetype fileAt = m_fileLines - 1;
         fileAt >= 0 && m_file[fileAt].blank && m_first + fileAt >= kFileLines; --fileAt)
        m_file[fileAt].trailingBlank = true;
}

// A blank line, or a line or a block of lines equal to the one above it, is likelier added than
// any other line: an editor's "duplicate" and a paste done twice make them. Only the second copy
// is: were both, two equal scores of a draw would be taken for the lines added where a line
// moved in beside them is.
void Aligner::markRepeats()
{
    std::vector<int> ids(m_fileLines);
    QHash<QString, int> idOf;
    for (qsizetype fileAt = 0; fileAt < m_fileLines; ++fileAt) {
        auto known = idOf.constFind(m_file[fileAt].text);
        if (known == idOf.cend())
            known = idOf.insert(m_file[fileAt].text, int(idOf.size()));
        ids[fileAt] = known.value();
    }
    for (qsizetype fileAt = 0; fileAt < m_fileLines; ++fileAt) {
        FileLine &line = m_file[fileAt];
        line.repeatsAbove = fileAt > 0 && ids[fileAt] == ids[fileAt - 1] && !line.blank;
        // Two equal scores are as often a draw as a line repeated.
        line.likelyAdded = line.blank || (line.repeatsAbove && !line.scoreLike());
    }
    for (qsizetype length = 2; length <= std::min(kLongestRepeat, m_fileLines / 2); ++length) {
        qsizetype run = 0; // lines up to here each equal to the one length lines above
        for (qsizetype fileAt = length; fileAt < m_fileLines; ++fileAt) {
            run = ids[fileAt] == ids[fileAt - length] ? run + 1 : 0;
            if (run < length)
                continue;
            const qsizetype from = run == length ? fileAt - length + 1 : fileAt;
            for (qsizetype k = from; k <= fileAt; ++k) {
                m_file[k].likelyAdded = true;
                m_file[k].repeatsAbove = !m_file[k].blank;
            }
        }
    }
}

// Which section each line of the file stands in, by the labels above it, and which labels the
// file lacks. Only the labels that stand in the layout's order count, the longest run of them
// (as a patience diff anchors on the lines it cannot mistake): a label moved elsewhere, or pasted
// among another section's lines, opens no section there.
void Aligner::ownSections()
{
    // The sections each line of the file could open: a group's label opens its matches or its
    // places; the heading opens section 0.
    const auto opens = [this](const FileLine &line) {
        QList<int> sections;
        if (line.heading)
            sections << HeadingSection;
        for (int section = 1; section < kSections && line.label >= 0; ++section) {
            if (m_layout[sectionLine(section) - 1].label == line.label)
                sections << section;
        }
        return sections;
    };
    // For each section, the longest run of the file's labels in order that ends with it: its
    // length, its last label's line and the section before it.
    struct Run
    {
        int length = 0;
        qsizetype fileAt = -1;
        int before = -1;
    };
    std::vector<std::array<Run, kSections>> runs;
    std::array<Run, kSections> best{};
    std::vector<std::pair<qsizetype, std::array<Run, kSections>>> steps;
    for (qsizetype fileAt = 0; fileAt < m_fileLines; ++fileAt) {
        const QList<int> sections = opens(m_file[fileAt]);
        if (sections.isEmpty())
            continue;
        std::array<Run, kSections> next = best;
        for (const int section : sections) {
            Run run{1, fileAt, -1};
            for (int earlier = 0; earlier < section; ++earlier) {
                if (best[earlier].length + 1 > run.length)
                    run = {best[earlier].length + 1, fileAt, earlier};
            }
            if (run.length > next[section].length)
                next[section] = run;
        }
        best = next;
        steps.push_back({fileAt, best});
    }
    // The run, followed back from its last section: the lowest of those that end a longest
    // run, or the highest.
    const auto followBack = [&](bool highest) {
        std::vector<int> labelled(m_fileLines, -1);
        int section = 0;
        for (int each = 1; each < kSections; ++each) {
            if (best[each].length > best[section].length ||
                (highest && best[each].length == best[section].length))
                section = each;
        }
        for (qsizetype k = qsizetype(steps.size()) - 1; section >= 0 && k >= 0; --k) {
            const Run &run = steps[k].second[section];
            if (run.length == 0 || run.fileAt != steps[k].first)
                continue;
            labelled[run.fileAt] = section;
            section = run.before;
        }
        return labelled;
    };
    const std::vector<int> opened = followBack(false);
    // A label the other longest run puts elsewhere is in doubt.
    const std::vector<int> otherRun = followBack(true);
    std::vector<bool> bothRuns(m_fileLines, false);
    for (qsizetype fileAt = 0; fileAt < m_fileLines; ++fileAt)
        bothRuns[fileAt] = opened[fileAt] >= 0 && opened[fileAt] == otherRun[fileAt];
    // A label is sure where no other line of its text stands between the labels of the run
    // before and after it: that one could have opened its section as well, and no line is kept
    // from crossing it.
    std::vector<qsizetype> runLines;
    for (qsizetype fileAt = 0; fileAt < m_fileLines; ++fileAt) {
        if (opened[fileAt] >= 0)
            runLines.push_back(fileAt);
    }
    for (std::size_t r = 0; r < runLines.size(); ++r) {
        const qsizetype from = r > 0 ? runLines[r - 1] + 1 : 0;
        const qsizetype to = r + 1 < runLines.size() ? runLines[r + 1] : m_fileLines;
        bool alone = true;
        for (qsizetype k = from; k < to && alone; ++k) {
            alone = k == runLines[r] || m_file[k].label != m_file[runLines[r]].label ||
                    m_file[k].label < 0;
        }
        m_labelSure[opened[runLines[r]]] =
            alone && m_file[runLines[r]].label >= 0 && bothRuns[runLines[r]];
    }
    int current = -1;
    for (qsizetype fileAt = 0; fileAt < m_fileLines; ++fileAt) {
        FileLine &line = m_file[fileAt];
        if (opened[fileAt] >= 0)
            current = opened[fileAt];
        else if (line.fixed() && !(line.repeatsAbove && line.likelyAdded))
            line.stray = true;
        line.section = current;
    }
    // A label out of order whose text the file holds no more often than the layout was moved
    // there, not pasted: the lines around it may have moved with it.
    std::vector<int> copies(m_labels.size(), 0);
    for (const FileLine &line : m_file) {
        if (line.label >= 0)
            ++copies[line.label];
    }
    for (FileLine &line : m_file) {
        if (!line.stray || line.label < 0)
            continue;
        int inLayout = 0;
        for (int section = 1; section < kSections; ++section)
            inLayout += m_layout[sectionLine(section) - 1].label == line.label ? 1 : 0;
        line.moved = copies[line.label] <= inLayout;
    }
    countStretches(opened);
}

// Places and knock-out scores have nothing of their own to tell where they belong: they are
// taken only from a stretch between two sure labels that holds no more of them than the
// sections it spans, so that a line moved into it, with or without a label, leaves the stretch
// to the schedule. Blank lines, notes and copies of the lines above are not counted.
void Aligner::countStretches(const std::vector<int> &opened)
{
    qsizetype start = 0;
    int section = 0;
    const auto close = [&](qsizetype end, int nextSection) {
        // How many there are, and how many of those copy the lines above them: either copy
        // may be the one added.
        int places = 0;
        int scores = 0;
        int placeCopies = 0;
        int scoreCopies = 0;
        bool movedLabel = false;
        for (qsizetype k = start; k < end; ++k) {
            const FileLine &line = m_file[k];
            movedLabel = movedLabel || line.moved;
            const bool copy = line.repeatsAbove && line.likelyAdded;
            const bool place = line.team || line.undetermined;
            places += place ? 1 : 0;
            scores += line.scoreLike() ? 1 : 0;
            placeCopies += place && copy ? 1 : 0;
            scoreCopies += line.scoreLike() && copy ? 1 : 0;
        }
        // Fewer is a line lost or changed, which the alignment itself tells; more is a line
        // moved in.
        const auto right = [](int count, int copies, int wanted) {
            return count - copies <= wanted;
        };
        // Among the matches, teams are no places to count: there a kick-off or a team knows its
        // place.
        const bool amongMatches = section < StandingsSection;
        int wantedPlaces = 0;
        int wantedScores = 0;
        for (int each = section; each < nextSection; ++each) {
            if (each >= FirstPlacesSection && each < QuarterFinalsSection)
                wantedPlaces += sectionSize(each);
            if (each >= QuarterFinalsSection)
                wantedScores += sectionSize(each);
        }
        for (qsizetype k = start; k < end; ++k) {
            m_file[k].placesCountRight = amongMatches || right(places, placeCopies, wantedPlaces);
            // A knock-out stage's scores hold nothing that tells them apart: one lacking
            // leaves any of them in doubt.
            m_file[k].scoresCountRight =
                amongMatches || (!movedLabel && right(scores, scoreCopies, wantedScores) &&
                                 (wantedScores == 0 || scores >= wantedScores));
        }
    };
    for (qsizetype fileAt = 0; fileAt < m_fileLines; ++fileAt) {
        if (opened[fileAt] < 0 || !m_labelSure[opened[fileAt]])
            continue;
        close(fileAt, opened[fileAt]);
        start = fileAt + 1;
        section = opened[fileAt];
    }
    close(m_fileLines, kSections);
}

// Whether a place or a knock-out score may stand in layout line l's section, as the labels of
// the file show: in the section of the label above it, or another one with no sure label
// between. No line crosses a label the file holds; a kick-off or a team knows its place.
bool Aligner::inOwnSection(const FileLine &f, const LayoutLine &l) const
{
    const bool knockOut = l.form == Form::Score && l.match < 0;
    if ((l.form != Form::Place && !knockOut) || f.section < 0)
        return true;
    // The standings' label opens group A's places.
    const int own = f.section == StandingsSection ? FirstPlacesSection : f.section;
    for (int section = std::min(own, l.section) + 1; section <= std::max(own, l.section);
         ++section) {
        if (m_labelSure[section])
            return false;
    }
    return true;
}

// What it costs that a line of the file has no place: blank lines after the last are nothing.
Cost Aligner::addedCost(qsizetype fileAt) const
{
    const FileLine &line = m_file[fileAt];
    if (line.trailingBlank)
        return 0;
    // A copy of the line or lines above is what was added, whatever it holds.
    if (line.repeatsAbove && line.likelyAdded)
        return kLikelyAdded;
    if (line.fixed())
        return kLabelEdit;
    return line.likelyAdded ? kLikelyAdded : kAdded;
}

// Both passes: every cell of the forward one with every cell of the backward one gives the
// least alignments through it, so each layout line learns every text those give it. A file that
// ends early lacks each of its last lines as it would lack any other.
void Aligner::align()
{
    m_standing.clear();
    m_standing.reserve(m_fileLines * m_layoutLines);
    for (qsizetype fileAt = 0; fileAt < m_fileLines; ++fileAt) {
        for (int layoutAt = 0; layoutAt < m_layoutLines; ++layoutAt) {
            Standing stands = standing(m_file[fileAt], m_layout[layoutAt]);
            if (stands.ofItsForm && !inOwnSection(m_file[fileAt], m_layout[layoutAt]))
                stands.ofItsForm = false;
            // As dear as leaving the line out and losing the place's, so that no chain of such
            // lines shifts a value into another place; where the two tie, a line changed in its
            // place is the likelier.
            if (!stands.ofItsForm)
                stands.cost = std::max(addedCost(fileAt), kLikelyAdded) + lostCost(layoutAt) - 1;
            m_standing.push_back(stands);
        }
    }
    m_forward.assign((m_fileLines + 1) * m_width, 0);
    m_backward.assign((m_fileLines + 1) * m_width, 0);
    for (qsizetype fileAt = 0; fileAt <= m_fileLines; ++fileAt) {
        for (int layoutAt = 0; layoutAt <= m_layoutLines; ++layoutAt) {
            if (fileAt == 0 && layoutAt == 0)
                continue;
            Cost best = std::numeric_limits<Cost>::max();
            if (fileAt > 0 && layoutAt > 0)
                best = at(m_forward, fileAt - 1, layoutAt - 1) +
                       standingAt(fileAt - 1, layoutAt - 1).cost;
            if (fileAt > 0)
                best = std::min(best, at(m_forward, fileAt - 1, layoutAt) + addedCost(fileAt - 1));
            if (layoutAt > 0)
                best = std::min(best, at(m_forward, fileAt, layoutAt - 1) + lostCost(layoutAt - 1));
            at(m_forward, fileAt, layoutAt) = best;
        }
    }
    for (qsizetype fileAt = m_fileLines; fileAt >= 0; --fileAt) {
        for (int layoutAt = m_layoutLines; layoutAt >= 0; --layoutAt) {
            if (fileAt == m_fileLines && layoutAt == m_layoutLines)
                continue;
            Cost best = std::numeric_limits<Cost>::max();
            if (fileAt < m_fileLines)
                best = at(m_backward, fileAt + 1, layoutAt) + addedCost(fileAt);
            if (layoutAt < m_layoutLines) {
                if (fileAt < m_fileLines)
                    best = std::min(best, at(m_backward, fileAt + 1, layoutAt + 1) +
                                              standingAt(fileAt, layoutAt).cost);
                best = std::min(best, at(m_backward, fileAt, layoutAt + 1) + lostCost(layoutAt));
            }
            at(m_backward, fileAt, layoutAt) = best;
        }
    }
    m_least = at(m_backward, 0, 0);
}

// Whether losing layout line layoutAt with the file at fileAt is a step of a least alignment.
bool Aligner::lostOnLeast(qsizetype fileAt, int layoutAt) const
{
    return at(m_forward, fileAt, layoutAt) + lostCost(layoutAt) +
               at(m_backward, fileAt, layoutAt + 1) ==
           m_least;
}

// Whether a score the file holds at fileAt belongs to the match of layout line l, as the lines
// around it show: the kick-off or team above it is of that match, the one below of the next, or
// a label. A block moved with one match's scores and another's teams reads as a match's scores
// where it stands: such a score is the schedule's.
bool Aligner::scoreBelongs(qsizetype fileAt, const LayoutLine &l) const
{
    if (l.form != Form::Score || l.match < 0)
        return true;
    // Around a line that is no copy, the copies of lines above tell nothing of their own; a copy
    // is read among its own lines.
    const bool copy = m_file[fileAt].repeatsAbove && m_file[fileAt].likelyAdded;
    // The part a line plays in match (0 its kick-off, 1 its home team, 2 its away team), as the
    // schedule has it; -1 for none.
    const auto partIn = [this](const FileLine &line, int match) {
        const int g = match / kMatchesPerGroup + 1;
        const int k = match % kMatchesPerGroup;
        if (line.kickOff)
            return line.scheduleKickOff == matchLine(g, k) ? 0 : -1;
        for (const MatchField part : {Home, Away}) {
            if (sameText(line.name, m_layout[matchLine(g, k, part) - 1].schedule))
                return int(part);
        }
        return -1;
    };
    // The kick-off and teams above, up to the kick-off, must be the match's own in their order;
    // the first below, the next match's. A label in order ends the
    // look, one out of order tells nothing.
    constexpr qsizetype kLooked = 8;
    // Above, the home team's goals come right after the teams, the away team's after one
    // score: a score in the other's place is no line of this match's either.
    const int scoresBefore =
        l.line - matchLine(l.match / kMatchesPerGroup + 1, l.match % kMatchesPerGroup, HomeGoals);
    const auto ofMatch = [&](qsizetype step, int match) {
        int last = step < 0 ? 3 : -1;
        int scores = 0;
        int others = 0;
        for (qsizetype k = fileAt + step;
             k >= 0 && k < m_fileLines && std::abs(k - fileAt) <= kLooked; k += step) {
            const FileLine &line = m_file[k];
            if (line.fixed() && line.stray)
                continue;
            if (line.fixed() || line.settings)
                return true;
            if (line.scoreLike()) {
                scores += last == 3 && !(!copy && line.repeatsAbove && line.likelyAdded) ? 1 : 0;
                continue;
            }
            if (line.blank)
                continue;
            if (!line.pinned()) {
                // A line of no form may stand where the home team's goals were.
                others += last == 3 ? 1 : 0;
                continue;
            }
            if (!copy && line.repeatsAbove && line.likelyAdded)
                continue;
            if (step < 0 && last == 3 && scores != scoresBefore &&
                !(scores < scoresBefore && others > 0))
                return false;
            if (match >= kGroups * kMatchesPerGroup)
                return !line.kickOff;
            const int part = partIn(line, match);
            if (part < 0 || (step < 0 && part >= last))
                return false;
            last = part;
            if (step > 0 || part == KickOff)
                return true;
        }
        return true;
    };
    return ofMatch(-1, l.match) && ofMatch(1, l.match + 1);
}

// Each layout line's one text over every least alignment; the schedule's where one of them
// gives it none or two give it different ones. A line lost or out of form gives the schedule's
// text, which a file's line may equal.
void Aligner::agreedTexts(ResultsReading &reading) const
{
    enum class Taken { Nothing, Text, Doubt };
    std::vector<Taken> taken(m_layoutLines, Taken::Nothing);
    std::vector<QString> text(m_layoutLines);
    std::vector<bool> fromFile(m_layoutLines, false);
    const auto give = [&](int layoutAt, const QString &given, bool ofFile) {
        if (taken[layoutAt] == Taken::Nothing) {
            taken[layoutAt] = Taken::Text;
            text[layoutAt] = given;
        } else if (taken[layoutAt] == Taken::Text && text[layoutAt] != given) {
            taken[layoutAt] = Taken::Doubt;
        }
        fromFile[layoutAt] = fromFile[layoutAt] || ofFile;
    };
    for (int layoutAt = 0; layoutAt < m_layoutLines; ++layoutAt) {
        const LayoutLine &layout = m_layout[layoutAt];
        for (qsizetype fileAt = 0; fileAt <= m_fileLines; ++fileAt) {
            const Cost before = at(m_forward, fileAt, layoutAt);
            if (before > m_least)
                continue;
            if (fileAt < m_fileLines) {
                const Standing stands = standingAt(fileAt, layoutAt);
                if (before + stands.cost + at(m_backward, fileAt + 1, layoutAt + 1) == m_least) {
                    if (stands.ofItsForm && scoreBelongs(fileAt, layout) &&
                        (layout.form != Form::Place || m_file[fileAt].placesCountRight) &&
                        (layout.form != Form::Score || layout.match >= 0 ||
                         m_file[fileAt].scoresCountRight))
                        give(layoutAt, givenText(m_file[fileAt], layout), true);
                    else if (stands.ofItsForm)
                        taken[layoutAt] = Taken::Doubt;
                    else
                        give(layoutAt, layout.schedule, false);
                }
            }
            if (lostOnLeast(fileAt, layoutAt))
                give(layoutAt, layout.schedule, false);
        }
    }
    for (int layoutAt = 0; layoutAt < m_layoutLines; ++layoutAt) {
        const LayoutLine &layout = m_layout[layoutAt];
        if (taken[layoutAt] == Taken::Text && fromFile[layoutAt]) {
            reading.lines[layoutAt] = text[layoutAt];
        } else {
            reading.lines[layoutAt] = layout.schedule;
            if (!isFixed(layout.form))
                reading.fromSchedule << layout.line;
        }
    }
}

// One least alignment, walked from the start, for what the message says of each line: each
// line of the file is placed as early as it can be, so that a file that ends early is told to
// lack its last lines. Returns the labels no line stands for.
QList<int> Aligner::walk(ResultsReading &reading) const
{
    QList<int> labelsLost;
    qsizetype fileAt = 0;
    int layoutAt = 0;
    while (fileAt < m_fileLines || layoutAt < m_layoutLines) {
        const Cost here = at(m_backward, fileAt, layoutAt);
        if (fileAt == m_fileLines) {
            reading.missingFrom = layoutAt + 1;
            break;
        }
        if (layoutAt < m_layoutLines) {
            const Standing stands = standingAt(fileAt, layoutAt);
            if (stands.cost + at(m_backward, fileAt + 1, layoutAt + 1) == here) {
                if (!stands.ofItsForm)
                    reading.outOfForm << LineOutOfForm{int(m_first + fileAt + 1), layoutAt + 1};
                ++fileAt;
                ++layoutAt;
                continue;
            }
        }
        // Where a line may be lost here or the file's line left out, it is told lost: a label
        // moved is then told where it stands.
        if (layoutAt == m_layoutLines ||
            lostCost(layoutAt) + at(m_backward, fileAt, layoutAt + 1) != here) {
            if (!m_file[fileAt].trailingBlank) {
                reading.leftOut << int(m_first + fileAt + 1);
                if (m_file[fileAt].repeatsAbove)
                    reading.repeats << int(m_first + fileAt + 1);
            }
            ++fileAt;
            continue;
        }
        if (isFixed(m_layout[layoutAt].form))
            labelsLost << layoutAt + 1;
        else
            ++reading.dataLinesLost;
        ++layoutAt;
    }
    return labelsLost;
}

// A lost label whose text stands among the lines left out stands out of its place.
void Aligner::pairLostLabels(ResultsReading &reading, const QList<int> &labelsLost) const
{
    QList<int> unclaimed = reading.leftOut;
    for (const int line : labelsLost) {
        LabelLost lost{line};
        const LayoutLine &layout = m_layout[line - 1];
        for (qsizetype k = 0; k < unclaimed.size() && layout.form == Form::Label; ++k) {
            if (m_file[unclaimed[k] - 1 - m_first].label == layout.label) {
                lost.standsAt = unclaimed.takeAt(k);
                break;
            }
        }
        reading.labelsLost << lost;
    }
}

void Aligner::log(const ResultsReading &reading, const QList<int> &labelsLost) const
{
    qCDebug(lcReading) << "aligned file lines" << m_first + 1 << "to" << m_first + m_fileLines
                       << "with the layout: least cost" << m_least << "(" << m_least / kEdit
                       << "edits ); left out" << reading.leftOut << "; lost labels" << labelsLost
                       << "; data lines lost" << reading.dataLinesLost << "; missing from"
                       << reading.missingFrom << "; from the schedule" << reading.fromSchedule;
    for (const LineOutOfForm &line : std::as_const(reading.outOfForm))
        qCDebug(lcReading) << "file line" << line.fileLine << "is not of the form of line"
                           << line.layoutLine;
}

void Aligner::read(ResultsReading &reading)
{
    align();
    agreedTexts(reading);
    const QList<int> labelsLost = walk(reading);
    pairLostLabels(reading, labelsLost);
    log(reading, labelsLost);
}

// The first line of the stretch of kAlignedLines lines where the results stand in a far longer
// file: the one that holds the most of the heading, the labels and the settings line, then of
// the kick-offs (a paste may repeat those), centred on the first and last of them.
qsizetype likeliestStretch(const QStringList &file, const ResultsFileRules &rules)
{
    QSet<QString> labels;
    for (const QString &label : labelTexts(rules.defaults))
        labels.insert(label.trimmed().toCaseFolded());
    // Counts of such lines before each line of the file.
    std::vector<int> fixed(file.size() + 1, 0);
    std::vector<int> kickOffs(file.size() + 1, 0);
    for (qsizetype fileAt = 0; fileAt < file.size(); ++fileAt) {
        const QString &text = file.at(fileAt);
        const bool isFixed =
            text.contains(QLatin1String("<->")) || labels.contains(text.trimmed().toCaseFolded());
        const bool isKickOff =
            !isFixed && text.contains(QLatin1Char(',')) && kickOffLineReads(text, rules.monthOf);
        fixed[fileAt + 1] = fixed[fileAt] + (isFixed ? 1 : 0);
        kickOffs[fileAt + 1] = kickOffs[fileAt] + (isKickOff ? 1 : 0);
    }
    const auto in = [](const std::vector<int> &counts, qsizetype first) {
        return counts[first + kAlignedLines] - counts[first];
    };
    qsizetype best = 0;
    for (qsizetype first = 1; first + kAlignedLines <= file.size(); ++first) {
        if (in(fixed, first) > in(fixed, best) ||
            (in(fixed, first) == in(fixed, best) && in(kickOffs, first) > in(kickOffs, best)))
            best = first;
    }
    const std::vector<int> &anchors = in(fixed, best) > 0 ? fixed : kickOffs;
    qsizetype firstAnchor = best;
    while (firstAnchor < best + kAlignedLines && anchors[firstAnchor + 1] == anchors[firstAnchor])
        ++firstAnchor;
    qsizetype lastAnchor = best + kAlignedLines - 1;
    while (lastAnchor > firstAnchor && anchors[lastAnchor + 1] == anchors[lastAnchor])
        --lastAnchor;
    return std::clamp<qsizetype>((firstAnchor + lastAnchor) / 2 - kAlignedLines / 2, 0,
                                 file.size() - kAlignedLines);
}

} // namespace

QList<int> linesNotOfTheirForm(const QStringList &lines, const ResultsFileRules &rules, int first,
                               int last)
{
    std::vector<int> labelOf;
    const QStringList labels = labelTexts(rules.defaults, &labelOf);
    QList<int> notOfForm;
    for (int line = first; line <= last; ++line) {
        const LayoutLine layout = layoutLine(line, rules, labelOf);
        if (!standing(describe(lines.value(line - 1), rules, labels, layout.form), layout)
                 .ofItsForm)
            notOfForm << line;
    }
    return notOfForm;
}

ResultsReading readResultsLines(const QStringList &lines, const ResultsFileRules &rules)
{
    ResultsReading reading;
    QStringList file = lines;
    // The last line end closes the last line; it does not open one more.
    if (!file.isEmpty() && file.constLast().isEmpty())
        file.removeLast();
    const qsizetype count = file.size();
    reading.lineCount = count;
    // Blank lines after the layout's last are no lines of it; those the alignment does not
    // need cost it nothing.
    qsizetype filled = count;
    while (filled > kFileLines && file.at(filled - 1).trimmed().isEmpty())
        --filled;
    reading.blankAfterLast = count - filled;

    reading.lines = rules.defaults.mid(0, kFileLines);
    while (reading.lines.size() < kFileLines)
        reading.lines << QString();

    if (standsInPlace(file, filled, rules, reading.lines))
        return reading;
    reading.lines = rules.defaults.mid(0, kFileLines);
    while (reading.lines.size() < kFileLines)
        reading.lines << QString();
    const qsizetype first = count > kAlignedLines ? likeliestStretch(file, rules) : 0;
    const QStringList aligned = file.mid(first, kAlignedLines);
    Aligner(aligned, first, rules).read(reading);
    QList<int> before;
    for (qsizetype fileAt = 0; fileAt < first; ++fileAt)
        before << int(fileAt + 1);
    reading.leftOut = before + reading.leftOut;
    for (qsizetype fileAt = first + aligned.size(); fileAt < filled; ++fileAt)
        reading.leftOut << int(fileAt + 1);
    return reading;
}
