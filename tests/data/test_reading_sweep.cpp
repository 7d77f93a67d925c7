// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "data/default_database.h"
#include "data/results_layout.h"
#include "data/results_reading.h"
#include "support/results_2008.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>

// Under the sanitizers a read costs many times more: the sweep reads every seventh file of each
// family only, so that run stays within minutes. The ceilings then hold loosely (a part of a
// family loses no more than the whole), and a wrong value is still a failure.
#if defined(__SANITIZE_ADDRESS__)
#define SWEEP_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SWEEP_SANITIZED 1
#endif
#endif
#ifdef SWEEP_SANITIZED
constexpr int kSampleEvery = 7;
#else
constexpr int kSampleEvery = 1;
#endif

namespace {

using namespace results;

// The values a family of edits may leave to the schedule at most, summed over its files, on
// the June 2008 file (F), one early in the tournament (P) and one with two quarter-finals played
// (K): what the reference reading by headings loses on the same files.
struct Ceiling
{
    const char *family;
    int lostF;
    int lostP;
    int lostK;
};

// clang-format off
constexpr Ceiling kCeilings[] = {
    {"one line deleted",                     416,   54,   346},
    {"one line doubled",                      14,    0,    20},
    {"blank inserted",                        87,   13,    91},
    {"note inserted",                         81,   13,    81},
    {"line i changed to line i+1",           250,   42,   225},
    {"line i changed to line i-1",           240,   36,   212},
    {"line i changed to line i+5",           249,   38,   236},
    {"line i changed to line i-5",           266,   37,   244},
    {"line i changed to line i+31",          184,   52,   185},
    {"line i changed to line i-31",          241,    9,   204},
    {"line changed to digit/blank/x",        932,  128,   840},
    {"file cut after c",                    7768,  262,  6164},
    {"block 1 deleted",                      416,   54,   346},
    {"block 1 doubled",                       14,    0,    20},
    {"block 1 moved",                       3634,  509,  3232},
    {"block 2 deleted",                      527,   75,   449},
    {"block 2 doubled",                       14,    0,    16},
    {"block 2 moved",                       4662,  665,  4145},
    {"block 3 deleted",                      609,   89,   523},
    {"block 3 doubled",                       14,    0,    14},
    {"block 3 moved",                       5368,  750,  4790},
    {"block 5 deleted",                      763,  111,   669},
    {"block 5 doubled",                       16,    0,    16},
    {"block 5 moved",                       6332,  817,  5660},
    {"block 10 deleted",                    1099,  165,   993},
    {"block 10 doubled",                       2,    0,     2},
    {"block 10 moved",                      6281,  757,  5639},
    {"block 30 deleted",                    2149,  273,  2043},
    {"block 30 doubled",                       2,    0,     2},
    {"block 30 moved",                      5137,  523,  4636},
    {"cut, then lines pasted at the end",  80161, 2692, 65785},
    {"label changed to a digit",             244,    4,   172},
};
// clang-format on

enum class Base { June2008, Early, TwoQuarterFinals };

int ceilingOf(const QString &family, Base base)
{
    for (const Ceiling &c : kCeilings) {
        if (family == QLatin1String(c.family))
            return base == Base::June2008 ? c.lostF : base == Base::Early ? c.lostP : c.lostK;
    }
    return -1;
}

// A line of an edited file and the base file's line it came from (or the line where the edit
// wrote it); 0 for a line the user added, a copy included.
struct Line
{
    QString text;
    int from;
};
using Traced = QList<Line>;

Traced traced(const QStringList &lines)
{
    Traced file;
    for (int l = 1; l <= lines.size(); ++l)
        file << Line{lines.at(l - 1), l};
    return file;
}

// Lines first to last - 1 (from 0), as far as the file has them.
Traced part(const Traced &file, qsizetype first, qsizetype last = -1)
{
    const qsizetype size = file.size();
    first = std::clamp<qsizetype>(first, 0, size);
    last = last < 0 ? size : std::clamp<qsizetype>(last, first, size);
    return file.mid(first, last - first);
}

// The lines pasted again: the user's own.
Traced copies(const Traced &lines)
{
    Traced pasted = lines;
    for (Line &line : pasted)
        line.from = 0;
    return pasted;
}

QList<int> valueLines()
{
    QList<int> lines{kSettingsLine};
    for (int g = 1; g <= kGroups; ++g) {
        for (int k = 0; k < kMatchesPerGroup; ++k)
            lines << matchLine(g, k, HomeGoals) << matchLine(g, k, AwayGoals);
        for (int p = 0; p < 4; ++p)
            lines << placeLine(g, p);
    }
    for (const KnockOutStage &stage : kKnockOutStages) {
        for (int i = 0; i < stage.members(); ++i)
            lines << stage.firstScoreLine + i;
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

struct Score
{
    int wrong = 0;
    int lost = 0;
    QStringList wrongLines; // the first few, with what was read
};

// The June 2008 file of the English build in the language of schedule: its settings line, its
// scores, and its places named as the language names the team on the same schedule line.
QStringList june2008In(const QStringList &schedule, const QString &undetermined)
{
    TempApp english(QStringLiteral("EN"));
    const QStringList englishSchedule = defaultDatabaseLines(english.app);
    const QStringList june = results2008Lines().mid(0, kFileLines);
    if (schedule == englishSchedule)
        return june;
    QStringList lines = schedule;
    lines[kSettingsLine - 1] = june.at(kSettingsLine - 1);
    for (const int line : valueLines()) {
        if (lineForm(line) == LineForm::Score) {
            lines[line - 1] = june.at(line - 1);
            continue;
        }
        if (lineForm(line) != LineForm::Place)
            continue;
        const QString &team = june.at(line - 1);
        const auto teams = groupTeamLines(placeGroup(line));
        const auto same = std::find_if(teams.cbegin(), teams.cend(), [&](int teamLine) {
            return englishSchedule.at(teamLine - 1) == team;
        });
        lines[line - 1] = same != teams.cend() ? schedule.at(*same - 1) : undetermined;
    }
    return lines;
}

// One language's sweep over one base file.
class Sweep
{
public:
    Sweep(const QStringList &base, Base kind, const QStringList &schedule,
          const ResultsFileRules &rules)
        : m_base(base), m_kind(kind), m_rules(rules), m_values(valueLines())
    {
        for (const QString &line : base)
            m_baseTrimmed << line.trimmed();
        for (const QString &line : schedule)
            m_scheduleTrimmed << line.trimmed();
    }

    // The values read in another's place (wrong) and the base's values left to the schedule
    // (lost): a value is right where it is the base's for its place, the text the edit wrote at
    // that very place, or the text the edited file holds on that very line.
    Score score(const Traced &file) const
    {
        QStringList texts;
        texts.reserve(file.size());
        for (const Line &line : file)
            texts << line.text;
        // As a file is split: its last line end opens no further line.
        const ResultsReading reading = readResultsLines(texts + QStringList{QString()}, m_rules);
        Score s;
        for (const int v : m_values) {
            const QString &read = reading.lines.at(v - 1);
            const QString &scheduled = m_scheduleTrimmed.at(v - 1);
            if (read.trimmed() == scheduled) {
                if (m_baseTrimmed.at(v - 1) != scheduled)
                    ++s.lost;
                continue;
            }
            if (read == m_base.at(v - 1) || (v <= texts.size() && texts.at(v - 1) == read))
                continue;
            if (std::any_of(file.cbegin(), file.cend(),
                            [&](const Line &line) { return line.from == v && line.text == read; }))
                continue;
            ++s.wrong;
            if (s.wrongLines.size() < 6)
                s.wrongLines << QStringLiteral("%1 \"%2\" (the file's \"%3\")")
                                    .arg(v)
                                    .arg(read, m_base.at(v - 1));
        }
        return s;
    }

    using Emit = std::function<void(const QString &what, const Traced &file)>;

    // Reads every file that make gives, prints the family's line, and keeps a failure where a
    // value stands in another's place or more are lost than the ceiling allows (checked where
    // ceiling is not negative).
    void family(const QString &name, const std::function<void(const Emit &)> &make,
                bool checked = true)
    {
        int files = 0;
        int read = 0;
        int wrongFiles = 0;
        int wrong = 0;
        int lost = 0;
        QStringList examples;
        QElapsedTimer timer;
        timer.start();
        make([&](const QString &what, const Traced &file) {
            if (files++ % kSampleEvery != 0)
                return;
            ++read;
            const Score s = score(file);
            lost += s.lost;
            if (s.wrong == 0)
                return;
            ++wrongFiles;
            wrong += s.wrong;
            if (examples.size() < 2)
                examples << what + QStringLiteral(": ") + s.wrongLines.join(QStringLiteral(", "));
        });
        m_files += read;
        const int ceiling = ceilingOf(name, m_kind);
        qInfo("%-34s files %5d  wrong-files %4d wrong %4d  lost %5d%s  %lld ms  %s",
              qPrintable(name), files, wrongFiles, wrong, lost,
              checked ? qPrintable(QStringLiteral(" (at most %1)").arg(ceiling)) : "",
              timer.elapsed(), qPrintable(examples.join(QStringLiteral("; "))));
        if (!checked)
            return;
        if (ceiling < 0)
            m_failures << name + QStringLiteral(": no ceiling");
        if (wrong > 0)
            m_failures << QStringLiteral("%1: %2 values in another's place in %3 of %4 files, "
                                         "first %5")
                              .arg(name)
                              .arg(wrong)
                              .arg(wrongFiles)
                              .arg(read)
                              .arg(examples.join(QStringLiteral("; ")));
        if (lost > ceiling)
            m_failures << QStringLiteral("%1: %2 values lost, more than %3")
                              .arg(name)
                              .arg(lost)
                              .arg(ceiling);
    }

    void addFailure(const QString &failure) { m_failures << failure; }
    const QStringList &failures() const { return m_failures; }
    int filesRead() const { return m_files; }

private:
    QStringList m_base;
    Base m_kind;
    ResultsFileRules m_rules;
    QList<int> m_values;
    QStringList m_baseTrimmed;
    QStringList m_scheduleTrimmed;
    QStringList m_failures;
    int m_files = 0;
};

using Emit = Sweep::Emit;

// Every family of single hand edits, at every line of base.
void sweepFamilies(Sweep &sweep, const QStringList &base)
{
    const Traced t = traced(base);
    const int n = kFileLines;
    const auto at = [](int line) { return QStringLiteral("line %1").arg(line); };
    const auto mine = [](const QString &text) { return Traced{Line{text, 0}}; };
    sweep.family(QStringLiteral("one line deleted"), [&](const Emit &add) {
        for (int i = 1; i <= n; ++i)
            add(at(i), part(t, 0, i - 1) + part(t, i));
    });
    sweep.family(QStringLiteral("one line doubled"), [&](const Emit &add) {
        for (int i = 1; i <= n; ++i)
            add(at(i), part(t, 0, i) + mine(t.at(i - 1).text) + part(t, i));
    });
    for (const auto &inserted :
         {std::pair{"blank inserted", ""}, std::pair{"note inserted", "my note"}})
        sweep.family(QLatin1String(inserted.first), [&](const Emit &add) {
            for (int i = 1; i <= n; ++i)
                add(at(i),
                    part(t, 0, i - 1) + mine(QLatin1String(inserted.second)) + part(t, i - 1));
        });
    for (const int d : {1, 5, 31}) {
        sweep.family(QStringLiteral("line i changed to line i+%1").arg(d), [&](const Emit &add) {
            for (int i = 1; i <= n - d; ++i)
                add(at(i), part(t, 0, i - 1) + Traced{Line{base.at(i - 1 + d), i}} + part(t, i));
        });
        sweep.family(QStringLiteral("line i changed to line i-%1").arg(d), [&](const Emit &add) {
            for (int i = 1 + d; i <= n; ++i)
                add(at(i), part(t, 0, i - 1) + Traced{Line{base.at(i - 1 - d), i}} + part(t, i));
        });
    }
    sweep.family(QStringLiteral("line changed to digit/blank/x"), [&](const Emit &add) {
        for (int i = 1; i <= n; ++i) {
            for (const char *c : {"0", "3", "", "x"})
                add(at(i) + QStringLiteral(" to \"%1\"").arg(QLatin1String(c)),
                    part(t, 0, i - 1) + Traced{Line{QLatin1String(c), i}} + part(t, i));
        }
    });
    sweep.family(QStringLiteral("file cut after c"), [&](const Emit &add) {
        for (int c = 1; c < n; ++c)
            add(QStringLiteral("cut after %1").arg(c), part(t, 0, c));
    });
    for (const int k : {1, 2, 3, 5, 10, 30}) {
        const auto block = [k](int i) {
            return QStringLiteral("lines %1-%2").arg(i).arg(i + k - 1);
        };
        sweep.family(QStringLiteral("block %1 deleted").arg(k), [&](const Emit &add) {
            for (int i = 1; i <= n + 1 - k; ++i)
                add(block(i), part(t, 0, i - 1) + part(t, i - 1 + k));
        });
        sweep.family(QStringLiteral("block %1 doubled").arg(k), [&](const Emit &add) {
            for (int i = 1; i <= n + 1 - k; ++i)
                add(block(i),
                    part(t, 0, i - 1 + k) + copies(part(t, i - 1, i - 1 + k)) + part(t, i - 1 + k));
        });
        sweep.family(QStringLiteral("block %1 moved").arg(k), [&](const Emit &add) {
            for (int i = 1; i <= n + 1 - k; ++i) {
                const Traced moved = part(t, i - 1, i - 1 + k);
                const Traced rest = part(t, 0, i - 1) + part(t, i - 1 + k);
                for (const int d : {-60, -20, -5, -1, 1, 5, 20, 60}) {
                    const int j = i - 1 + d;
                    if (j >= 0 && j <= rest.size())
                        add(block(i) + QStringLiteral(" by %1").arg(d),
                            part(rest, 0, j) + moved + part(rest, j));
                }
            }
        });
    }
    sweep.family(QStringLiteral("cut, then lines pasted at the end"), [&](const Emit &add) {
        for (int c = 1; c < n; ++c) {
            const QString cut = QStringLiteral("cut after %1, ").arg(c);
            for (const int k : {2, 3, 5, 10, 30}) {
                add(cut + QStringLiteral("the %1 above").arg(k),
                    part(t, 0, c) + copies(part(t, std::max(0, c - k), c)));
                add(cut + QStringLiteral("the last %1").arg(k),
                    part(t, 0, c) + copies(part(t, n - k)));
            }
            add(cut + QStringLiteral("group A's matches"), part(t, 0, c) + copies(part(t, 4, 34)));
        }
    });
    sweep.family(QStringLiteral("label changed to a digit"), [&](const Emit &add) {
        for (const int i : kHeadingLines) {
            for (const char *c : {"0", "1", "2", "3"})
                add(at(i) + QStringLiteral(" to \"%1\"").arg(QLatin1String(c)),
                    part(t, 0, i - 1) + Traced{Line{QLatin1String(c), i}} + part(t, i));
        }
    });
}

// Two or three random edits a file (no swaps: two lines of one form swapped cannot be told by
// any reading): printed only, for what a single edit does not show.
void sweepRandomEdits(Sweep &sweep, const QStringList &base, const QStringList &changes)
{
    const Traced t = traced(base);
    sweep.family(
        QStringLiteral("random 2-3 edits (no swaps)"),
        [&](const Emit &add) {
            QRandomGenerator random(2026);
            const auto below = [&random](qsizetype count) {
                return int(random.bounded(int(count)));
            };
            static const char *const kOps[] = {"del",   "dup",  "move", "chg",
                                               "blank", "note", "cut",  "paste"};
            for (int n = 0; n < 4000; ++n) {
                Traced f = t;
                QStringList ops;
                const int edits = 2 + below(2);
                for (int e = 0; e < edits && f.size() >= 10; ++e) {
                    const QLatin1String op(kOps[below(8)]);
                    const int i = below(f.size());
                    const int k = std::array{1, 1, 2, 3, 5, 10, 30}[below(7)];
                    if (op == QLatin1String("del")) {
                        f = part(f, 0, i) + part(f, i + k);
                    } else if (op == QLatin1String("dup")) {
                        f = part(f, 0, i + k) + copies(part(f, i, i + k)) + part(f, i + k);
                    } else if (op == QLatin1String("move")) {
                        const Traced moved = part(f, i, i + k);
                        const Traced rest = part(f, 0, i) + part(f, i + k);
                        const int j = below(rest.size() + 1);
                        f = part(rest, 0, j) + moved + part(rest, j);
                    } else if (op == QLatin1String("chg")) {
                        f[i].text = changes.at(below(changes.size()));
                    } else if (op == QLatin1String("blank")) {
                        f.insert(i, Line{QString(), 0});
                    } else if (op == QLatin1String("note")) {
                        f.insert(i, Line{QStringLiteral("note"), 0});
                    } else if (op == QLatin1String("cut")) {
                        f = part(f, 0, std::max(i, 40));
                    } else {
                        const int j = below(f.size());
                        f = part(f, 0, i) + copies(part(f, j, j + k)) + part(f, i);
                    }
                    ops << QStringLiteral("%1 %2 %3").arg(op).arg(i).arg(k);
                }
                add(ops.join(QStringLiteral(", ")), f);
            }
        },
        false);
}

} // namespace

Q_DECLARE_METATYPE(Base)

// Families of hand edits at every line of three results files, in both languages, read as the
// program reads them: no value may land in another match's, group's or stage's place, and each
// family may leave no more values to the schedule than the reading by headings does.
class TestReadingSweep : public QObject
{
    Q_OBJECT

private slots:
    void everyFamilyOfEdits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Base>("base");
        for (const char *language : {"EN", "IT"}) {
            QTest::addRow("%s, June 2008", language) << language << Base::June2008;
            QTest::addRow("%s, group A played", language) << language << Base::Early;
            QTest::addRow("%s, two quarter-finals played", language)
                << language << Base::TwoQuarterFinals;
        }
    }
    void everyFamilyOfEdits()
    {
        QFETCH(QString, language);
        QFETCH(Base, base);
        TempApp t(language);
        const QStringList schedule = defaultDatabaseLines(t.app);
        QCOMPARE(schedule.size(), kFileLines);
        const QStringList june = june2008In(schedule, t.app.DaStabilireTxt);
        QCOMPARE(june.size(), kFileLines);
        // Every team of the June 2008 places found in the language's schedule.
        for (int g = 1; g <= kGroups; ++g) {
            for (int p = 0; p < 4; ++p)
                QVERIFY(june.at(placeLine(g, p) - 1) != t.app.DaStabilireTxt);
        }
        QStringList file = june;
        if (base == Base::Early) {
            file = schedule;
            file[0] = june.at(0);
            file[kSettingsLine - 1] = june.at(kSettingsLine - 1);
            for (int k = 0; k < kMatchesPerGroup; ++k) {
                for (const MatchField goals : {HomeGoals, AwayGoals})
                    file[matchLine(1, k, goals) - 1] = june.at(matchLine(1, k, goals) - 1);
            }
        } else if (base == Base::TwoQuarterFinals) {
            for (int line = kQuarterFinals.firstScoreLine + 4; line <= kFileLines; ++line) {
                if (lineForm(line) == LineForm::Score)
                    file[line - 1] = QString();
            }
        }
        // The random edits write a team's name and a label of the language.
        TempApp english(QStringLiteral("EN"));
        const qsizetype spain = defaultDatabaseLines(english.app).indexOf(QStringLiteral("Spain"));
        QVERIFY(spain > 0);
        const QStringList changes{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("x"),
                                  QString(),           schedule.at(spain),  schedule.at(34)};

        QElapsedTimer timer;
        timer.start();
        Sweep sweep(file, base, schedule, t.app.resultsFileRules());
        const Score unedited = sweep.score(traced(file));
        qInfo("unedited: wrong %d lost %d", unedited.wrong, unedited.lost);
        if (unedited.wrong > 0 || unedited.lost > 0)
            sweep.addFailure(QStringLiteral("the file as it stands: %1 values in another's "
                                            "place, %2 lost. %3")
                                 .arg(unedited.wrong)
                                 .arg(unedited.lost)
                                 .arg(unedited.wrongLines.join(QStringLiteral(", "))));
        sweepFamilies(sweep, file);
        sweepRandomEdits(sweep, file, changes);
        qInfo("%d files read in %lld ms", sweep.filesRead(), timer.elapsed());
        // Each failure on a line of its own: QtTest cuts a long message short.
        for (const QString &failure : sweep.failures())
            qWarning("%s", qPrintable(failure));
        QVERIFY2(sweep.failures().isEmpty(),
                 qPrintable(QStringLiteral("%1 failures (each told above), the first: %2")
                                .arg(sweep.failures().size())
                                .arg(sweep.failures().value(0))));
    }
};

VANTOR_TEST(TestReadingSweep)
#include "test_reading_sweep.moc"
