// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results_reading.h"

#include "line_forms.h"
#include "platform/log_categories.h"
#include "results_layout.h"
#include "settings_line.h"

#include <QHash>
#include <QLoggingCategory>
#include <QMultiHash>

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <vector>

using namespace results;

namespace {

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

// Whether two lines are the same text: at once where they share it, as the lines of a line
// pasted many times over do.
bool sameLine(const QString &a, const QString &b)
{
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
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
    bool fixed() const { return heading || label >= 0; }
};

// What belongs at a line of the layout.
struct LayoutLine
{
    int line; // from 1
    Form form;
    int label = -1;
    int group = 0; // a place's group, 1 to 4
    QString schedule;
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
    LayoutLine layout{line, formOf(line), -1, 0, rules.defaults.value(line - 1)};
    if (layout.form == Form::Label)
        layout.label = labelOf[labelSection(line) - 1];
    if (layout.form == Form::Place)
        layout.group = placeGroup(line);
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

// Whether a line of the file is of the form of a line of the layout. A kick-off or a team that
// the schedule has at another place belongs there, and a place's team to its own group.
bool ofItsForm(const FileLine &f, const LayoutLine &l)
{
    switch (l.form) {
    case Form::Heading:
        return f.heading;
    case Form::Label:
        return f.label == l.label;
    case Form::Settings:
        return f.settings && !f.fixed();
    case Form::KickOff:
        return !f.fixed() && f.kickOff && (f.scheduleKickOff == l.line || f.scheduleKickOff == 0);
    case Form::Team:
        return !f.fixed() && f.team && (sameText(f.name, l.schedule) || f.scheduleGroup == 0);
    case Form::Score:
        return !f.fixed() && (f.score || f.oddScore);
    case Form::Place:
        return !f.fixed() &&
               (f.undetermined || (f.team && (f.scheduleGroup == l.group || f.scheduleGroup == 0)));
    case Form::None:
        break;
    }
    return false;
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
        if (!ofItsForm(line, layout))
            return false;
        lines[layoutAt] = givenText(line, layout);
    }
    return true;
}

// A text's hash as labels compare: letter case and the blanks around it ignored.
size_t foldedHash(QStringView text)
{
    size_t hash = 14695981039346656037ULL;
    for (const QChar c : text.trimmed()) {
        // Folding ASCII is lowering its capitals: no look-up in the tables for it.
        const char16_t u = c.unicode();
        const char16_t folded = u >= 0x80                ? c.toCaseFolded().unicode()
                                : u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A'))
                                                         : u;
        hash = (hash ^ folded) * 1099511628211ULL;
    }
    return hash;
}

// The texts that name what a line is: the schedule's kick-offs and teams, the labels, the text
// of a place not fixed.
struct Key
{
    enum Kind { KickOff, Team, Label, Undetermined };
    Kind kind;
    int id;
    QString text;
};

struct Match
{
    int home = -1; // team ids
    int away = -1;
};

// What the layout and the schedule name, looked up by a line's text.
class Keys
{
public:
    explicit Keys(const ResultsFileRules &rules)
    {
        const QStringList &s = rules.defaults;
        for (int section = 1; section < kSections; ++section) {
            const QString text = s.value(sectionLine(section) - 1);
            int id = 0;
            while (id < int(m_labels.size()) && !sameLabel(m_labels.at(id), text))
                ++id;
            if (id == int(m_labels.size())) {
                m_labels << text;
                add(Key::Label, id, text);
            }
            m_labelOfSection[section] = id;
        }
        for (int m = 0; m < kMatchUnits; ++m) {
            const int g = m / kMatchesPerGroup + 1;
            const int k = m % kMatchesPerGroup;
            add(Key::KickOff, m, s.value(matchLine(g, k) - 1));
            m_matches[m] = {team(s.value(matchLine(g, k, Home) - 1), g),
                            team(s.value(matchLine(g, k, Away) - 1), g)};
        }
        add(Key::Undetermined, 0, rules.undetermined);
    }

    // The key a line's text is, or nullptr.
    const Key *find(const QString &text) const
    {
        if (text.size() > m_longest + 64 || QStringView(text).trimmed().size() > m_longest)
            return nullptr;
        const size_t hash = foldedHash(text);
        for (auto it = m_byHash.constFind(hash); it != m_byHash.cend() && it.key() == hash; ++it) {
            // Most lines are written as the schedule writes them: compared as they are first.
            const QString &key = m_keys.at(*it).text;
            if (text == key || sameLabel(text, key))
                return &m_keys.at(*it);
        }
        return nullptr;
    }

    int labelOf(int section) const { return m_labelOfSection[section]; }
    int groupOfLabel(int label) const
    {
        for (int g = 1; g <= kGroups; ++g) {
            if (labelOf(FirstMatchesSection + g - 1) == label)
                return g;
        }
        return 0;
    }
    int stageOfLabel(int label) const
    {
        for (int stage = 0; stage < 3; ++stage) {
            if (labelOf(QuarterFinalsSection + stage) == label)
                return stage;
        }
        return -1;
    }
    // How many times the layout holds a label.
    int labelCount(int label) const
    {
        int count = 0;
        for (int section = 1; section < kSections; ++section)
            count += labelOf(section) == label ? 1 : 0;
        return count;
    }
    int labels() const { return int(m_labels.size()); }
    const Match &match(int m) const { return m_matches[m]; }
    int teamGroup(int team) const { return m_teamGroups.at(team); }
    // The match whose teams, home then away, these are; -1 for none.
    int matchOf(int home, int away) const
    {
        for (int m = 0; m < kMatchUnits; ++m) {
            if (m_matches[m].home == home && m_matches[m].away == away)
                return m;
        }
        return -1;
    }

private:
    void add(Key::Kind kind, int id, const QString &text)
    {
        if (text.trimmed().isEmpty())
            return;
        m_byHash.insert(foldedHash(text), int(m_keys.size()));
        m_keys.push_back({kind, id, text});
        m_longest = std::max(m_longest, text.trimmed().size());
    }
    int team(const QString &text, int group)
    {
        if (const Key *known = find(text); known && known->kind == Key::Team)
            return known->id;
        const int id = int(m_teamGroups.size());
        m_teamGroups.push_back(group);
        add(Key::Team, id, text);
        return id;
    }

    std::vector<Key> m_keys;
    QMultiHash<size_t, int> m_byHash;
    qsizetype m_longest = 0;
    QStringList m_labels;
    std::array<int, kSections> m_labelOfSection{};
    std::array<Match, kMatchUnits> m_matches{};
    std::vector<int> m_teamGroups;
};

// The value lines of a unit, in order, and the layout line of its heading.
struct Owned
{
    std::array<int, 8> line{};
    int count = 0;
    int heading = 0;
};

Owned slotsOf(int unit)
{
    Owned owned;
    if (unit < kMatchUnits) {
        const int g = unit / kMatchesPerGroup + 1;
        const int k = unit % kMatchesPerGroup;
        owned.line = {matchLine(g, k, HomeGoals), matchLine(g, k, AwayGoals)};
        owned.count = 2;
        owned.heading = matchLine(g, k);
    } else if (unit < kFirstStageUnit) {
        const int g = unit - kFirstPlacesUnit + 1;
        for (int p = 0; p < 4; ++p)
            owned.line[p] = placeLine(g, p);
        owned.count = 4;
        owned.heading = placeLine(g, 0) - 1;
    } else {
        const KnockOutStage &stage = kKnockOutStages[unit - kFirstStageUnit];
        for (int m = 0; m < stage.members(); ++m)
            owned.line[m] = stage.firstScoreLine + m;
        owned.count = stage.members();
        owned.heading = stage.firstScoreLine - 1;
    }
    return owned;
}

// A heading found in the file: a group match's kick-off and teams (Broken: a kick-off without
// its teams below it), its two teams alone, a group's label above its places, a stage's label,
// or a label that owns no values of its own.
struct Head
{
    enum Kind { Match, Broken, Places, Stage, Label };
    qsizetype at; // its first line in the file, from 0
    Kind kind;
    int unit;        // what it owns; for a label, the label's id
    qsizetype first; // the first line under it

    bool ownsValues() const { return kind != Label; }
};

// A line the reading gave no value and no heading to, and why.
enum class Told : quint8 { Nothing, Used, Value, InDoubt, Seam, LeftOut, OutOfForm };

// One way of leaving lines out of a heading's lines: a run of them, or a few one by one.
struct Way
{
    qsizetype run = -1; // the first of extra lines left out in a row; -1 for none
    std::array<qsizetype, 16> single{};
    int singles = 0;
    const std::vector<char> *unfit = nullptr; // every line of another form, however many

    bool leaves(qsizetype at, qsizetype extra) const
    {
        if (unfit)
            return !(*unfit)[size_t(at)];
        if (run >= 0)
            return at >= run && at < run + extra;
        return std::find(single.cbegin(), single.cbegin() + singles, at) !=
               single.cbegin() + singles;
    }
};

class HeadingReader
{
public:
    HeadingReader(const QStringList &file, qsizetype count, const ResultsFileRules &rules)
        : m_file(file), m_count(count), m_rules(rules), m_keys(rules),
          m_labelTexts(labelTexts(rules.defaults)), m_told(size_t(count), Told::Nothing),
          m_labelsSeen(size_t(m_keys.labels()), 0)
    {
        // What each line is, worked out once; a line the same as the one above is what that
        // one is, so that a line pasted many times over costs a comparison each.
        m_key.reserve(size_t(count));
        m_kind.reserve(size_t(count));
        m_asAbove.reserve(size_t(count));
        // Room for every line: most lines of a large file may be left out.
        m_leftOut.reserve(count);
        for (qsizetype at = 0; at < count; ++at) {
            const bool asAbove = at > 0 && sameLine(file.at(at), file.at(at - 1));
            m_asAbove.push_back(asAbove);
            const Key *key = asAbove ? m_key.back() : m_keys.find(file.at(at));
            m_key.push_back(key);
            m_kind.push_back(asAbove ? m_kind.back() : classify(at));
            if (key && key->kind == Key::Label)
                ++m_labelsSeen[size_t(key->id)];
        }
    }

    void read(ResultsReading &reading);

private:
    bool isBlank(qsizetype at) const { return m_kind[size_t(at)] == LineKind::Blank; }
    // Whether a line is the same as the one above it.
    bool asAbove(qsizetype at) const { return m_asAbove[size_t(at)]; }
    bool keyIs(qsizetype at, Key::Kind kind, int id) const
    {
        return at < m_count && m_key[size_t(at)] && m_key[size_t(at)]->kind == kind &&
               m_key[size_t(at)]->id == id;
    }
    bool fits(int layoutLine, qsizetype at) const;
    LineKind kindOf(qsizetype at) const { return m_kind[size_t(at)]; }
    LineKind classify(qsizetype at) const;
    void findHeads();
    bool placeFollows(qsizetype at, int group) const;
    bool opensMatch(qsizetype at) const;
    bool lacksLabelAfter(int unit) const;
    int expectedLabelAfter(int unit) const;
    void take(const Owned &owned, qsizetype first, qsizetype stop, bool sure,
              bool lastMayBeHeading);
    void tellLeftOut(qsizetype first, qsizetype stop, const Owned &owned, const Way &way,
                     qsizetype extra);
    void readSettings(const Head &head, qsizetype stop);
    void settle(ResultsReading &reading, int line, bool headed);
    void findBlocks(ResultsReading &reading);
    void findLabelsLost(ResultsReading &reading) const;
    void findEnd(ResultsReading &reading) const;
    bool labelInPlace(size_t h) const;
    int firstSection(int label) const
    {
        for (int section = 1; section < kSections; ++section) {
            if (m_keys.labelOf(section) == label)
                return section;
        }
        return kSections;
    }
    void tell(ResultsReading &reading);

    const QStringList &m_file;
    const qsizetype m_count;
    const ResultsFileRules &m_rules;
    const Keys m_keys;
    const QStringList m_labelTexts;
    std::vector<const Key *> m_key;
    std::vector<LineKind> m_kind;
    std::vector<char> m_asAbove;
    std::vector<Head> m_heads;
    std::vector<bool> m_sure; // whether the lines under each heading were read
    std::vector<Told> m_told;
    std::vector<int> m_labelsSeen;
    bool m_linesLost = false;
    bool m_seamBelow = false;
    bool m_hasHeading = false;
    // For each value line: what each copy of its heading whose lines are sure gave it (an empty
    // optional: in doubt), and whether some copy could give it a value not the schedule's.
    std::array<std::vector<std::optional<QString>>, kFileLines + 1> m_readings;
    std::array<bool, kFileLines + 1> m_couldDiffer{};
    std::array<bool, kValueUnits> m_present{};
    QList<LineLeftOut> m_leftOut;
    std::vector<qsizetype> m_strayLabels;
    QList<LineOutOfForm> m_outOfForm;
};

bool HeadingReader::fits(int layoutLine, qsizetype at) const
{
    const Form form = formOf(layoutLine);
    if (form == Form::Place) {
        if (isBlank(at))
            return false;
        if (const Key *key = m_key[size_t(at)]) {
            return key->kind == Key::Undetermined ||
                   (key->kind == Key::Team && m_keys.teamGroup(key->id) == placeGroup(layoutLine));
        }
        // A national team the schedule does not have.
        return m_rules.isTeam && m_rules.isTeam(m_file.at(at).trimmed());
    }
    if (m_key[size_t(at)] && m_key[size_t(at)]->kind == Key::Label)
        return false;
    const FileLine line = describe(m_file.at(at), m_rules, m_labelTexts, form);
    LayoutLine layout{layoutLine, form, -1, 0, QString()};
    return ofItsForm(line, layout);
}

LineKind HeadingReader::classify(qsizetype at) const
{
    const QString &text = m_file.at(at);
    if (const Key *key = m_key[size_t(at)]) {
        switch (key->kind) {
        case Key::KickOff:
            return LineKind::KickOff;
        case Key::Team:
            return LineKind::Team;
        case Key::Label:
            return LineKind::Label;
        case Key::Undetermined:
            return LineKind::Place;
        }
    }
    if (QStringView(text).trimmed().isEmpty())
        return LineKind::Blank;
    if (text.contains(QLatin1String("<->")))
        return sameLabel(lineField(text, 3), m_rules.docType) ? LineKind::Heading
                                                              : LineKind::Settings;
    if (isScoreText(text) || beginsWithNumber(text))
        return LineKind::Score;
    if (text.size() < 200 && m_rules.isTeam && m_rules.isTeam(text.trimmed()))
        return LineKind::Team;
    if (kickOffLineReads(text, m_rules.monthOf))
        return LineKind::KickOff;
    return LineKind::Note;
}

// Whether a group's label stands above its places: the first line below it that is not blank
// and no note is a place of the group.
bool HeadingReader::opensMatch(qsizetype at) const
{
    const Key *home = m_key[size_t(at)];
    const Key *away = at + 1 < m_count ? m_key[size_t(at + 1)] : nullptr;
    return home && away && home->kind == Key::Team && away->kind == Key::Team &&
           m_keys.matchOf(home->id, away->id) >= 0;
}

bool HeadingReader::placeFollows(qsizetype at, int group) const
{
    for (qsizetype next = at + 1; next < m_count && next <= at + 7; ++next) {
        // Two teams in a match's order are that match, whose kick-off was changed.
        if (fits(placeLine(group, 0), next))
            return next == at + 1 || !opensMatch(next) ||
                   (next + 2 < m_count && !fits(matchLine(1, 0, HomeGoals), next + 2));
        if (!isBlank(next) && kindOf(next) != LineKind::Note)
            return false;
    }
    return false;
}

void HeadingReader::findHeads()
{
    bool inPlaces = false;
    for (qsizetype at = 0; at < m_count;) {
        const Key *key = m_key[size_t(at)];
        if (key && key->kind == Key::KickOff) {
            const Match &match = m_keys.match(key->id);
            const bool whole =
                keyIs(at + 1, Key::Team, match.home) && keyIs(at + 2, Key::Team, match.away);
            m_heads.push_back(
                {at, whole ? Head::Match : Head::Broken, key->id, at + (whole ? 3 : 1)});
            inPlaces = false;
            at += whole ? 3 : 1;
            continue;
        }
        if (key && key->kind == Key::Label) {
            const int group = m_keys.groupOfLabel(key->id);
            const int stage = m_keys.stageOfLabel(key->id);
            inPlaces = false;
            if (stage >= 0) {
                m_heads.push_back({at, Head::Stage, kFirstStageUnit + stage, at + 1});
            } else if (group > 0 && placeFollows(at, group)) {
                m_heads.push_back({at, Head::Places, kFirstPlacesUnit + group - 1, at + 1});
                inPlaces = true;
            } else {
                m_heads.push_back({at, Head::Label, key->id, at + 1});
            }
            ++at;
            continue;
        }
        // Two teams in a match's order open it where its kick-off is lost or changed; among a
        // group's places, two teams are two places.
        if (!inPlaces && key && key->kind == Key::Team && at + 1 < m_count &&
            m_key[size_t(at + 1)] && m_key[size_t(at + 1)]->kind == Key::Team) {
            if (const int m = m_keys.matchOf(key->id, m_key[size_t(at + 1)]->id); m >= 0) {
                m_heads.push_back({at, Head::Match, m, at + 2});
                at += 2;
                continue;
            }
        }
        ++at;
    }
}

// The label the layout puts between a unit and the next: a group's label after the group
// before it, the standings' after the last group match; -1 for none.
int HeadingReader::expectedLabelAfter(int unit) const
{
    if (unit >= kMatchUnits || unit % kMatchesPerGroup != kMatchesPerGroup - 1)
        return -1;
    const int g = unit / kMatchesPerGroup + 1;
    return g < kGroups ? m_keys.labelOf(FirstMatchesSection + g) : m_keys.labelOf(StandingsSection);
}

// Whether a label the layout puts right after a unit is missing from the file, so that the line
// before the next heading may be that label changed.
bool HeadingReader::lacksLabelAfter(int unit) const
{
    const auto seen = [this](int section) { return m_labelsSeen[size_t(m_keys.labelOf(section))]; };
    if (unit < kMatchUnits && unit % kMatchesPerGroup == kMatchesPerGroup - 1) {
        const int g = unit / kMatchesPerGroup + 1;
        if (g < kGroups)
            return seen(FirstMatchesSection + g) < 2;
        return seen(StandingsSection) == 0 || seen(FirstMatchesSection) == 0;
    }
    if (unit == kFirstStageUnit)
        return seen(SemiFinalsSection) == 0;
    if (unit == kFirstStageUnit + 1)
        return seen(FinalSection) == 0;
    return false;
}

void HeadingReader::take(const Owned &owned, qsizetype first, qsizetype stop, bool sure,
                         bool lastMayBeHeading)
{
    const qsizetype lines = stop - first;
    const qsizetype extra = lines - owned.count;
    // The lines of another form, and the blank ones: where they are, the first few of them.
    constexpr int kFew = 6;
    std::array<qsizetype, kFew + 1> unfit{};
    std::array<qsizetype, kFew + 1> blanks{};
    qsizetype unfitCount = 0;
    qsizetype blankCount = 0;
    qsizetype firstUnfit = -1;
    qsizetype lastUnfit = -1;
    qsizetype filled = 0;
    // Whether a line at an offset fits the slot it would fill; any slot's form serves, since
    // a unit's owned have one form.
    std::vector<char> fit(size_t(lines), false);
    for (qsizetype k = 0; k < lines; ++k) {
        fit[size_t(k)] =
            k > 0 && asAbove(first + k) ? fit[size_t(k - 1)] : fits(owned.line[0], first + k);
        if (!fit[size_t(k)]) {
            if (unfitCount <= kFew)
                unfit[size_t(unfitCount)] = k;
            ++unfitCount;
            if (firstUnfit < 0)
                firstUnfit = k;
            lastUnfit = k;
        }
        if (isBlank(first + k)) {
            if (blankCount <= kFew)
                blanks[size_t(blankCount)] = k;
            ++blankCount;
        } else if (fit[size_t(k)]) {
            ++filled;
        }
    }
    // A line that could give a slot a value not the schedule's makes the owned ones whose
    // reading could differ; so does a line lacking.
    const QString schedule = m_rules.defaults.value(owned.line[0] - 1).trimmed();
    bool other = extra < 0;
    for (qsizetype k = 0; k < lines && !other; ++k)
        other = fit[size_t(k)] && QStringView(m_file.at(first + k)).trimmed() != schedule;
    for (int s = 0; s < owned.count && other; ++s)
        m_couldDiffer[size_t(owned.line[size_t(s)])] = true;
    if (!sure) {
        for (qsizetype at = first; at < stop; ++at)
            m_told[size_t(at)] = Told::InDoubt;
        return;
    }

    std::vector<Way> ways;
    const auto singles = [&ways, extra](const std::array<qsizetype, kFew + 1> &among,
                                        qsizetype count) {
        // Every choice of extra of them, by a mask.
        for (unsigned mask = 0; mask < (1u << count); ++mask) {
            if (std::popcount(mask) != extra)
                continue;
            Way way;
            for (qsizetype k = 0; k < count; ++k) {
                if (mask & (1u << k))
                    way.single[size_t(way.singles++)] = among[size_t(k)];
            }
            ways.push_back(way);
        }
    };
    const auto runs = [&ways, &owned](auto keep) {
        for (qsizetype run = 0; run <= owned.count; ++run) {
            if (keep(run)) {
                Way way;
                way.run = run;
                ways.push_back(way);
            }
        }
    };
    if (extra == 0) {
        ways.push_back({});

    } else if (extra > 0) {
        if (unfitCount == extra) {
            // Notes or pasted lines of another form, as many as the lines too many.
            Way way;
            way.unfit = &fit;
            ways.push_back(way);
        } else if (unfitCount > extra) {
            if (unfitCount <= kFew)
                singles(unfit, unfitCount);
        } else if (unfitCount > 0) {
            // A block moved or pasted in: one run that holds every such line; or those lines
            // and blanks added beside them, which must agree with it.
            runs([&](qsizetype run) { return firstUnfit >= run && lastUnfit < run + extra; });
            if (blankCount <= kFew && unfitCount <= kFew) {
                for (unsigned mask = 0; mask < (1u << blankCount); ++mask) {
                    if (std::popcount(mask) != extra - unfitCount)
                        continue;
                    Way way;
                    for (qsizetype k = 0; k < unfitCount; ++k)
                        way.single[size_t(way.singles++)] = unfit[size_t(k)];
                    for (qsizetype k = 0; k < blankCount; ++k) {
                        if (mask & (1u << k))
                            way.single[size_t(way.singles++)] = blanks[size_t(k)];
                    }
                    std::sort(way.single.begin(), way.single.begin() + way.singles);
                    ways.push_back(way);
                }
            }
        } else if (m_linesLost) {
            // A line moved in from a section that lacks it.
            runs([](qsizetype) { return true; });
        } else {
            // A run repeating the run above it, blank lines beside all the values, or the line
            // before a heading the file lacks (that heading changed).
            runs([&](qsizetype run) {
                if (run < extra || run + extra > lines)
                    return false;
                for (qsizetype k = 0; k < extra; ++k) {
                    if (m_file.at(first + run + k) != m_file.at(first + run - extra + k))
                        return false;
                }
                return true;
            });
            if (filled >= owned.count && blankCount <= kFew)
                singles(blanks, blankCount);
            if (lastMayBeHeading && extra == 1) {
                Way way;
                way.single[0] = lines - 1;
                way.singles = 1;
                ways.push_back(way);
            }
        }
    }
    std::vector<qsizetype> fitting;
    if (unfitCount == extra) {
        for (qsizetype k = 0; k < lines; ++k) {
            if (fit[size_t(k)])
                fitting.push_back(k);
        }
    }
    // The line a way gives slot s: the s-th line it keeps.
    const auto lineOf = [extra, &fitting](const Way &way, int s) {
        if (way.unfit)
            return fitting[size_t(s)];
        if (way.run >= 0)
            return s < way.run ? qsizetype(s) : s + extra;
        qsizetype k = 0;
        for (int kept = -1;; ++k) {
            if (!way.leaves(k, extra) && ++kept == s)
                return k;
        }
    };
    bool agreed = !ways.empty();
    for (int s = 0; s < owned.count; ++s) {
        std::optional<QString> value;
        for (size_t w = 0; w < ways.size(); ++w) {
            const qsizetype k = lineOf(ways[w], s);
            std::optional<QString> here;
            if (fit[size_t(k)])
                here = formOf(owned.line[size_t(s)]) == Form::Place ? m_file.at(first + k).trimmed()
                                                                    : m_file.at(first + k);
            // A line of another form among as many lines as values, where lines may be lost or
            // the heading below is broken, may stand for a line lost: what follows it is in
            // doubt.
            if (extra == 0 && unfitCount > 0 && k > firstUnfit && (m_linesLost || m_seamBelow))
                here.reset();
            if (w == 0) {
                value = here;
            } else if (here != value) {
                value.reset();
                agreed = false;
                break;
            }
        }
        m_readings[size_t(owned.line[size_t(s)])].push_back(value);
    }
    // Where every way gives the same values, what the first leaves out is told; otherwise the
    // lines are in doubt with the values.
    if (agreed) {
        tellLeftOut(first, stop, owned, ways.front(), extra);
    } else {
        for (qsizetype at = first; at < stop; ++at)
            m_told[size_t(at)] = Told::InDoubt;
    }
}

// The lines the way leaves out, each as what it is, and the lines kept that do not fit.
void HeadingReader::tellLeftOut(qsizetype first, qsizetype stop, const Owned &owned, const Way &way,
                                qsizetype extra)
{
    const LineKind among = formOf(owned.line[0]) == Form::Place ? LineKind::Place : LineKind::Score;
    int kept = 0;
    for (qsizetype at = first; at < stop; ++at) {
        const qsizetype k = at - first;
        if (!way.leaves(k, extra)) {
            const int layoutLine = owned.line[size_t(kept++)];
            if (fits(layoutLine, at)) {
                m_told[size_t(at)] = Told::Value;
            } else {
                m_told[size_t(at)] = Told::OutOfForm;
                m_outOfForm << LineOutOfForm{int(at + 1), layoutLine};
            }
            continue;
        }
        m_told[size_t(at)] = Told::LeftOut;
        const LineKind kind = kindOf(at);
        // A run the same as the run right above it is a paste; a single line the same as the one
        // above it, a repeat.
        const bool repeat =
            (way.run >= 0 && at - extra >= first && m_file.at(at) == m_file.at(at - extra)) ||
            (at > 0 && (asAbove(at) || sameLabel(m_file.at(at), m_file.at(at - 1))));
        LineLeftOut line{int(at + 1), LineLeftOut::Note, kind, among};
        if (kind == LineKind::Blank)
            line.why = LineLeftOut::Blank;
        else if (repeat)
            line.why = LineLeftOut::Repeat;
        else if (kind == LineKind::Note)
            line.why = LineLeftOut::Note;
        else
            line.why = LineLeftOut::OtherForm;
        m_leftOut.push_back(line);
    }
}

// The settings line: the line right under its label, where it is of its form.
// The settings line: the one line of its form under its label. No other value has that form,
// so notes or blanks beside it cost nothing.
void HeadingReader::readSettings(const Head &head, qsizetype stop)
{
    qsizetype found = -1;
    for (qsizetype at = head.first; at < stop; ++at) {
        if (!fits(kSettingsLine, at))
            continue;
        if (found >= 0 && m_file.at(at) != m_file.at(found))
            return;
        if (found < 0)
            found = at;
        else
            m_told[size_t(at)] = Told::Nothing; // a repeat, told so
    }
    if (found < 0)
        return;
    m_readings[kSettingsLine].push_back(m_file.at(found));
    m_told[size_t(found)] = Told::Value;
}

void HeadingReader::read(ResultsReading &reading)
{
    findHeads();
    m_sure.assign(m_heads.size(), false);
    for (const Head &head : m_heads) {
        if (head.kind != Head::Label && head.kind != Head::Broken)
            m_present[size_t(head.unit)] = true;
    }
    m_linesLost = m_count < kFileLines ||
                  std::find(m_present.cbegin(), m_present.cend(), false) != m_present.cend();
    for (size_t h = 0; h < m_heads.size(); ++h) {
        const qsizetype stop = h + 1 < m_heads.size() ? m_heads[h + 1].at : m_count;
        if (m_heads[h].ownsValues() && m_heads[h].kind != Head::Broken &&
            stop - m_heads[h].first < slotsOf(m_heads[h].unit).count)
            m_linesLost = true;
    }
    for (size_t h = 0; h < m_heads.size(); ++h) {
        const Head &head = m_heads[h];
        const qsizetype stop = h + 1 < m_heads.size() ? m_heads[h + 1].at : m_count;
        if (head.kind == Head::Label) {
            if (head.unit == m_keys.labelOf(SettingsSection))
                readSettings(head, stop);
            continue;
        }
        if (head.kind == Head::Broken) {
            // A kick-off without its teams: its match is read under its teams right below, the
            // lines between told as what they are; or the lines under it are in doubt.
            const bool teamsBelow = h + 1 < m_heads.size() && m_heads[h + 1].unit == head.unit &&
                                    m_heads[h + 1].kind == Head::Match &&
                                    m_heads[h + 1].first - m_heads[h + 1].at == 2;
            m_told[size_t(head.at)] = teamsBelow ? Told::Used : Told::Seam;
            for (qsizetype at = head.at + 1; at < stop; ++at)
                m_told[size_t(at)] = teamsBelow ? Told::Nothing : Told::Seam;
            continue;
        }
        for (qsizetype at = head.at; at < head.first; ++at)
            m_told[size_t(at)] = Told::Used;
        // The next heading that owns values, past the labels between.
        int next = kValueUnits;
        bool labelsRight = true;
        const int expected = expectedLabelAfter(head.unit);
        for (size_t n = h + 1; n < m_heads.size(); ++n) {
            if (m_heads[n].ownsValues()) {
                next = m_heads[n].unit;
                break;
            }
            labelsRight = labelsRight && m_heads[n].unit == expected;
        }
        // Two teams with fewer lines under them than a match has are no match's heading: a
        // group's places, say, whose label is lost.
        const bool teamsAlone = head.kind == Head::Match && head.first - head.at == 2 &&
                                stop - head.first < slotsOf(head.unit).count;
        const bool sure = next == head.unit + 1 && labelsRight && !teamsAlone;
        m_sure[h] = sure;
        // The line before the next heading may be a heading's line changed: the next match's
        // kick-off where it stands without one, or a label the file lacks.
        bool lastMayBeHeading = false;
        if (head.kind == Head::Match)
            lastMayBeHeading = (h + 1 < m_heads.size() && m_heads[h + 1].kind == Head::Match &&
                                m_heads[h + 1].first - m_heads[h + 1].at == 2) ||
                               lacksLabelAfter(head.unit);
        else if (head.kind == Head::Stage)
            lastMayBeHeading = lacksLabelAfter(head.unit);
        // A kick-off without its teams right below: the lines beside that seam may have moved.
        m_seamBelow = h + 1 < m_heads.size() && m_heads[h + 1].kind == Head::Broken;
        take(slotsOf(head.unit), head.first, stop, sure, lastMayBeHeading);
    }

    // A value every sure copy of its heading gives alike; any other is the schedule's.
    for (int unit = 0; unit < kValueUnits; ++unit) {
        const Owned owned = slotsOf(unit);
        for (int s = 0; s < owned.count; ++s)
            settle(reading, owned.line[size_t(s)], m_present[size_t(unit)]);
    }
    settle(reading, kSettingsLine, m_labelsSeen[size_t(m_keys.labelOf(SettingsSection))] > 0);
    std::sort(reading.inDoubt.begin(), reading.inDoubt.end());
    // The file's own heading, where it has one.
    for (qsizetype at = 0; at < m_count; ++at) {
        if (kindOf(at) == LineKind::Heading) {
            reading.lines[0] = m_file.at(at);
            m_told[size_t(at)] = Told::Used;
            m_hasHeading = true;
            break;
        }
    }
    tell(reading);
}

// A value line's text: what every sure reading gave it, or the schedule's. headed: whether the
// file holds its heading at all.
void HeadingReader::settle(ResultsReading &reading, int line, bool headed)
{
    const auto &readings = m_readings[size_t(line)];
    bool agreed = !readings.empty() && readings.front().has_value();
    for (const auto &each : readings)
        agreed = agreed && each == readings.front();
    if (agreed) {
        reading.lines[line - 1] = *readings.front();
        return;
    }
    reading.inDoubt << line;
    // With no heading, what the file held there is not known; a settings line is always the
    // user's own.
    if (!headed || line == kSettingsLine)
        m_couldDiffer[size_t(line)] = true;
}

// Runs of headings that stand in the layout's order; those off the longest chain of them in
// that order stand out of their place: moved, or copies of what stands in its place.
void HeadingReader::findBlocks(ResultsReading &reading)
{
    struct Run
    {
        size_t firstHead;
        size_t lastHead;
        int firstUnit;
        int lastUnit;
    };
    std::vector<Run> runs;
    for (size_t h = 0; h < m_heads.size(); ++h) {
        // Two teams alone are a heading only where what is under them was read.
        if (!m_heads[h].ownsValues() ||
            (m_heads[h].kind == Head::Match && m_heads[h].first - m_heads[h].at == 2 && !m_sure[h]))
            continue;
        if (!runs.empty() && m_heads[h].unit == runs.back().lastUnit + 1) {
            runs.back().lastHead = h;
            runs.back().lastUnit = m_heads[h].unit;
        } else if (!runs.empty() && m_heads[h].unit == runs.back().lastUnit &&
                   m_heads[runs.back().lastHead].kind == Head::Broken) {
            runs.back().lastHead = h; // a kick-off repeated above its whole heading
        } else {
            runs.push_back({h, h, m_heads[h].unit, m_heads[h].unit});
        }
    }
    // The longest chain of runs in the layout's order, by the units they cover.
    std::vector<int> best(runs.size(), 0);
    std::vector<int> before(runs.size(), -1);
    int end = -1;
    for (size_t r = 0; r < runs.size(); ++r) {
        best[r] = runs[r].lastUnit - runs[r].firstUnit + 1;
        // A few runs in all but in far too long a file: the chain looks back a bounded way.
        for (size_t p = r > 64 ? r - 64 : 0; p < r; ++p) {
            if (runs[p].lastUnit < runs[r].firstUnit &&
                best[p] + runs[r].lastUnit - runs[r].firstUnit + 1 > best[r]) {
                best[r] = best[p] + runs[r].lastUnit - runs[r].firstUnit + 1;
                before[r] = int(p);
            }
        }
        if (end < 0 || best[r] > best[size_t(end)])
            end = int(r);
    }
    std::vector<bool> inChain(runs.size(), false);
    std::array<bool, kValueUnits> placed{};
    for (int r = end; r >= 0; r = before[size_t(r)]) {
        inChain[size_t(r)] = true;
        for (int u = runs[size_t(r)].firstUnit; u <= runs[size_t(r)].lastUnit; ++u)
            placed[size_t(u)] = true;
    }
    for (size_t r = 0; r < runs.size(); ++r) {
        if (inChain[r])
            continue;
        const Run &run = runs[r];
        qsizetype last = m_count - 1;
        for (size_t n = run.lastHead + 1; n < m_heads.size(); ++n) {
            if (m_heads[n].ownsValues() || n == run.lastHead + 1) {
                last = m_heads[n].at - 1;
                break;
            }
        }
        // A label alone, whose lines are not its own: the label is what stands out of place.
        if (run.firstHead == run.lastHead && m_heads[run.firstHead].kind != Head::Match &&
            m_heads[run.firstHead].kind != Head::Broken && !m_sure[run.firstHead]) {
            m_strayLabels.push_back(m_heads[run.firstHead].at);
            continue;
        }
        bool copy = true;
        for (int u = run.firstUnit; u <= run.lastUnit; ++u)
            copy = copy && placed[size_t(u)];
        reading.blocks << BlockOutOfPlace{int(m_heads[run.firstHead].at + 1), int(last + 1),
                                          run.firstUnit, run.lastUnit, copy};
    }
}

void HeadingReader::findLabelsLost(ResultsReading &reading) const
{
    // A match read under its teams alone, whose kick-off stands nowhere in the file.
    std::array<bool, kMatchUnits> kickOff{};
    for (const Head &head : m_heads) {
        if (head.unit < kMatchUnits && head.kind != Head::Label &&
            (head.kind == Head::Broken || head.first - head.at == 3))
            kickOff[size_t(head.unit)] = true;
    }
    for (size_t h = 0; h < m_heads.size(); ++h) {
        const Head &head = m_heads[h];
        if (head.kind == Head::Match && head.first - head.at == 2 && m_sure[h] &&
            !kickOff[size_t(head.unit)] &&
            !reading.kickOffsLost.contains(slotsOf(head.unit).heading))
            reading.kickOffsLost << slotsOf(head.unit).heading;
    }
    if (!m_hasHeading && reading.missingFrom != 1)
        reading.labelsLost << 1;
    for (int section = 1; section < kSections; ++section) {
        const int label = m_keys.labelOf(section);
        const int seen = m_labelsSeen[size_t(label)];
        if (seen >= m_keys.labelCount(label))
            continue;
        // A group's label stands twice: the one the file holds is the places' where they are
        // under it, else the matches'.
        if (seen > 0 && section >= FirstMatchesSection && section < StandingsSection &&
            !m_present[size_t(kFirstPlacesUnit + section - FirstMatchesSection)])
            continue;
        if (seen > 0 && section >= FirstPlacesSection && section < QuarterFinalsSection &&
            m_present[size_t(kFirstPlacesUnit + section - FirstPlacesSection)])
            continue;
        // The lines a file cut short lacks are told as missing.
        if (reading.missingFrom > 0 && sectionLine(section) >= reading.missingFrom)
            continue;
        reading.labelsLost << sectionLine(section);
    }
}

// The unit whose values the layout puts last above line; -1 for none.
int unitBefore(int line)
{
    int before = -1;
    for (int unit = 0; unit < kValueUnits; ++unit) {
        const Owned owned = slotsOf(unit);
        if (owned.line[size_t(owned.count - 1)] < line)
            before = unit;
    }
    return before;
}

// A file short of lines that ends inside the layout, with nothing of the layout's later lines
// anywhere in it: the lines after its last are missing.
void HeadingReader::findEnd(ResultsReading &reading) const
{
    if (m_count >= kFileLines)
        return;
    if (m_heads.empty()) {
        // Nothing of the layout but perhaps its heading.
        if (m_count == 0 || (m_count == 1 && kindOf(0) == LineKind::Heading))
            reading.missingFrom = int(m_count + 1);
        return;
    }
    const Head &last = m_heads.back();
    int lastUnit = -1;
    for (const Head &head : m_heads) {
        if (head.ownsValues())
            lastUnit = std::max(lastUnit, head.unit);
    }
    const qsizetype under = m_count - last.first;
    int from = 0;
    if (last.kind == Head::Label) {
        // The label's place in the layout: its first after the last unit above it.
        for (int section = 1; section < kSections && from == 0; ++section) {
            if (m_keys.labelOf(section) == last.unit &&
                unitBefore(sectionLine(section)) >= lastUnit && under == 0)
                from = sectionLine(section) + 1;
        }
    } else if (last.unit == lastUnit && last.kind == Head::Broken) {
        if (last.at + 3 > m_count)
            from = slotsOf(last.unit).heading + int(m_count - last.at);
    } else if (last.unit == lastUnit) {
        const Owned owned = slotsOf(last.unit);
        if (under < owned.count)
            from = owned.line[size_t(under)];
        else if (under == owned.count)
            from = owned.line[size_t(owned.count - 1)] + 1;
    }
    if (from > 0 && from <= kFileLines)
        reading.missingFrom = from;
}

// The unit whose values the layout puts first below line; kValueUnits for none.
int unitAfter(int line)
{
    for (int unit = 0; unit < kValueUnits; ++unit) {
        if (slotsOf(unit).heading > line)
            return unit;
    }
    return kValueUnits;
}

// Whether a label that owns no values stands where the layout has it: after the unit the
// layout puts before one of its places, or before the unit it puts after it.
bool HeadingReader::labelInPlace(size_t h) const
{
    int before = -1;
    for (size_t p = h; p-- > 0;) {
        if (m_heads[p].ownsValues()) {
            before = m_heads[p].unit;
            break;
        }
    }
    int after = kValueUnits;
    for (size_t n = h + 1; n < m_heads.size(); ++n) {
        if (m_heads[n].ownsValues()) {
            after = m_heads[n].unit;
            break;
        }
    }
    for (int section = 1; section < kSections; ++section) {
        const int line = sectionLine(section);
        if (m_keys.labelOf(section) != m_heads[h].unit)
            continue;
        // Right on one side, and on the other right or beside lines the file lacks.
        const bool rightBefore = unitBefore(line) == before;
        const bool rightAfter = unitAfter(line) == after;
        if ((rightBefore && (rightAfter || after > unitAfter(line))) ||
            (rightAfter && before < unitBefore(line)))
            return true;
    }
    return false;
}

void HeadingReader::tell(ResultsReading &reading)
{
    findEnd(reading);
    findBlocks(reading);
    findLabelsLost(reading);
    std::vector<char> repeatTold(size_t(m_count), false);
    for (size_t h = 0; h < m_heads.size(); ++h) {
        const Head &head = m_heads[h];
        if (head.kind == Head::Label && labelInPlace(h)) {
            m_told[size_t(head.at)] = Told::Used;
            // A label the layout has once here, pasted again further up with other lines
            // between: the last is the one that stands for it.
            for (size_t n = h + 1; n < m_heads.size() &&
                                   (!m_heads[n].ownsValues() || m_heads[n].kind == Head::Broken);
                 ++n) {
                if (m_heads[n].kind == Head::Label && m_heads[n].unit == head.unit &&
                    !sameLabel(m_file.at(head.at), m_file.value(head.at + 1))) {
                    m_told[size_t(head.at)] = Told::Nothing;
                    break;
                }
            }
        }
        // A kick-off repeated above its whole heading: the second is the repeat.
        if (head.kind == Head::Broken && head.at + 1 < m_count &&
            sameLabel(m_file.at(head.at), m_file.at(head.at + 1))) {
            m_leftOut.push_back({int(head.at + 2), LineLeftOut::Repeat, LineKind::KickOff});
            repeatTold[size_t(head.at + 1)] = true;
        }
    }
    for (const qsizetype at : m_strayLabels)
        m_told[size_t(at)] = Told::Nothing;
    // Labels one after the other in another order than the layout's: the one below a label
    // the layout puts after it stands out of its place.
    for (size_t h = 1; h < m_heads.size(); ++h) {
        if (m_heads[h].kind == Head::Label && m_heads[h - 1].kind == Head::Label &&
            firstSection(m_heads[h].unit) < firstSection(m_heads[h - 1].unit))
            m_told[size_t(m_heads[h].at)] = Told::Nothing;
    }
    // Lines pasted twice, one after the other, that no value was read from: the second copy is
    // the repeat. Looked for in a file of a hand edit's size only.
    if (m_count <= 4 * kFileLines) {
        for (qsizetype at = 1; at < m_count; ++at) {
            for (qsizetype k = 1; k <= at && at + k <= m_count; ++k) {
                bool same = true;
                bool toTell = false;
                bool heading = false;
                bool mayBeValue = false;
                for (qsizetype j = 0; j < k && same; ++j) {
                    const Told told = m_told[size_t(at + j)];
                    same = m_file.at(at + j) == m_file.at(at - k + j) && told != Told::Value &&
                           told != Told::LeftOut && told != Told::OutOfForm;
                    mayBeValue = mayBeValue || told == Told::InDoubt || told == Told::Seam;
                    heading = heading || m_key[size_t(at + j)];
                    toTell = toTell || !repeatTold[size_t(at + j)];
                }
                // A line that may be a value (a draw's second score) is no repeat, but in a run
                // that holds a heading's line.
                if (!same || !toTell || (mayBeValue && !heading))
                    continue;
                for (qsizetype j = 0; j < k; ++j) {
                    if (!repeatTold[size_t(at + j)])
                        m_leftOut.push_back({int(at + j + 1), LineLeftOut::Repeat, kindOf(at + j)});
                    repeatTold[size_t(at + j)] = true;
                }
                at += k - 1;
                break;
            }
        }
    }
    // The lines no heading's reading placed, each as what it is; those under a heading in
    // doubt only where they are no value at all.
    for (qsizetype at = 0; at < m_count; ++at) {
        const Told told = m_told[size_t(at)];
        if (told == Told::Used || told == Told::Value || told == Told::LeftOut ||
            told == Told::OutOfForm || repeatTold[size_t(at)])
            continue;
        const LineKind kind = kindOf(at);
        const bool fixed = kind == LineKind::Label || kind == LineKind::Heading ||
                           (kind == LineKind::KickOff && m_key[size_t(at)]);
        LineLeftOut line{int(at + 1), LineLeftOut::Note, kind, LineKind::Label};
        if (kind == LineKind::Note)
            line.why = LineLeftOut::Note;
        else if (told == Told::InDoubt || told == Told::Seam)
            continue;
        else if (kind == LineKind::Blank)
            line.why = LineLeftOut::Blank;
        else if (at > 0 && (asAbove(at) || sameLabel(m_file.at(at), m_file.at(at - 1))))
            line.why = LineLeftOut::Repeat;
        else if (fixed)
            line.why = LineLeftOut::StrayLabel;
        else
            line.why = LineLeftOut::OtherForm;
        m_leftOut.push_back(line);
    }
    // In the file's order, as they mostly come already; else sorted by counting, as most lines of
    // a large file may be left out.
    const auto byLine = [](const LineLeftOut &a, const LineLeftOut &b) {
        return a.fileLine < b.fileLine;
    };
    if (std::is_sorted(m_leftOut.cbegin(), m_leftOut.cend(), byLine)) {
        reading.leftOut = std::move(m_leftOut);
    } else {
        int lastLine = 0;
        for (const LineLeftOut &line : std::as_const(m_leftOut))
            lastLine = std::max(lastLine, line.fileLine);
        std::vector<qsizetype> place(size_t(lastLine) + 2, 0);
        for (const LineLeftOut &line : std::as_const(m_leftOut))
            ++place[size_t(line.fileLine) + 1];
        for (size_t n = 1; n < place.size(); ++n)
            place[n] += place[n - 1];
        reading.leftOut.resize(m_leftOut.size());
        for (const LineLeftOut &line : std::as_const(m_leftOut))
            reading.leftOut[place[size_t(line.fileLine)]++] = line;
    }
    reading.outOfForm = m_outOfForm;
    for (const int line : std::as_const(reading.inDoubt)) {
        if (m_couldDiffer[size_t(line)] && (reading.missingFrom == 0 || line < reading.missingFrom))
            reading.fromSchedule << line;
    }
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
        if (!ofItsForm(describe(lines.value(line - 1), rules, labels, layout.form), layout))
            notOfForm << line;
    }
    return notOfForm;
}

ResultsReading readResultsLines(const QStringList &lines, const ResultsFileRules &rules)
{
    ResultsReading reading;
    const QStringList &file = lines;
    // The last line end closes the last line; it does not open one more.
    const qsizetype count =
        !lines.isEmpty() && lines.constLast().isEmpty() ? lines.size() - 1 : lines.size();
    reading.lineCount = count;
    // Blank lines after the layout's last are no lines of it.
    qsizetype filled = count;
    while (filled > kFileLines && QStringView(file.at(filled - 1)).trimmed().isEmpty())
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
    // The final's blank scores may be among the blank lines at the end: all are read, and
    // those past the layout's last line are not told.
    HeadingReader(file, count, rules).read(reading);
    reading.leftOut.removeIf([filled](const LineLeftOut &line) {
        return line.fileLine > filled && line.why == LineLeftOut::Blank;
    });

    if (lcReading().isDebugEnabled()) {
        QList<int> leftOut;
        for (const LineLeftOut &line : std::as_const(reading.leftOut))
            leftOut << line.fileLine;
        qCDebug(lcReading) << "read by headings: left out" << leftOut << "; blocks out of place"
                           << reading.blocks.size() << "; labels lost" << reading.labelsLost
                           << "; missing from" << reading.missingFrom << "; in doubt"
                           << reading.inDoubt << "; from the schedule" << reading.fromSchedule;
    }
    return reading;
}
