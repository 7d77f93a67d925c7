// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/menu.h"
#include "data/default_database.h"
#include "data/results_layout.h"
#include "data/settings_line.h"
#include "mainwindow/window1.h"
#include "platform/menu_bar.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/text_field.h"
#include "platform/whole_file.h"
#include "support/fake_clock.h"
#include "support/filled_results.h"
#include "support/shell_fixture.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The first start's file, its lines as the row changes them, each ended by end; with
// insertAt, a line "a note" comes in before that line (1-based) of those.
QByteArray fileOf(App &a, qsizetype lineCount, const QByteArray &end = "\n",
                  const QByteArray &team = {}, int insertAt = 0)
{
    QStringList lines = defaultDatabaseLines(a);
    while (lines.size() < lineCount)
        lines << QStringLiteral("extra");
    QByteArray bytes;
    for (qsizetype i = 0; i < lineCount; ++i) {
        if (i + 1 == insertAt)
            bytes += "a note" + end;
        // Line 6 is group A's first home team.
        bytes += i == 5 && !team.isEmpty() ? team : lines.at(i).toUtf8();
        bytes += end;
    }
    return bytes;
}

// A disk that takes every byte and, at each write, notes what the folder of the file holds.
struct WatchedDisk : DiskWrites
{
    QString folder;
    QList<QStringList> seen;
    explicit WatchedDisk(QString watched) : folder(std::move(watched)) { install(this); }
    ~WatchedDisk() override { install(nullptr); }
    qint64 write(QFileDevice &file, const QByteArray &data) override
    {
        seen << QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        return file.write(data);
    }
};

// A disk that takes half of each write and then fails, as a full one does.
struct HalfDisk : DiskWrites
{
    HalfDisk() { install(this); }
    ~HalfDisk() override { install(nullptr); }
    qint64 write(QFileDevice &file, const QByteArray &data) override
    {
        return data.size() > 1 ? file.write(data.left(data.size() / 2)) : -1;
    }
};

QByteArray bytesAt(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool save()
{
    app().DatiModificati = true;
    return Menu().choose(QStringLiteral("SaveDatabase"));
}

// The copies beside the results file.
QStringList copiesIn(const App &a)
{
    return QDir(a.DataFolder)
        .entryList({a.NomeDB + QStringLiteral(".damaged-*")},
                   QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// What the start shows of the results: every text of the groups page (kick-offs, teams,
// scores), the places chosen, the knock-out scores, and the settings from the settings line.
QStringList shownResults(ShellFixture &f)
{
    Window1 &w = f.window();
    QStringList shown;
    for (int i = 0; i < 3 * results::kMatchesPerGroup; ++i)
        shown << w.find<StaticText>(QStringLiteral("Testo"), i)->text();
    for (int i = 0; i < 2 * results::kMatchesPerGroup; ++i)
        shown << w.find<TextField>(QStringLiteral("Risultato"), i)->text();
    for (int p = 0; p < 4; ++p)
        shown << w.find<PopupMenu>(QStringLiteral("MenuClassifica"), p)->text();
    for (const results::KnockOutStage &stage : results::kKnockOutStages) {
        for (int i = 0; i < stage.members(); ++i)
            shown << w.find<TextField>(QLatin1String(stage.scores), i)->text();
    }
    const App &a = f.app();
    shown << QString::number(a.GruppoAttivo) << QString::number(a.TimeZoneSecondsDiff)
          << a.ProxyServer << a.ProxyUserName;
    return shown;
}

// The lines as the program holds them now.
QStringList heldLines(const App &a)
{
    return QStringList(a.Riga.begin() + 1, a.Riga.begin() + App::kFileLines + 1);
}

// Empty when the groups page shows group g's teams, scores and places and the knock-out page
// its scores as lines hold them; else the first that differs.
QString differenceShown(ShellFixture &f, const QStringList &lines, int g)
{
    using namespace results;
    Window1 &w = f.window();
    QList<QPair<QString, QString>> pairs;
    for (int k = 0; k < kMatchesPerGroup; ++k) {
        pairs << qMakePair(w.find<StaticText>(QStringLiteral("Testo"), 3 * k + 1)->text(),
                           lines.at(matchLine(g, k, Home) - 1))
              << qMakePair(w.find<StaticText>(QStringLiteral("Testo"), 3 * k + 2)->text(),
                           lines.at(matchLine(g, k, Away) - 1))
              << qMakePair(w.find<TextField>(QStringLiteral("Risultato"), 2 * k)->text(),
                           lines.at(matchLine(g, k, HomeGoals) - 1))
              << qMakePair(w.find<TextField>(QStringLiteral("Risultato"), 2 * k + 1)->text(),
                           lines.at(matchLine(g, k, AwayGoals) - 1));
    }
    for (int p = 0; p < 4; ++p)
        pairs << qMakePair(w.find<PopupMenu>(QStringLiteral("MenuClassifica"), p)->text(),
                           lines.at(placeLine(g, p) - 1));
    for (const KnockOutStage &stage : kKnockOutStages) {
        for (int i = 0; i < stage.members(); ++i)
            pairs << qMakePair(w.find<TextField>(QLatin1String(stage.scores), i)->text(),
                               lines.at(stage.firstScoreLine + i - 1));
    }
    for (const auto &[shown, held] : pairs) {
        if (shown != held)
            return QStringLiteral("“%1” is shown where the file has “%2”").arg(shown, held);
    }
    return {};
}

// The lines from line on lost, as a file cut short.
LineEdits cutShort(int line)
{
    LineEdits edits;
    for (int l = line; l <= App::kFileLines; ++l)
        edits << lost(l);
    return edits;
}

// Lines first to last moved to stand above line to (counted in the file before the move).
LineEdits movedLines(int first, int last, int to)
{
    LineEdits edits;
    for (int l = first; l <= last; ++l)
        edits << lost(l);
    for (int l = last; l >= first; --l)
        edits << LineEdit{LineEdit::Added, to, QStringLiteral("filled-%1").arg(l)};
    return edits;
}

// Lines first to last pasted again above line to (counted in the file before the paste).
LineEdits pastedLines(int first, int last, int to)
{
    LineEdits edits;
    for (int l = last; l >= first; --l)
        edits << LineEdit{LineEdit::Added, to, QStringLiteral("filled-%1").arg(l)};
    return edits;
}

// Whether the message names the results file by its full path once, and its copy, which lies
// beside it, by its name alone.
bool namesCopyOnce(const QString &message, const QString &path, const QString &copy)
{
    return message.count(QDir::toNativeSeparators(path)) == 1 &&
           message.contains(QStringLiteral("“%1”").arg(QFileInfo(copy).fileName())) &&
           !message.contains(QDir::toNativeSeparators(copy));
}

} // namespace

// A results file that is short, holds NUL bytes or is not UTF-8 is read as it is, told about
// once, and kept beside the new one before the first save replaces it.
class TestDamagedFile : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void damagedFileIsToldAndKept_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QByteArray>("team");
        QTest::addColumn<int>("insertAt");
        QTest::addColumn<QString>("said");
        QTest::newRow("10 lines") << "EN" << 10 << QByteArray() << 0
                                  << "it has 10 lines instead of 165";
        QTest::newRow("10 lines, Italian")
            << "IT" << 10 << QByteArray() << 0 << "ha 10 righe invece di 165";
        QTest::newRow("empty") << "EN" << 0 << QByteArray() << 0 << "it has 0 lines instead of 165";
        QTest::newRow("164 lines") << "EN" << 164 << QByteArray() << 0 << "it has 164 lines";
        QTest::newRow("170 lines")
            << "EN" << 170 << QByteArray() << 0 << "it has 170 lines instead of 165";
        QTest::newRow("NUL bytes")
            << "EN" << 165 << QByteArray("Switz\0rland", 11) << 0 << "it holds NUL bytes";
        QTest::newRow("Latin-1, not UTF-8")
            << "EN" << 165 << QByteArray("Portugal \xe9t\xe9") << 0 << "it is not valid UTF-8 text";
        QTest::newRow("not UTF-8, Italian")
            << "IT" << 165 << QByteArray("\xff\xfe") << 0 << "non è testo UTF-8 valido";
        // A note on line 1 shifts every line; with the last one gone it still has 165.
        QTest::newRow("a line before line 1")
            << "EN" << 165 << QByteArray() << 1
            << "its line 1 is not part of a results file and was left out";
        QTest::newRow("a line before line 1, 165 in all")
            << "EN" << 164 << QByteArray() << 1
            << "its line 1 is not part of a results file and was left out";
        QTest::newRow("a line before line 1, Italian")
            << "IT" << 164 << QByteArray() << 1
            << "la sua riga 1 non fa parte di un file dei risultati ed è stata tralasciata";
        QTest::newRow("a line among group A's")
            << "EN" << 164 << QByteArray() << 20
            << "its line 20 is not part of a results file and was left out";
        QTest::newRow("a line among the places")
            << "EN" << 164 << QByteArray() << 131
            << "its line 131 is not part of a results file and was left out";
        QTest::newRow("a line among the knock-out scores")
            << "EN" << 164 << QByteArray() << 152
            << "its line 152 is not part of a results file and was left out";
        QTest::newRow("a line among the final's, Italian")
            << "IT" << 164 << QByteArray() << 160
            << "la sua riga 160 non fa parte di un file dei risultati ed è stata tralasciata";
        QTest::newRow("1 line") << "EN" << 1 << QByteArray() << 0 << "it has 1 line instead of 165";
        QTest::newRow("1 line, Italian")
            << "IT" << 1 << QByteArray() << 0 << "ha 1 riga invece di 165";
    }
    void damagedFileIsToldAndKept()
    {
        QFETCH(QString, language);
        QFETCH(int, lineCount);
        QFETCH(QByteArray, team);
        QFETCH(int, insertAt);
        QFETCH(QString, said);
        FakeClock clock(QDateTime(QDate(2008, 6, 29), QTime(20, 45, 7)));
        QTemporaryDir folder;
        QString copyName;
        {
            ShellFixture f(language);
            f.app().DataFolder = folder.path();
            const QByteArray damaged = fileOf(f.app(), lineCount, "\n", team, insertAt);
            f.temp.writeFile(damaged);
            const QString copy = f.temp.path() + QStringLiteral(".damaged-20080629-204507");
            copyName = QFileInfo(copy).fileName();

            QVERIFY(f.start());
            QCOMPARE(f.messages.shown.size(), 1);
            const QString message = f.messages.shown.first();
            QVERIFY2(message.contains(said), qPrintable(message));
            QVERIFY2(message.contains(QDir::toNativeSeparators(f.temp.path())),
                     qPrintable(message));
            QVERIFY2(namesCopyOnce(message, f.temp.path(), copy), qPrintable(message));
            // Read as it stands: nothing is written at start-up.
            QCOMPARE(f.temp.fileBytes(), damaged);

            QVERIFY(save());
            QCOMPARE(bytesAt(copy), damaged);
            QCOMPARE(f.fileLines().size(), 165);
            // Once kept, the copy stays as it is: a later save makes no other.
            QVERIFY(save());
            QCOMPARE(copiesIn(f.app()), QStringList{copyName});
            QCOMPARE(f.messages.shown.size(), 1);
        }

        // The damage was told and kept aside once: the next start, a minute later, finds the
        // file whole, and its save makes no second copy.
        clock.time = clock.time.addSecs(60);
        ShellFixture again(language);
        again.app().DataFolder = folder.path();
        QVERIFY(again.start());
        QVERIFY2(again.messages.shown.isEmpty(), qPrintable(again.messages.shown.join(u'\n')));
        QVERIFY(save());
        QCOMPARE(copiesIn(again.app()), QStringList{copyName});
    }

    // A file whose sections stand shifted, by lines added or lost at its top or between its
    // sections, is read by its labels: its start shows what the file as written shows, its save
    // writes the file as written, and the next start is quiet.
    void shiftedFileShowsAsWritten_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<LineEdits>("edits");
        QTest::addColumn<QString>("said");
        QTest::newRow("a line added at the top")
            << "EN" << LineEdits{added(1)}
            << "it has 166 lines instead of 165; its line 1 is not part of a results file and was "
               "left out.";
        QTest::newRow("a line added at the top, Italian")
            << "IT" << LineEdits{added(1)}
            << "ha 166 righe invece di 165; la sua riga 1 non fa parte di un file dei risultati ed "
               "è stata tralasciata.";
        QTest::newRow("two lines added at the top")
            << "EN" << LineEdits{added(1), added(1, QStringLiteral("another"))}
            << "its lines 1 and 2 are not part of a results file and were left out";
        QTest::newRow("a line lost at the top")
            << "EN" << LineEdits{lost(1)} << "its heading, line 1, is missing";
        QTest::newRow("a line lost at the top, Italian")
            << "IT" << LineEdits{lost(1)} << "manca la sua intestazione, la riga 1";
        QTest::newRow("a line added between sections")
            << "EN" << LineEdits{added(35)}
            << "its line 35 is not part of a results file and was left out";
        QTest::newRow("a line added between sections, Italian")
            << "IT" << LineEdits{added(128)}
            << "la sua riga 128 non fa parte di un file dei risultati ed è stata tralasciata";
        // The edits a hand makes most: a label repeated, a blank line between two sections, a
        // note between the final's two scores. Nothing of the sections around them is lost.
        QTest::newRow("a label repeated") << "EN" << LineEdits{added(36, QStringLiteral("GroupB:"))}
                                          << "its line 36 repeats the line above and was left out";
        QTest::newRow("a blank line above a group's label, Italian")
            << "IT" << LineEdits{added(66, QString())}
            << "ha 166 righe invece di 165; la sua riga vuota 66 è stata tralasciata.";
        QTest::newRow("a note between the final's scores")
            << "EN" << LineEdits{added(165)}
            << "its line 165 is not part of a results file and was left out";
        // Fixed lines changed where they stand: the save writes them back, so the next start
        // is quiet and keeps no second copy.
        QTest::newRow("line 1 overwritten by a note")
            << "EN" << LineEdits{changed(1, QStringLiteral("my note"))}
            << "its heading, line 1, is missing; its line 1 is not part of a results file and was "
               "left out.";
        QTest::newRow("a label changed where it stands")
            << "EN" << LineEdits{changed(128, QStringLiteral("STANDINGS"))}
            << "its line “CLASSIFICATION” above the standings is missing; its line 128 is not part "
               "of a results file and was left out.";
        // The line where the changed label stands in the file.
        QTest::newRow("a label changed in a shifted file")
            << "EN" << LineEdits{added(1), changed(128, QStringLiteral("STANDINGS"))}
            << "it has 166 lines instead of 165; its line “CLASSIFICATION” above the standings is "
               "missing; its lines 1 and 129 are not part of a results file and were left out.";
        QTest::newRow("a label changed in a shifted file, Italian")
            << "IT" << LineEdits{added(1), changed(128, QStringLiteral("CLASSIFICA"))}
            << "ha 166 righe invece di 165; manca la sua riga “CLASSIFICHE” sopra le classifiche; "
               "le sue righe 1 e 129 non fanno parte di un file dei risultati e sono state "
               "tralasciate.";
        QTest::newRow("a label repeated, Italian")
            << "IT" << LineEdits{added(35, QStringLiteral("GruppoB:"))}
            << "ha 166 righe invece di 165; la sua riga 36 ripete quella sopra ed è stata "
               "tralasciata.";
        QTest::newRow("a team among the scores, Italian")
            << "IT" << LineEdits{added(9, QStringLiteral("Spagna"))}
            << "ha 166 righe invece di 165; la sua riga 9 contiene il nome di una squadra dove "
               "andrebbe un risultato ed è stata tralasciata.";
        QTest::newRow("a kick-off lost")
            << "EN" << LineEdits{lost(41)}
            << "it has 164 lines instead of 165; the kick-off line of group B's match 2 (Germany – "
               "Poland) is missing.";
        QTest::newRow("a kick-off changed, Italian")
            << "IT" << LineEdits{changed(41, QStringLiteral("x"))}
            << "manca la riga dell’orario della partita 2 del gruppo B (Germania – Polonia); la "
               "sua "
               "riga 41 non fa parte di un file dei risultati ed è stata tralasciata.";
        QTest::newRow("a label lost") << "EN" << LineEdits{lost(66)}
                                      << "its line “GroupC:” above group C's matches is missing";
        QTest::newRow("lines added and a label lost")
            << "EN" << LineEdits{added(1), added(3), lost(128)}
            << "it has 166 lines instead of 165; its line “CLASSIFICATION” above the standings is "
               "missing; its lines 1 and 4 are not part of a results file and were left out.";
    }
    void shiftedFileShowsAsWritten()
    {
        QFETCH(QString, language);
        QFETCH(LineEdits, edits);
        QFETCH(QString, said);
        FakeClock clock(QDateTime(QDate(2008, 6, 29), QTime(20, 45, 7)));
        QStringList filled;
        QStringList asWritten;
        QImage pageAsWritten;
        {
            ShellFixture f(language);
            filled = filledResultsLines(f.app());
            f.temp.writeFile(fileOfLines(filled));
            QVERIFY(f.start());
            QVERIFY(f.messages.shown.isEmpty());
            // Group C, the active one, with its scores and places as the file has them.
            const QString difference = differenceShown(f, filled, 3);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            asWritten = shownResults(f);
            pageAsWritten = f.window().content()->grab().toImage();
        }
        QTemporaryDir folder;
        const QString copyName = QStringLiteral("%1.damaged-20080629-204507");
        {
            ShellFixture f(language);
            f.app().DataFolder = folder.path();
            const QByteArray shifted = fileOfLines(editedLines(filled, edits));
            f.temp.writeFile(shifted);
            QVERIFY(f.start());
            QCOMPARE(f.messages.shown.size(), 1);
            const QString message = f.messages.shown.first();
            QVERIFY2(message.contains(said), qPrintable(message));
            const QString copy = copyName.arg(f.temp.path());
            QVERIFY2(namesCopyOnce(message, f.temp.path(), copy), qPrintable(message));
            QCOMPARE(shownResults(f), asWritten);
            QCOMPARE(f.window().content()->grab().toImage(), pageAsWritten);
            QCOMPARE(heldLines(f.app()), filled);

            QVERIFY(save());
            QCOMPARE(f.fileLines(), filled);
            QCOMPARE(bytesAt(copy), shifted);
        }
        clock.time = clock.time.addSecs(60);
        ShellFixture again(language);
        again.app().DataFolder = folder.path();
        QVERIFY(again.start());
        QVERIFY2(again.messages.shown.isEmpty(), qPrintable(again.messages.shown.join(u'\n')));
        QCOMPARE(shownResults(again), asWritten);
        QCOMPARE(copiesIn(again.app()).size(), 1);
    }

    // Lines lost or added where either of two lines may be the one: the values left in doubt
    // are the schedule's (teams, kick-offs, no scores, no places), the message names them, and
    // so is what the next start shows, quietly: no value in another's place.
    void valuesInDoubtAreNamed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<LineEdits>("edits");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QList<int>>("fromSchedule");
        // Group C is the active one. Between the goals of its third match, a score: either
        // goal may be it.
        QTest::newRow("a score added in group C's matches")
            << "EN" << LineEdits{added(81, QStringLiteral("9"))}
            << "it has 166 lines instead of 165. What could be read of it is shown. These could "
               "not be read for certain and are taken from the program's own schedule, which has "
               "no scores: the score of group C's match 3 (Italy – Romania)."
            << QList<int>{80, 81};
        QTest::newRow("a goal lost in group C's matches, Italian")
            << "IT" << LineEdits{lost(71)}
            << "ha 164 righe invece di 165. Viene mostrato ciò che se ne è potuto leggere. Questi "
               "dati non si sono potuti leggere con certezza e sono presi dal calendario del "
               "programma, che non ha risultati: il risultato della partita 1 del gruppo C "
               "(Romania – Francia)."
            << QList<int>{70, 71};
        QTest::newRow("a score lost among the quarter-finals")
            << "EN" << LineEdits{lost(152)}
            << "it has 164 lines instead of 165. What could be read of it is shown. These could "
               "not be read for certain and are taken from the program's own schedule, which has "
               "no scores: the quarter-finals' scores."
            << QList<int>{150, 151, 152, 153, 154, 155, 156, 157};
        QTest::newRow("the final's last score lost")
            << "EN" << LineEdits{lost(165)}
            << "it has 164 lines instead of 165; its last line, 165, is missing. What could be "
               "read of it is shown. These could not be read for certain and are taken from the "
               "program's own schedule, which has no scores: the first team's goals of the final; "
               "so are its missing lines."
            << QList<int>{164, 165};
        QTest::newRow("a number between the final's scores, Italian")
            << "IT" << LineEdits{added(165, QStringLiteral("7"))} << "il risultato della finale."
            << QList<int>{164, 165};
        // A team of the group more among its places: any of them may be the one added.
        QTest::newRow("a team more among group C's places")
            << "EN" << LineEdits{added(142, QStringLiteral("Netherlands"))}
            << "it has 166 lines instead of 165. What could be read of it is shown. These could "
               "not be read for certain and are taken from the program's own schedule, which has "
               "no group places fixed: group C's places."
            << QList<int>{140, 141, 142, 143};
        QTest::newRow("a label lost, a line added below it, a line above changed, Italian")
            << "IT"
            << LineEdits{lost(97), added(100, QStringLiteral("9")),
                         changed(70, QStringLiteral("x"))}
            << "manca la sua riga “GruppoD:” sopra le partite del gruppo D; la sua riga 70 non è "
               "un risultato, come richiede il suo posto. Viene mostrato ciò che se ne è potuto "
               "leggere. Questi dati non si sono potuti leggere con certezza e sono presi dal "
               "calendario del programma, che non ha risultati: il risultato della partita 1 del "
               "gruppo C (Romania – Francia) e il risultato della partita 1 del gruppo D (Spagna – "
               "Russia)."
            << QList<int>{70, 71, 101, 102};
        // Just what was replaced is named: one place, one goal.
        QTest::newRow("a place out of its form")
            << "EN" << LineEdits{changed(130, QStringLiteral("my note"))}
            << "its line 130 is not the name of a team of group A, as its place needs. What could "
               "be read of it is shown. These could not be read for certain and are taken from the "
               "program's own schedule, which has no group places fixed: group A's place 1."
            << QList<int>{130};
        QTest::newRow("a goal out of its form")
            << "EN" << LineEdits{changed(70, QStringLiteral("x"))}
            << "its line 70 is not a score, as its place needs. What could be read of it is shown. "
               "These could not be read for certain and are taken from the program's own schedule, "
               "which has no scores: the home team's goals of group C's match 1 (Romania – France)."
            << QList<int>{70};
        QTest::newRow("group A's matches pasted twice")
            << "EN" << pastedLines(5, 34, 35)
            << "it has 195 lines instead of 165; its lines 5 to 34 repeat group A's match 1 "
               "(Switzerland – Czech Republic) to group A's match 6 (Turkey – Czech Republic), "
               "which it also holds in its place."
            << QList<int>();
        QTest::newRow("group B's first match pasted below group C's, Italian")
            << "IT" << pastedLines(36, 40, 72)
            << "ha 170 righe invece di 165; le sue righe da 72 a 76 ripetono la partita 1 del "
               "gruppo B (Austria – Croazia), che contiene anche al suo posto. Viene mostrato ciò "
               "che se ne è potuto leggere. Questi dati non si sono potuti leggere con certezza e "
               "sono presi dal calendario del programma, che non ha risultati: il risultato della "
               "partita 1 del gruppo C (Romania – Francia)."
            << QList<int>{70, 71};
        QTest::newRow("a label pasted among group A's matches, Italian")
            << "IT" << LineEdits{added(12, QStringLiteral("Risultati Semifinali:"))}
            << "ha 166 righe invece di 165; la sua riga 12, un’etichetta, è fuori posto ed è stata "
               "tralasciata. Viene mostrato ciò che se ne è potuto leggere. Questi dati non si "
               "sono potuti leggere con certezza e sono presi dal calendario del programma, che "
               "non ha risultati: il risultato della partita 2 del gruppo A (Portogallo – "
               "Turchia)."
            << QList<int>{13, 14};
        // Each goal is named for what it is, in both languages.
        QTest::newRow("an away goal out of its form, Italian")
            << "IT" << LineEdits{changed(71, QStringLiteral("x"))}
            << "la sua riga 71 non è un risultato, come richiede il suo posto. Viene mostrato ciò "
               "che se ne è potuto leggere. Questi dati non si sono potuti leggere con certezza e "
               "sono presi dal calendario del programma, che non ha risultati: i gol della squadra "
               "ospite della partita 1 del gruppo C (Romania – Francia)."
            << QList<int>{71};
        QTest::newRow("a knock-out goal out of its form")
            << "EN" << LineEdits{changed(153, QStringLiteral("x"))}
            << "its line 153 is not a score, as its place needs. What could be read of it is "
               "shown. These could not be read for certain and are taken from the program's own "
               "schedule, which has no scores: the second team's goals of quarter-final 2."
            << QList<int>{153};
        QTest::newRow("a semi-final's first goal out of its form, Italian")
            << "IT" << LineEdits{changed(159, QStringLiteral("x"))}
            << "i gol della prima squadra della semifinale 1." << QList<int>{159};
        // A group's later places are named when its first was read.
        QTest::newRow("a group's last three places out of their form")
            << "EN"
            << LineEdits{changed(131, QStringLiteral("x")), changed(132, QStringLiteral("y")),
                         changed(133, QStringLiteral("z"))}
            << "group A's places 2, 3 and 4." << QList<int>{131, 132, 133};
        // The settings line replaced by a note is named as the settings line.
        QTest::newRow("a note in place of the settings line")
            << "EN" << LineEdits{changed(3, QStringLiteral("my note"))}
            << "its line 3 is not part of a results file and was left out. What could be read of "
               "it is shown. These could not be read for certain and are taken from the program's "
               "own schedule: the settings line (so the active group is A again, with no time-zone "
               "difference, no proxy and no proxy user)."
            << QList<int>{3};
        // The missing lines are named once, not again among those in doubt.
        QTest::newRow("cut short inside the quarter-finals")
            << "EN" << cutShort(151)
            << "it has 150 lines instead of 165; its last lines, 151 to 165, are missing. What "
               "could be read of it is shown. These could not be read for certain and are taken "
               "from the program's own schedule, which has no scores: the first team's goals of "
               "quarter-final 1; so are its missing lines."
            << QList<int>{150, 151, 152, 153, 154, 155, 156, 157, 159, 160, 161, 162, 164, 165};
        // A block of group A's lines moved below the next group's first match is told, and no
        // value of one match is shown in the other's place.
        QTest::newRow("a match moved below the next group's first match, Italian")
            << "IT" << movedLines(30, 34, 41)
            << "le sue righe da 36 a 40 (la partita 6 del gruppo A (Turchia – Repubblica Ceca)) "
               "sono fuori posto. Viene mostrato ciò che se ne è potuto leggere. Questi dati non "
               "si sono potuti leggere con certezza e sono presi dal calendario del programma, che "
               "non ha risultati: il risultato della partita 5 del gruppo A (Svizzera – "
               "Portogallo), il risultato della partita 6 del gruppo A (Turchia – Repubblica Ceca) "
               "e il risultato della partita 1 del gruppo B (Austria – Croazia)."
            << QList<int>{28, 29, 33, 34, 39, 40};
        // A label moved is told where it stands, and not again as a line with no place.
        QTest::newRow("a label moved below the first match of its group")
            << "EN" << movedLines(35, 35, 41)
            << "its line 40, a label, stands out of its place and was left out. What could be read "
               "of it is shown. These could not be read for certain and are taken from the "
               "program's own schedule, which has no scores: the score of group B's match 1 "
               "(Austria – Croatia)."
            << QList<int>{39, 40};
        // Exactly three labels changed are each named.
        QTest::newRow("three labels changed")
            << "EN"
            << LineEdits{changed(35, QStringLiteral("a")), changed(66, QStringLiteral("b")),
                         changed(97, QStringLiteral("c"))}
            << "its line “GroupB:” above group B's matches is missing; its line “GroupC:” above "
               "group C's matches is missing; its line “GroupD:” above group D's matches is "
               "missing; its lines 35, 66 and 97 are not part of a results file and were left out."
            << QList<int>();
        // Both of a group's labels lost and its text once elsewhere: told at that one line.
        QTest::newRow("both of a group's labels lost, one copy elsewhere")
            << "EN" << LineEdits{lost(35), lost(134), added(60, QStringLiteral("GroupB:"))}
            << "it has 164 lines instead of 165; its line “GroupB:” above group B's places is "
               "missing; its line 59, a label, stands out of its place and was left out; its line "
               "60 holds a score between two sections and was left out. What could be read of it "
               "is shown. These could not be read for certain and are taken from the program's own "
               "schedule, which has no scores and no group places fixed: the score of group B's "
               "match 5 (Poland – Croatia), group A's places and group B's places."
            << QList<int>{59, 60, 130, 131, 132, 133, 135, 136, 137, 138};
        // The settings go back to a first start's, and the message says what that means.
        QTest::newRow("the settings line lost")
            << "EN" << LineEdits{lost(3)}
            << "it has 164 lines instead of 165. What could be read of it is shown. These could "
               "not be read for certain and are taken from the program's own schedule: the "
               "settings line (so the active group is A again, with no time-zone difference, no "
               "proxy and no proxy user)."
            << QList<int>{3};
        QTest::newRow("the settings line lost, Italian")
            << "IT" << LineEdits{lost(3)}
            << "ha 164 righe invece di 165. Viene mostrato ciò che se ne è potuto leggere. Questi "
               "dati non si sono potuti leggere con certezza e sono presi dal calendario del "
               "programma: la riga delle impostazioni (quindi il gruppo attivo torna a essere il "
               "gruppo A, senza differenza di fuso orario, né proxy, né utente del proxy)."
            << QList<int>{3};
        // Edits that leave values in doubt: the schedule's stand in, and are named. With no
        // label, the settings, the places and the knock-out scores have no heading.
        LineEdits noLabels;
        for (const int line : results::kHeadingLines)
            noLabels << changed(line, QStringLiteral("my note"));
        QTest::newRow("a blank line above the semi-finals' label")
            << "EN" << LineEdits{added(158, QString())}
            << "it has 166 lines instead of 165. What could be read of it is shown. These could "
               "not be read for certain and are taken from the program's own schedule, which has "
               "no scores: the second team's goals of quarter-final 1, the score of quarter-final "
               "2, the score of quarter-final 3 and the score of quarter-final 4."
            << QList<int>{151, 152, 153, 154, 155, 156, 157};
        QTest::newRow("a kick-off and a team swapped")
            << "EN"
            << LineEdits{lost(41), added(43, QStringLiteral("Sunday 8 June 2008 - Time 20,45 - "
                                                            "Klagenfurt"))}
            << "its line 41 holds a team's name where a score goes and was left out. What could be "
               "read of it is shown. These could not be read for certain and are taken from the "
               "program's own schedule, which has no scores: the score of group B's match 2 "
               "(Germany – Poland)."
            << QList<int>{44, 45};
        QTest::newRow("no label at all")
            << "EN" << noLabels
            << "its line “Active group:” above the settings line is missing; its line “GroupA:” "
               "above group A's matches is missing; its line “GroupB:” above group B's matches is "
               "missing; its line “GroupC:” above group C's matches is missing; its line “GroupD:” "
               "above group D's matches is missing; its line “CLASSIFICATION” above the standings "
               "is missing; its line “GroupA:” above group A's places is missing; its line "
               "“GroupB:” above group B's places is missing; its line “GroupC:” above group C's "
               "places is missing; its line “GroupD:” above group D's places is missing; its line "
               "“Quarter Finals Results:” above the quarter-finals' scores is missing; its line "
               "“Semifinals Results:” above the semi-finals' scores is missing; its line “Finals "
               "Results:” above the final's score is missing; its lines 2, 4, 35, 66, 97, 128, "
               "129, 134 and 5 more are not part"
            << QList<int>{3,   126, 127, 130, 131, 132, 133, 135, 136, 137, 138,
                          140, 141, 142, 143, 145, 146, 147, 148, 150, 151, 152,
                          153, 154, 155, 156, 157, 159, 160, 161, 162, 164, 165};
        QTest::newRow("a label lost, a line added below it")
            << "EN" << LineEdits{lost(97), added(100, QStringLiteral("9"))}
            << "its line “GroupD:” above group D's matches is missing. What could be read of it is "
               "shown. These could not be read for certain and are taken from the program's own "
               "schedule, which has no scores: the score of group D's match 1 (Spain – Russia)."
            << QList<int>{101, 102};
    }
    void valuesInDoubtAreNamed()
    {
        QFETCH(QString, language);
        QFETCH(LineEdits, edits);
        QFETCH(QString, said);
        QFETCH(QList<int>, fromSchedule);
        FakeClock clock(QDateTime(QDate(2008, 6, 29), QTime(20, 45, 7)));
        QTemporaryDir folder;
        QStringList expected;
        int group = 0;
        {
            ShellFixture f(language);
            f.app().DataFolder = folder.path();
            const QStringList filled = filledResultsLines(f.app());
            const QStringList schedule = defaultDatabaseLines(f.app());
            for (LineEdit &edit : edits) {
                if (edit.text.startsWith(QLatin1String("filled-")))
                    edit.text = filled.at(edit.text.mid(7).toInt() - 1);
            }
            expected = filled;
            for (const int line : fromSchedule) {
                QVERIFY(filled.at(line - 1) != schedule.at(line - 1));
                expected[line - 1] = schedule.at(line - 1);
            }
            group = parseSettingsLine(expected.at(results::kSettingsLine - 1)).group;
            const QByteArray damaged = fileOfLines(editedLines(filled, edits));
            f.temp.writeFile(damaged);
            QVERIFY(f.start());
            QCOMPARE(f.messages.shown.size(), 1);
            const QString message = f.messages.shown.first();
            QVERIFY2(message.contains(said), qPrintable(message));
            const QString copy = f.temp.path() + QStringLiteral(".damaged-20080629-204507");
            QVERIFY2(namesCopyOnce(message, f.temp.path(), copy), qPrintable(message));
            QCOMPARE(heldLines(f.app()), expected);
            const QString difference = differenceShown(f, expected, group);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));

            QVERIFY(save());
            // The save rebuilds the settings line from the settings it reads.
            expected[results::kSettingsLine - 1] = f.fileLines().at(results::kSettingsLine - 1);
            QCOMPARE(f.fileLines(), expected);
            QCOMPARE(bytesAt(copy), damaged);
        }
        clock.time = clock.time.addSecs(60);
        ShellFixture again(language);
        again.app().DataFolder = folder.path();
        QVERIFY(again.start());
        QVERIFY2(again.messages.shown.isEmpty(), qPrintable(again.messages.shown.join(u'\n')));
        QCOMPARE(heldLines(again.app()), expected);
        const QString difference = differenceShown(again, expected, group);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A NUL in the settings line reaches no setting: the save writes the line without it, so
    // the damage is not made again at every save and told again at every start.
    void nulInTheSettingsLineIsToldOnce()
    {
        FakeClock clock(QDateTime(QDate(2008, 6, 29), QTime(20, 45, 7)));
        QTemporaryDir folder;
        {
            ShellFixture f;
            f.app().DataFolder = folder.path();
            QList<QByteArray> lines = fileOf(f.app(), 165).split('\n');
            lines[2] = QByteArray("1<->0<->pro\0xy.lan<->an\0na<->", 30);
            f.temp.writeFile(lines.join('\n'));
            QVERIFY(f.start());
            QCOMPARE(f.messages.shown.size(), 1);
            QVERIFY2(f.messages.shown.first().contains(QStringLiteral("it holds NUL bytes")),
                     qPrintable(f.messages.shown.first()));
            QCOMPARE(f.app().ProxyServer, QStringLiteral("proxy.lan"));
            QCOMPARE(f.app().ProxyUserName, QStringLiteral("anna"));
            QVERIFY(save());
            QVERIFY(save());
            QVERIFY(!f.temp.fileBytes().contains('\0'));
            QVERIFY(f.temp.fileBytes().contains("\n1<->0<->proxy.lan<->anna<->\n"));
            QCOMPARE(copiesIn(f.app()).size(), 1);
        }
        clock.time = clock.time.addSecs(60);
        ShellFixture again;
        again.app().DataFolder = folder.path();
        QVERIFY(again.start());
        QVERIFY2(again.messages.shown.isEmpty(), qPrintable(again.messages.shown.join(u'\n')));
        QVERIFY(save());
        QCOMPARE(copiesIn(again.app()).size(), 1);
    }

    // A short file's missing lines are a first start's: team names, kick-offs and venues, no
    // scores. The notice says so, what the file held shows, and its bytes are kept at the save.
    void missingLinesComeFromTheSchedule_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("said");
        QTest::newRow("10 lines")
            << "EN" << 10
            << "it has 10 lines instead of 165; its last lines, 11 to 165, are missing. What could "
               "be read of it is shown. Its missing lines are taken from the program's own "
               "schedule, which has no scores and no group places fixed.";
        QTest::newRow("10 lines, Italian")
            << "IT" << 10
            << "ha 10 righe invece di 165; mancano le sue ultime righe, da 11 a 165. Viene "
               "mostrato ciò che se ne è potuto leggere. Le sue righe mancanti sono prese dal "
               "calendario del programma, che non ha né risultati né posizioni in classifica.";
        QTest::newRow("164 lines")
            << "EN" << 164
            << "it has 164 lines instead of 165; its last line, 165, is missing. What could be "
               "read of it is shown. These could not be read for certain and are taken from the "
               "program's own schedule, which has no scores: the first team's goals of the final; "
               "so are its missing lines.";
        QTest::newRow("164 lines, Italian")
            << "IT" << 164
            << "ha 164 righe invece di 165; manca la sua ultima riga, la 165. Viene mostrato ciò "
               "che se ne è potuto leggere. Questi dati non si sono potuti leggere con certezza e "
               "sono presi dal calendario del programma, che non ha risultati: i gol della prima "
               "squadra della finale; così le sue righe mancanti.";
        QTest::newRow("2 lines, no settings line")
            << "EN" << 2
            << "it has 2 lines instead of 165; its last lines, 3 to 165, are missing. What could "
               "be read of it is shown. Its missing lines are taken from the program's own "
               "schedule, which has no scores and no group places fixed.";
    }
    void missingLinesComeFromTheSchedule()
    {
        QFETCH(QString, language);
        QFETCH(int, lineCount);
        QFETCH(QString, said);
        FakeClock clock(QDateTime(QDate(2008, 6, 29), QTime(20, 45, 7)));
        ShellFixture f(language);
        const QStringList first = defaultDatabaseLines(f.app());
        QStringList lines = first.mid(0, lineCount);
        // Group A's first home score, line 8, was played.
        QList<QPair<int, QString>> played{{8, QStringLiteral("3")}};
        for (const auto &[line, score] : played) {
            if (lineCount >= line)
                lines[line - 1] = score;
        }
        const QByteArray damaged = lines.join(u'\n').toUtf8() + '\n';
        f.temp.writeFile(damaged);

        QVERIFY(f.start());
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY2(f.messages.shown.first().contains(said), qPrintable(f.messages.shown.first()));
        Window1 &w = f.window();
        // Group A's third match, lines 15 to 19, as the groups page shows it.
        const bool english = language == QLatin1String("EN");
        QCOMPARE(w.find<StaticText>(QStringLiteral("Testo"), 7)->text(),
                 english ? QStringLiteral("Czech Republic") : QStringLiteral("Repubblica Ceca"));
        QCOMPARE(w.find<StaticText>(QStringLiteral("Testo"), 8)->text(),
                 english ? QStringLiteral("Portugal") : QStringLiteral("Portogallo"));
        QVERIFY2(w.find<StaticText>(QStringLiteral("Testo"), 6)
                     ->text()
                     .contains(english ? QStringLiteral("Geneva") : QStringLiteral("Ginevra")),
                 qPrintable(w.find<StaticText>(QStringLiteral("Testo"), 6)->text()));
        QCOMPARE(w.find<TextField>(QStringLiteral("Risultato"), 0)->text(),
                 lineCount >= 8 ? QStringLiteral("3") : QString());
        QCOMPARE(w.find<TextField>(QStringLiteral("Risultato"), 4)->text(), QString());
        QCOMPARE(f.app().GruppoAttivo, 1);

        QVERIFY(save());
        QCOMPARE(bytesAt(f.temp.path() + QStringLiteral(".damaged-20080629-204507")), damaged);
        QStringList expected = first;
        for (const auto &[line, score] : played) {
            if (lineCount >= line)
                expected[line - 1] = score;
        }
        const QStringList saved = f.fileLines();
        QCOMPARE(saved.size(), 165);
        // Every line but the settings line, which the save rebuilds, is the expected one.
        for (int i = 0; i < 165; ++i) {
            if (i != 2)
                QCOMPARE(saved.at(i), expected.at(i));
        }
    }

    // A whole file gets no word and no copy, whatever its line ends, a mark at its start or
    // more lines than needed.
    void wholeFileIsNotTold_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        TempApp t;
        QTest::newRow("as first written") << fileOf(t.app, 165);
        QTest::newRow("CR LF line ends") << fileOf(t.app, 165, "\r\n");
        QTest::newRow("CR line ends") << fileOf(t.app, 165, "\r");
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf") + fileOf(t.app, 165);
        // Line 165, the final's last score, is empty in a first file.
        QTest::newRow("no line end at the end") << fileOf(t.app, 165).chopped(1) + "2";
        QTest::newRow("blank lines after the last") << fileOf(t.app, 165) + "\n\n\r\n";
        QTest::newRow("another address and version in the header")
            << "https://example.org/<->1.2<->vantor2008onlinedb" +
                   fileOf(t.app, 165).mid(fileOf(t.app, 165).indexOf('\n'));
        // The fixed lines show where the lines stand; case and blanks around them do not count.
        const auto withLine = [&](int line, const QByteArray &text) {
            QList<QByteArray> lines = fileOf(t.app, 165).split('\n');
            lines[line - 1] = text;
            return lines.join('\n');
        };
        QTest::newRow("a blank after a section label")
            << withLine(128, QByteArray(defaultDatabaseLines(t.app).at(127).toUtf8() + ' '));
        QTest::newRow("blanks around a group label")
            << withLine(35, "  " + defaultDatabaseLines(t.app).at(34).toUtf8() + "\t");
        QTest::newRow("a label in other letters' case")
            << withLine(163, defaultDatabaseLines(t.app).at(162).toUpper().toUtf8());
        QTest::newRow("a blank after the kind tag")
            << withLine(1, defaultDatabaseLines(t.app).at(0).toUtf8() + ' ');
        QTest::newRow("the kind tag in capitals")
            << withLine(1, "https://example.org/<->1.2<->VANTOR2008ONLINEDB");
    }
    void wholeFileIsNotTold()
    {
        QFETCH(QByteArray, bytes);
        ShellFixture f;
        f.temp.writeFile(bytes);
        QVERIFY(f.start());
        QVERIFY2(f.messages.shown.isEmpty(), qPrintable(f.messages.shown.join(u'\n')));
        QVERIFY(save());
        QVERIFY(copiesIn(f.app()).isEmpty());
    }

    // Earlier copies stay as they are, through the start-up's clean-up and the save; the new
    // one takes the next free second.
    void earlierCopiesStay()
    {
        FakeClock clock(QDateTime(QDate(2008, 6, 29), QTime(20, 45, 7)));
        ShellFixture f;
        QVERIFY(QDir().mkpath(f.app().DataFolder));
        const QString base = f.temp.path() + QStringLiteral(".damaged-");
        QFile earlier(base + QStringLiteral("20080629-204507"));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier copy");
        earlier.close();
        // A link of that name holds it too, even one that leads nowhere.
        QVERIFY(
            QFile::link(base + QStringLiteral("gone"), base + QStringLiteral("20080629-204508")));
        const QByteArray damaged = fileOf(f.app(), 10);
        f.temp.writeFile(damaged);

        QVERIFY(f.start());
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(f.messages.shown.first().contains(QStringLiteral(".damaged-20080629-204509")));
        QVERIFY(save());
        QCOMPARE(bytesAt(base + QStringLiteral("20080629-204507")), QByteArray("an earlier copy"));
        QVERIFY(QFileInfo(base + QStringLiteral("20080629-204508")).isSymLink());
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("gone")));
        QCOMPARE(bytesAt(base + QStringLiteral("20080629-204509")), damaged);
        QCOMPARE(copiesIn(f.app()).size(), 3);
    }

    // A name taken after the start, by a file, a folder or a link: the copy takes the next
    // free one at the save, and the save goes on.
    void copyTakesTheNextFreeNameAtTheSave_data()
    {
        QTest::addColumn<QString>("taker");
        QTest::newRow("file") << "file";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to nothing") << "link";
        QTest::newRow("file made while the copy is written") << "during";
    }
    void copyTakesTheNextFreeNameAtTheSave()
    {
        QFETCH(QString, taker);
        FakeClock clock(QDateTime(QDate(2008, 6, 29), QTime(20, 45, 7)));
        ShellFixture f;
        const QByteArray damaged = fileOf(f.app(), 10);
        f.temp.writeFile(damaged);
        QVERIFY(f.start());
        const QString base = f.temp.path() + QStringLiteral(".damaged-");
        const QString told = base + QStringLiteral("20080629-204507");
        QVERIFY(f.messages.shown.first().contains(
            QStringLiteral("“%1”").arg(QFileInfo(told).fileName())));
        if (taker == QLatin1String("file")) {
            QFile other(told);
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.write("not ours");
        } else if (taker == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(told));
        } else if (taker == QLatin1String("link")) {
            QVERIFY(QFile::link(base + QStringLiteral("gone"), told));
        }

        // The first write is the copy's: another file takes its name meanwhile, after the
        // look, before the naming.
        struct TakingDisk : DiskWrites
        {
            QString name;
            explicit TakingDisk(QString taken) : name(std::move(taken)) { install(this); }
            ~TakingDisk() override { install(nullptr); }
            qint64 write(QFileDevice &file, const QByteArray &data) override
            {
                if (!name.isEmpty()) {
                    QFile other(std::exchange(name, {}));
                    if (other.open(QIODevice::NewOnly))
                        other.write("not ours");
                }
                return file.write(data);
            }
        } disk(taker == QLatin1String("during") ? told : QString());
        QVERIFY(save());
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(!f.app().DatiModificati);
        QCOMPARE(bytesAt(base + QStringLiteral("20080629-204508")), damaged);
        QCOMPARE(f.fileLines().size(), 165);
        if (taker == QLatin1String("file") || taker == QLatin1String("during"))
            QCOMPARE(bytesAt(told), QByteArray("not ours"));
    }

    // While the copy cannot be written whole, no save replaces the file, and nothing is left
    // under the copy's name or beside it; once it can, the save goes on.
    void noSaveWithoutTheCopy()
    {
        FakeClock clock(QDateTime(QDate(2008, 6, 29), QTime(20, 45, 7)));
        ShellFixture f;
        const QByteArray damaged = fileOf(f.app(), 10);
        f.temp.writeFile(damaged);
        QVERIFY(f.start());
        const QString copy = f.temp.path() + QStringLiteral(".damaged-20080629-204507");

        {
            HalfDisk disk;
            QVERIFY(save());
        }
        QCOMPARE(f.messages.shown.size(), 2);
        const QString message = f.messages.shown.last();
        QVERIFY2(message.contains(QStringLiteral("could not be saved")), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(copy)), qPrintable(message));
        QCOMPARE(f.temp.fileBytes(), damaged);
        QVERIFY(f.app().DatiModificati);
        QCOMPARE(QDir(f.app().DataFolder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{f.app().NomeDB});

        QVERIFY(save());
        QCOMPARE(bytesAt(copy), damaged);
        QCOMPARE(f.fileLines().size(), 165);
    }

    // While the copy is written, its name does not exist yet: a kill then leaves no empty or
    // half file under it, only a file with the writer's mark, which the next start removes.
    void copyGetsItsNameOnlyWhole()
    {
        FakeClock clock(QDateTime(QDate(2008, 6, 29), QTime(20, 45, 7)));
        ShellFixture f;
        const QByteArray damaged = fileOf(f.app(), 10);
        f.temp.writeFile(damaged);
        QVERIFY(f.start());
        const QString copyName = f.app().NomeDB + QStringLiteral(".damaged-20080629-204507");
        QList<QStringList> seen;
        {
            WatchedDisk disk(f.app().DataFolder);
            QVERIFY(save());
            seen = disk.seen;
        }
        // The copy is written first, then the results file.
        QCOMPARE(seen.size(), 2);
        const QStringList whileCopying = seen.first();
        QCOMPARE(whileCopying.size(), 2);
        QCOMPARE(whileCopying.first(), f.app().NomeDB);
        QVERIFY2(isWritingLeftover(whileCopying.last(), copyName), qPrintable(whileCopying.last()));
        QVERIFY(!whileCopying.contains(copyName));
        QCOMPARE(bytesAt(QDir(f.app().DataFolder).filePath(copyName)), damaged);
        QCOMPARE(QDir(f.app().DataFolder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{f.app().NomeDB, copyName}));
    }

    // An old version's password moved to the credential store leaves a damaged file with the
    // save that writes the reading, which keeps the damaged file first: the reading is unsaved,
    // so the start does not write it unasked.
    void oldPasswordLeavesADamagedFileWithTheSave()
    {
        FakeClock clock(QDateTime(QDate(2008, 6, 29), QTime(20, 45, 7)));
        ShellFixture f;
        QList<QByteArray> lines = fileOf(f.app(), 10).split('\n');
        lines[2] = "1<->0<->proxy.lan<->anna<->c2VjcmV0";
        const QByteArray damaged = lines.join('\n');
        f.temp.writeFile(damaged);
        QVERIFY(f.start());
        // Once the store has taken the password.
        f.temp.store->settle();
        QCOMPARE(f.temp.fileBytes(), damaged);
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(f.app().DatiModificati);
        QVERIFY(Menu().choose(QStringLiteral("SaveDatabase")));
        QCOMPARE(bytesAt(f.temp.path() + QStringLiteral(".damaged-20080629-204507")), damaged);
        QCOMPARE(f.fileLines().at(2), QStringLiteral("1<->0<->proxy.lan<->anna<->"));
        QCOMPARE(f.messages.shown.size(), 1);
    }
};

VANTOR_TEST(TestDamagedFile)
#include "test_damaged_file.moc"
