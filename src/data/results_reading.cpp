// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results_reading.h"

#include "line_forms.h"
#include "results_layout.h"
#include "settings_line.h"

#include <QLoggingCategory>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

using namespace results;

#include "platform/log_categories.h"

namespace {

// The costs of an alignment: the edits it makes come first, and the likelihood of each only
// decides between alignments with as many.
constexpr int kEdit = 1 << 15;
constexpr int kLikelyAdded = kEdit;       // a blank line, or a repeat of its neighbour
constexpr int kAdded = kEdit + 2;         // any other line with no place
constexpr int kLost = kEdit + 1;          // a line the layout has and the file lacks
constexpr int kFileEndsEarly = kEdit + 1; // every line from some line on, as one edit
constexpr int kOutOfForm = kEdit + 5;     // a line where one of another form belongs
constexpr int kNotTheSchedules = 1;       // a kick-off, team or place the schedule has not there
constexpr int kNoScoreWritten = 1;        // a blank, or a score as no save writes it
constexpr int kNotFitting = -1;
constexpr int kUnreachable = 1 << 30;

// A far longer file is aligned in one stretch of this many lines.
constexpr qsizetype kAlignedLines = 2000;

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
    bool blank = false;
    bool heading = false;
    bool settings = false;
    bool kickOff = false;
    bool score = false;    // as a save writes one, or empty
    bool oddScore = false; // begins with a number: a hand-edited score
    bool team = false;
    bool undetermined = false;
    int label = -1; // which of the distinct label texts it is
    bool likelyAdded = false;
    bool trailingBlank = false; // past the layout's last line, and blank to the file's end
};

// What belongs at a line of the layout.
struct LayoutLine
{
    Form form;
    int label = -1;
    QString schedule;
    std::array<QString, 4> groupTeams; // for a place: its group's teams as the schedule has them
};

class Aligner
{
public:
    Aligner(const QStringList &file, qsizetype first, const ResultsFileRules &rules);
    void read(ResultsReading &reading);

private:
    int matchCost(qsizetype fileAt, int layoutAt) const;
    int addedCost(qsizetype fileAt) const;
    int at(const std::vector<int> &table, qsizetype fileAt, int layoutAt) const
    {
        return table[fileAt * m_width + layoutAt];
    }
    int &at(std::vector<int> &table, qsizetype fileAt, int layoutAt)
    {
        return table[fileAt * m_width + layoutAt];
    }
    void align();

    qsizetype m_first; // the file's line of the first aligned one, 0-based
    std::vector<FileLine> m_file;
    std::vector<LayoutLine> m_layout;
    QStringList m_labels;
    qsizetype m_fileLines = 0;
    int m_layoutLines = kFileLines;
    qsizetype m_width = kFileLines + 1;
    // For each pair of a file line and a layout line: the least cost of the lines before them,
    // and of the lines from them on.
    std::vector<int> m_forward;
    std::vector<int> m_backward;
    int m_least = 0;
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

// What belongs at a line of the layout (from 1); labelOf: each label's index among the
// distinct label texts.
LayoutLine layoutLine(int line, const ResultsFileRules &rules, const std::vector<int> &labelOf)
{
    LayoutLine layout{formOf(line), -1, rules.defaults.value(line - 1), {}};
    if (layout.form == Form::Label)
        layout.label = labelOf[labelSection(line) - 1];
    if (layout.form == Form::Place) {
        const auto teams = groupTeamLines((line - placeLine(1, 0)) / 5 + 1);
        for (std::size_t t = 0; t < teams.size(); ++t)
            layout.groupTeams[t] = rules.defaults.value(teams[t] - 1);
    }
    return layout;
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
    if (needs({Form::KickOff}))
        line.kickOff = kickOffLineReads(text, rules.monthOf);
    if (needs({Form::Score})) {
        line.score = isScoreText(text);
        line.oddScore = !line.score && !joined && beginsWithNumber(text);
    }
    if (needs({Form::Label}))
        line.label = labelIndex(labels, text);
    if (needs({Form::Place}))
        line.undetermined = sameText(text, rules.undetermined);
    if (needs({Form::Team, Form::Place}))
        line.team = rules.isTeam && rules.isTeam(text);
    return line;
}

// What it costs that a line of the file stands at a line of the layout: kNotFitting when it
// is not of that line's form.
int costAt(const FileLine &f, const LayoutLine &l)
{
    switch (l.form) {
    case Form::Heading:
        return f.heading ? 0 : kNotFitting;
    case Form::Label:
        return f.label == l.label ? 0 : kNotFitting;
    case Form::Settings:
        return f.settings ? 0 : kNotFitting;
    case Form::KickOff:
        if (!f.kickOff)
            return kNotFitting;
        return f.text == l.schedule ? 0 : kNotTheSchedules;
    case Form::Team:
        if (!f.team)
            return kNotFitting;
        return f.text == l.schedule ? 0 : kNotTheSchedules;
    case Form::Score:
        if (f.score)
            return f.text.isEmpty() ? kNoScoreWritten : 0;
        return f.oddScore ? kNoScoreWritten : kNotFitting;
    case Form::Place:
        if (f.undetermined)
            return 0;
        if (!f.team)
            return kNotFitting;
        return std::any_of(l.groupTeams.cbegin(), l.groupTeams.cend(),
                           [&f](const QString &team) { return sameText(f.text, team); })
                   ? 0
                   : kNotTheSchedules;
    }
    return kNotFitting;
}

// Whether the file's lines are the layout's, each of the form of its place: the common case,
// which costs a look at each line for its own form only.
bool standsInPlace(const QStringList &file, qsizetype count, const ResultsFileRules &rules)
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
        if (text == rules.defaults.value(layoutAt))
            continue;
        if (formOf(layoutAt + 1) == Form::Label && labelOf.empty())
            labels = labelTexts(rules.defaults, &labelOf);
        const LayoutLine layout = layoutLine(layoutAt + 1, rules, labelOf);
        if (costAt(describe(text, rules, labels, layout.form), layout) == kNotFitting)
            return false;
    }
    return true;
}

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
    for (qsizetype fileAt = 0; fileAt < m_fileLines; ++fileAt) {
        const bool repeat =
            (fileAt > 0 && m_file[fileAt].text == m_file[fileAt - 1].text) ||
            (fileAt + 1 < m_fileLines && m_file[fileAt].text == m_file[fileAt + 1].text);
        m_file[fileAt].likelyAdded = m_file[fileAt].blank || repeat;
    }
    // Only past the layout's last line: a blank within it may be a score not played.
    for (qsizetype fileAt = m_fileLines - 1;
         fileAt >= 0 && m_file[fileAt].blank && m_first + fileAt >= kFileLines; --fileAt)
        m_file[fileAt].trailingBlank = true;
}

// What it costs that a line of the file has no place: blank lines after the last are nothing.
int Aligner::addedCost(qsizetype fileAt) const
{
    if (m_file[fileAt].trailingBlank)
        return 0;
    return m_file[fileAt].likelyAdded ? kLikelyAdded : kAdded;
}

// What it costs that a line of the file stands at a line of the layout (both from 0).
int Aligner::matchCost(qsizetype fileAt, int layoutAt) const
{
    return costAt(m_file[fileAt], m_layout[layoutAt]);
}

// Both passes: every cell of the forward one with every cell of the backward one gives the
// least alignments through it, so each layout line learns every text those give it.
void Aligner::align()
{
    const auto stands = [this](qsizetype fileAt, int layoutAt) {
        const int cost = matchCost(fileAt, layoutAt);
        return cost == kNotFitting ? kOutOfForm : cost;
    };
    m_forward.assign((m_fileLines + 1) * m_width, 0);
    m_backward.assign((m_fileLines + 1) * m_width, 0);
    for (qsizetype fileAt = 0; fileAt <= m_fileLines; ++fileAt) {
        for (int layoutAt = 0; layoutAt <= m_layoutLines; ++layoutAt) {
            if (fileAt == 0 && layoutAt == 0)
                continue;
            int best = kUnreachable;
            if (fileAt > 0 && layoutAt > 0)
                best = std::min(best, at(m_forward, fileAt - 1, layoutAt - 1) +
                                          stands(fileAt - 1, layoutAt - 1));
            if (fileAt > 0)
                best = std::min(best, at(m_forward, fileAt - 1, layoutAt) + addedCost(fileAt - 1));
            // At the file's end the lines it lacks are one edit, counted below.
            if (layoutAt > 0 && fileAt < m_fileLines)
                best = std::min(best, at(m_forward, fileAt, layoutAt - 1) + kLost);
            at(m_forward, fileAt, layoutAt) = best;
        }
    }
    for (qsizetype fileAt = m_fileLines; fileAt >= 0; --fileAt) {
        for (int layoutAt = m_layoutLines; layoutAt >= 0; --layoutAt) {
            if (fileAt == m_fileLines) {
                at(m_backward, fileAt, layoutAt) = layoutAt < m_layoutLines ? kFileEndsEarly : 0;
                continue;
            }
            int best = at(m_backward, fileAt + 1, layoutAt) + addedCost(fileAt);
            if (layoutAt < m_layoutLines) {
                best = std::min(best, at(m_backward, fileAt + 1, layoutAt + 1) +
                                          stands(fileAt, layoutAt));
                best = std::min(best, at(m_backward, fileAt, layoutAt + 1) + kLost);
            }
            at(m_backward, fileAt, layoutAt) = best;
        }
    }
    m_least = at(m_backward, 0, 0);
}

void Aligner::read(ResultsReading &reading)
{
    align();
    reading.lines.resize(m_layoutLines);
    // Each layout line's one text over every least alignment; the schedule's where one of them
    // gives it none or two give it different ones.
    // A line lost or out of form gives the schedule's text, which a file's line may equal.
    enum class Taken { Nothing, Text, Doubt };
    std::vector<Taken> taken(m_layoutLines, Taken::Nothing);
    std::vector<QString> text(m_layoutLines);
    std::vector<bool> fromFile(m_layoutLines, false);
    const auto give = [&](int layoutAt, qsizetype fileAt) {
        const QString &given = fileAt < 0 ? m_layout[layoutAt].schedule : m_file[fileAt].text;
        if (taken[layoutAt] == Taken::Nothing) {
            taken[layoutAt] = Taken::Text;
            text[layoutAt] = given;
        } else if (taken[layoutAt] == Taken::Text && text[layoutAt] != given) {
            taken[layoutAt] = Taken::Doubt;
        }
        fromFile[layoutAt] = fromFile[layoutAt] || fileAt >= 0;
    };
    bool inTail = false;
    for (int layoutAt = 0; layoutAt < m_layoutLines; ++layoutAt) {
        // The file may end before this line, lacking it and every one after.
        inTail = inTail || at(m_forward, m_fileLines, layoutAt) + kFileEndsEarly == m_least;
        if (inTail)
            give(layoutAt, -1);
        for (qsizetype fileAt = 0; fileAt < m_fileLines; ++fileAt) {
            const int before = at(m_forward, fileAt, layoutAt);
            if (before > m_least)
                continue;
            const int cost = matchCost(fileAt, layoutAt);
            if (before + (cost == kNotFitting ? kOutOfForm : cost) +
                    at(m_backward, fileAt + 1, layoutAt + 1) ==
                m_least)
                give(layoutAt, cost == kNotFitting ? -1 : fileAt);
            if (before + kLost + at(m_backward, fileAt, layoutAt + 1) == m_least)
                give(layoutAt, -1);
        }
    }

    // One least alignment, walked from the start, for what the message says of each line.
    QList<int> labelsLost;
    qsizetype fileAt = 0;
    int layoutAt = 0;
    while (fileAt < m_fileLines || layoutAt < m_layoutLines) {
        const int here = at(m_backward, fileAt, layoutAt);
        if (fileAt == m_fileLines) {
            reading.missingFrom = layoutAt + 1;
            break;
        }
        if (layoutAt < m_layoutLines) {
            const int cost = matchCost(fileAt, layoutAt);
            if (cost != kNotFitting && cost + at(m_backward, fileAt + 1, layoutAt + 1) == here) {
                ++fileAt;
                ++layoutAt;
                continue;
            }
            if (cost == kNotFitting &&
                kOutOfForm + at(m_backward, fileAt + 1, layoutAt + 1) == here) {
                reading.outOfForm << LineOutOfForm{int(m_first + fileAt + 1), layoutAt + 1};
                ++fileAt;
                ++layoutAt;
                continue;
            }
        }
        // Where a line may be lost here or the file's line left out, it is told lost: a label
        // moved is then told where it stands.
        if (layoutAt == m_layoutLines || kLost + at(m_backward, fileAt, layoutAt + 1) != here) {
            if (!m_file[fileAt].trailingBlank)
                reading.leftOut << int(m_first + fileAt + 1);
            ++fileAt;
            continue;
        }
        const Form form = m_layout[layoutAt].form;
        if (form == Form::Heading || form == Form::Label)
            labelsLost << layoutAt + 1;
        else
            ++reading.dataLinesLost;
        ++layoutAt;
    }

    // A lost label whose text stands among the lines left out stands out of its place.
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

    for (int line = 1; line <= m_layoutLines; ++line) {
        const int layoutAt = line - 1;
        const Form form = m_layout[layoutAt].form;
        if (taken[layoutAt] == Taken::Text && fromFile[layoutAt]) {
            reading.lines[layoutAt] = text[layoutAt];
        } else if (form == Form::Heading || form == Form::Label) {
            reading.lines[layoutAt] = m_layout[layoutAt].schedule;
        } else {
            reading.lines[layoutAt] = m_layout[layoutAt].schedule;
            reading.fromSchedule << line;
        }
    }
    qCDebug(lcReading) << "aligned file lines" << m_first + 1 << "to" << m_first + m_fileLines
                       << "with the layout: least cost" << m_least << "(" << m_least / kEdit
                       << "edits ); left out" << reading.leftOut << "; lost labels" << labelsLost
                       << "; data lines lost" << reading.dataLinesLost << "; missing from"
                       << reading.missingFrom << "; from the schedule" << reading.fromSchedule;
    for (const LineOutOfForm &line : std::as_const(reading.outOfForm))
        qCDebug(lcReading) << "file line" << line.fileLine << "is not of the form of line"
                           << line.layoutLine;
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

bool fixedLinesInPlace(const QStringList &lines, const QStringList &defaults,
                       const QString &docType)
{
    if (!lines.isEmpty() && !sameLabel(lineField(lines.first(), 3), docType))
        return false;
    return std::all_of(kHeadingLines.cbegin(), kHeadingLines.cend(), [&](int line) {
        return line > lines.size() || line > defaults.size() ||
               sameLabel(lines.at(line - 1), defaults.at(line - 1));
    });
}

ResultsReading readResultsLines(const QStringList &lines, const ResultsFileRules &rules)
{
    ResultsReading reading;
    QStringList file = lines;
    // The last line end closes the last line; it does not open one more.
    if (!file.isEmpty() && file.constLast().isEmpty())
        file.removeLast();
    // Blank lines after the layout's last are no lines of it; those the alignment does not
    // need cost it nothing.
    const qsizetype count = file.size();
    reading.lineCount = count;
    while (reading.lineCount > kFileLines && file.at(reading.lineCount - 1).trimmed().isEmpty())
        --reading.lineCount;

    reading.lines = rules.defaults.mid(0, kFileLines);
    while (reading.lines.size() < kFileLines)
        reading.lines << QString();

    if (standsInPlace(file, reading.lineCount, rules)) {
        for (int layoutAt = 0; layoutAt < kFileLines; ++layoutAt)
            reading.lines[layoutAt] = file.at(layoutAt);
        return reading;
    }
    const qsizetype first = count > kAlignedLines ? likeliestStretch(file, rules) : 0;
    const QStringList aligned = file.mid(first, kAlignedLines);
    Aligner(aligned, first, rules).read(reading);
    QList<int> before;
    for (qsizetype fileAt = 0; fileAt < first; ++fileAt)
        before << int(fileAt + 1);
    reading.leftOut = before + reading.leftOut;
    for (qsizetype fileAt = first + aligned.size(); fileAt < reading.lineCount; ++fileAt)
        reading.leftOut << int(fileAt + 1);
    return reading;
}
