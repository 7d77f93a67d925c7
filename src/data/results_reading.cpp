#include "results_reading.h"

#include "line_forms.h"
#include "results_layout.h"
#include "settings_line.h"

#include <array>
#include <vector>

using namespace results;

namespace {

enum class Form { Heading, Label, Settings, KickOff, Team, Score, Place };

// The section whose label stands at line, or -1.
int sectionOfLabel(int line)
{
    for (int s = 1; s < kSections; ++s) {
        if (line == sectionLine(s))
            return s;
    }
    return -1;
}

Form formOf(int line)
{
    if (line == 1)
        return Form::Heading;
    if (sectionOfLabel(line) > 0)
        return Form::Label;
    if (line == kSettingsLine)
        return Form::Settings;
    for (int g = 1; g <= kGroups; ++g) {
        if (line >= matchLine(g, 0) && line <= matchLine(g, kMatchesPerGroup - 1, AwayGoals)) {
            switch ((line - matchLine(g, 0)) % 5) {
            case KickOff:
                return Form::KickOff;
            case Home:
            case Away:
                return Form::Team;
            default:
                return Form::Score;
            }
        }
        if (line >= placeLine(g, 0) && line <= placeLine(g, 3))
            return Form::Place;
    }
    return Form::Score;
}

// Every fixed line in its place, or none to be found: the lines are taken where they stand,
// and a short file lacks only its last ones, which keep the schedule's.
void takeWhereTheyStand(const QStringList &file, ResultsReading &reading)
{
    for (int i = 0; i < std::min<qsizetype>(file.size(), kFileLines); ++i)
        reading.lines[i] = file.at(i);
    if (reading.lineCount < kFileLines)
        reading.missingFrom = int(reading.lineCount + 1);
}

class Reader
{
public:
    // reading.lines: the schedule's, for the lines that cannot be read.
    Reader(const QStringList &file, const ResultsFileRules &rules, ResultsReading &reading)
        : m_file(file), m_rules(rules), m_defaults(reading.lines), m_out(reading.lines),
          m_reading(reading)
    {
    }

    void read();

private:
    QString defaultLine(int line) const { return m_defaults.at(line - 1); }
    bool fits(int line, const QString &text) const;
    void findLabels();
    void readRun(int a, int c, qsizetype from, qsizetype n);
    bool dataFit(int a, int c, qsizetype from, bool withLabels) const;
    void placeByLayout(int a, int c, qsizetype from);
    void placeWithoutLabels(int a, int c, qsizetype from);
    void placeCertainLines(int s, qsizetype from, qsizetype n);
    qsizetype placeWhileFitting(int s, qsizetype from, qsizetype n);
    void readLeadingLines(int b);
    void takeHeading(qsizetype at);

    const QStringList &m_file;
    const ResultsFileRules &m_rules;
    const QStringList m_defaults;
    QStringList &m_out;
    ResultsReading &m_reading;
    // Where each section's label stands in the file (0-based), -1 where it was not found; the
    // section after the last stands at the file's end.
    std::array<qsizetype, kSections + 1> m_at{};
};

bool Reader::fits(int line, const QString &text) const
{
    switch (formOf(line)) {
    case Form::Heading:
        return sameLabel(lineField(text, 3), m_rules.docType);
    case Form::Label:
        return sameLabel(text, defaultLine(line));
    case Form::Settings:
        return text.contains(QLatin1String("<->"));
    case Form::KickOff:
        return kickOffLineReads(text, m_rules.monthOf);
    case Form::Team:
        return !text.trimmed().isEmpty() && !isScoreText(text) &&
               !kickOffLineReads(text, m_rules.monthOf);
    case Form::Score:
        return isScoreText(text);
    case Form::Place: {
        if (sameText(text, m_rules.undetermined))
            return true;
        const int g = (line - placeLine(1, 0)) / 5 + 1;
        for (const int team : groupTeamLines(g)) {
            if (sameText(text, m_out.at(team - 1)))
                return true;
        }
        return false;
    }
    }
    return false;
}

// Each label is sought below the one before it; the search for one stops at the label of a
// later section, so a label that is missing takes no later section's place.
void Reader::findLabels()
{
    // Each line's label once, as an index of the distinct label texts; -1 for none.
    QStringList labels;
    std::array<int, kSections> labelOf{};
    for (int s = 1; s < kSections; ++s) {
        const QString text = defaultLine(sectionLine(s));
        qsizetype known = 0;
        while (known < labels.size() && !sameLabel(labels.at(known), text))
            ++known;
        if (known == labels.size())
            labels << text;
        labelOf[s] = int(known);
    }
    std::vector<int> lineLabel(m_file.size(), -1);
    for (qsizetype i = 0; i < m_file.size(); ++i) {
        for (qsizetype l = 0; l < labels.size(); ++l) {
            if (sameLabel(m_file.at(i), labels.at(l))) {
                lineLabel[i] = int(l);
                break;
            }
        }
    }

    m_at.fill(-1);
    m_at[kSections] = m_file.size();
    qsizetype cursor = 0;
    for (int s = 1; s < kSections; ++s) {
        for (qsizetype i = cursor; i < m_file.size(); ++i) {
            const int label = lineLabel[i];
            if (label < 0)
                continue;
            if (label == labelOf[s]) {
                m_at[s] = i;
                cursor = i + 1;
                break;
            }
            bool later = false;
            for (int m = s + 1; m < kSections && !later; ++m)
                later = labelOf[m] == label;
            if (later)
                break;
        }
    }
}

// Whether the lines from from, taken as sections a to c's below a's label (with lines where
// the labels between belong, or without), each have the form of its kind.
bool Reader::dataFit(int a, int c, qsizetype from, bool withLabels) const
{
    qsizetype at = from;
    for (int line = sectionLine(a) + 1; line < sectionLine(c); ++line) {
        if (sectionOfLabel(line) > 0) {
            at += withLabels ? 1 : 0;
            continue;
        }
        if (!fits(line, m_file.at(at++)))
            return false;
    }
    return true;
}

// The lines between the labels of sections a and c (the sections between having none) are
// exactly theirs, the labels' places included: another line stands where each label belongs,
// and stays there until a save puts the label in its place.
void Reader::placeByLayout(int a, int c, qsizetype from)
{
    for (int line = sectionLine(a) + 1; line < sectionLine(c); ++line) {
        const qsizetype at = from + (line - sectionLine(a) - 1);
        if (const int s = sectionOfLabel(line); s > 0)
            m_reading.sections << SectionFinding{SectionFinding::LabelMisread, s, int(at + 1)};
        m_out[line - 1] = m_file.at(at);
    }
}

// The lines between the labels of sections a and c are theirs without the labels between.
void Reader::placeWithoutLabels(int a, int c, qsizetype from)
{
    qsizetype at = from;
    for (int line = sectionLine(a) + 1; line < sectionLine(c); ++line) {
        if (const int s = sectionOfLabel(line); s > 0)
            m_reading.sections << SectionFinding{SectionFinding::LabelMissing, s};
        else
            m_out[line - 1] = m_file.at(at++);
    }
}

// Section s holds n lines from from, not its size: lines were added or lost in it, in one
// place. Every place where that may have happened that leaves each line in the form of its
// kind is a reading; a line is taken only when every such reading gives it the same text, and
// a line that none can give is the schedule's.
void Reader::placeCertainLines(int s, qsizetype from, qsizetype n)
{
    const int first = sectionLine(s) + 1;
    const int size = sectionSize(s);
    const qsizetype extra = n - size;
    // The file's line for the section's line i when the change stands before line q; -1 for a
    // line lost there.
    const auto source = [&](int i, int q) -> qsizetype {
        if (i < q)
            return from + i;
        if (extra < 0 && i < q - extra)
            return -1;
        return from + i + extra;
    };
    const int lastPlace = extra > 0 ? size : int(size + extra);
    std::vector<int> places;
    for (int q = 0; q <= lastPlace; ++q) {
        bool reads = true;
        for (int i = 0; i < size && reads; ++i) {
            const qsizetype at = source(i, q);
            reads = at < 0 || fits(first + i, m_file.at(at));
        }
        if (reads)
            places.push_back(q);
    }
    for (int i = 0; i < size; ++i) {
        bool certain = !places.empty();
        for (std::size_t k = 0; k < places.size() && certain; ++k) {
            const qsizetype at = source(i, places[k]);
            certain = at >= 0 && m_file.at(at) == m_file.at(source(i, places.front()));
        }
        if (certain)
            m_out[first + i - 1] = m_file.at(source(i, places.front()));
        else
            m_reading.fromSchedule = true;
    }
}

// Section s's lines from below its label, as long as each is in the form of its kind; the
// count taken.
qsizetype Reader::placeWhileFitting(int s, qsizetype from, qsizetype n)
{
    const int first = sectionLine(s) + 1;
    qsizetype taken = 0;
    while (taken < n && taken < sectionSize(s) && fits(first + taken, m_file.at(from + taken))) {
        m_out[first + taken - 1] = m_file.at(from + taken);
        ++taken;
    }
    return taken;
}

// The n lines from from, up to the label of section c (or the file's end), belong to section
// a, found at its label, and to the sections between, whose labels were not found.
void Reader::readRun(int a, int c, qsizetype from, qsizetype n)
{
    const qsizetype withLabels = sectionLine(c) - sectionLine(a) - 1;
    const qsizetype withoutLabels = withLabels - (c - a - 1);
    const bool atEnd = c == kSections;
    // Blank lines after the last one the layout has are no lines of it.
    while (atEnd && n > withLabels && m_file.at(from + n - 1).isEmpty())
        --n;
    // Where labels are missing, the counts alone could meet by chance (a label lost and a line
    // added): the lines must also read as what they would be.
    if (n == withLabels && (c == a + 1 || dataFit(a, c, from, true))) {
        placeByLayout(a, c, from);
    } else if (n == withoutLabels && c > a + 1 && dataFit(a, c, from, false)) {
        placeWithoutLabels(a, c, from);
    } else if (atEnd && n < withLabels) {
        // The file ends early: what there is of section a stands in its place.
        const qsizetype taken = std::min<qsizetype>(n, sectionSize(a));
        for (qsizetype i = 0; i < taken; ++i)
            m_out[sectionLine(a) + i] = m_file.at(from + i);
        m_reading.missingFrom = int(sectionLine(a) + 1 + taken);
        // Lines past the section that no label places are not a short file's.
        if (n > taken)
            m_reading.fromSchedule = true;
    } else if (c == a + 1) {
        m_reading.sections << SectionFinding{SectionFinding::LineCount, a, int(m_at[a] + 1), n};
        if (atEnd) {
            // More lines at the file's end: the last section's stand below its label.
            for (int i = 0; i < sectionSize(a); ++i)
                m_out[sectionLine(a) + i] = m_file.at(from + i);
        } else {
            placeCertainLines(a, from, n);
        }
    } else {
        // Neither count: section a as far as its lines read below its label, and the sections
        // whose labels are missing from the schedule.
        if (a > 0 && placeWhileFitting(a, from, n) < sectionSize(a)) {
            m_reading.sections << SectionFinding{SectionFinding::ReadInPart, a, int(m_at[a] + 1)};
            m_reading.fromSchedule = true;
        }
        for (int s = a + 1; s < c; ++s) {
            m_reading.sections << SectionFinding{SectionFinding::LabelMissingUnplaced, s};
            if (sectionSize(s) > 0)
                m_reading.fromSchedule = true;
        }
    }
}

void Reader::takeHeading(qsizetype at)
{
    QString heading = m_file.at(at);
    // A mark before a heading that stood lower down would be the saved file's byte-order mark,
    // which the next read drops.
    while (heading.startsWith(QChar(0xFEFF)))
        heading.remove(0, 1);
    m_out[0] = heading;
}

// The lines above the first label found, b: the heading, and the sections before b.
void Reader::readLeadingLines(int b)
{
    const qsizetype end = m_at[b];
    qsizetype heading = 0;
    while (heading < end && !fits(1, m_file.at(heading)))
        ++heading;
    if (heading < end) {
        takeHeading(heading);
        m_reading.linesAtTop = heading;
        if (b == 1)
            m_reading.linesAtTop += end - heading - 1;
        else
            readRun(0, b, heading + 1, end - heading - 1);
        return;
    }
    const qsizetype withLabels = sectionLine(b) - sectionLine(1);
    const qsizetype withoutLabels = withLabels - (b - 1);
    // Line 1 stands where the heading belongs, until a save puts a heading there.
    if (end > 0)
        m_out[0] = m_file.at(0);
    if (b == 1 || end == 0) {
        m_reading.headingMissing = end == 0;
        m_reading.lineOneNotHeading = end > 0;
        m_reading.linesAtTop = std::max<qsizetype>(end - 1, 0);
        if (b > 1)
            readRun(0, b, 0, 0);
        return;
    }
    // Line 1 may be a heading changed beyond knowing, or the first of the lines below it.
    const bool replaced = end - 1 == withLabels || end - 1 == withoutLabels;
    const bool lost = !replaced && (end == withLabels || end == withoutLabels);
    m_reading.headingMissing = lost;
    m_reading.lineOneNotHeading = !lost;
    if (lost)
        m_out[0] = m_defaults.first();
    if (replaced)
        readRun(0, b, 1, end - 1);
    else
        readRun(0, b, 0, end);
}

void Reader::read()
{
    findLabels();
    int b = 1;
    while (b < kSections && m_at[b] < 0)
        ++b;
    // Without a label there is nothing to read by: the lines are taken where they stand.
    if (b == kSections) {
        m_reading.noLabels = true;
        m_reading.lineOneNotHeading = !fits(1, m_file.first());
        takeWhereTheyStand(m_file, m_reading);
        return;
    }
    readLeadingLines(b);
    for (int a = b; a < kSections; ++a) {
        if (m_at[a] < 0)
            continue;
        if (m_at[a] != sectionLine(a) - 1)
            m_reading.shifted = true;
        int c = a + 1;
        while (c < kSections && m_at[c] < 0)
            ++c;
        readRun(a, c, m_at[a] + 1, m_at[c] - m_at[a] - 1);
        m_out[sectionLine(a) - 1] = m_file.at(m_at[a]);
    }
}

} // namespace

QList<int> misplacedFixedLines(const QStringList &lines, const QStringList &defaults,
                               const QString &docType)
{
    QList<int> misplaced;
    if (lines.isEmpty())
        return misplaced;
    if (!sameLabel(lineField(lines.first(), 3), docType))
        misplaced << 1;
    for (const int line : kHeadingLines) {
        if (line <= lines.size() && line <= defaults.size() &&
            !sameLabel(lines.at(line - 1), defaults.at(line - 1)))
            misplaced << line;
    }
    return misplaced;
}

void placeFixedLines(QStringList &lines, const QStringList &defaults, const QString &docType)
{
    for (const int line : misplacedFixedLines(lines, defaults, docType)) {
        if (line <= defaults.size())
            lines[line - 1] = defaults.at(line - 1);
    }
}

ResultsReading readResultsLines(const QStringList &lines, const ResultsFileRules &rules)
{
    ResultsReading reading;
    QStringList file = lines;
    // The last line end closes the last line; it does not open one more.
    if (!file.isEmpty() && file.constLast().isEmpty())
        file.removeLast();
    reading.lineCount = file.size();
    while (reading.lineCount > kFileLines && file.at(reading.lineCount - 1).isEmpty())
        --reading.lineCount;

    // What cannot be read is the schedule's.
    reading.lines = rules.defaults.mid(0, kFileLines);
    while (reading.lines.size() < kFileLines)
        reading.lines << QString();
    if (misplacedFixedLines(file.mid(0, reading.lineCount), rules.defaults, rules.docType)
            .isEmpty())
        takeWhereTheyStand(file, reading);
    else
        Reader(file, rules, reading).read();
    return reading;
}
