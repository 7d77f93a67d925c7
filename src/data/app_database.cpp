// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app.h"
#include "default_database.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "platform/whole_file.h"
#include "results_layout.h"
#include "results_reading.h"
#include "settings_line.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

QString App::inLanguage(const QString &english, const QString &italian) const
{
    return inItalian() ? italian : english;
}

QString App::databasePath() const
{
    return QDir(DataFolder).filePath(NomeDB);
}

// A folder that can be read but not written still serves: the data show, and a save says
// which file could not be written and why.
bool App::prepareDataFolder()
{
    if (DataFolder.isEmpty())
        DataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QFileInfo folder(DataFolder);
    if (DataFolder.isEmpty() || !QDir().mkpath(DataFolder) || !folder.isDir() ||
        !folder.isReadable()) {
        m_lastFileError =
            inLanguage(QStringLiteral("The data folder “%1” cannot be created or used."),
                       QStringLiteral("La cartella dei dati “%1” non può essere creata o usata."))
                .arg(QDir::toNativeSeparators(DataFolder));
        return false;
    }
    return true;
}

namespace {

QString fileErrorText(const App &app, const QString &path, const QString &reason, bool saving)
{
    const QString english = saving ? QStringLiteral("The results could not be saved to “%1”: %2.")
                                   : QStringLiteral("The results file “%1” could not be read: %2.");
    const QString italian = saving ? QStringLiteral("Impossibile salvare i risultati in “%1”: %2.")
                                   : QStringLiteral("Impossibile leggere il file “%1”: %2.");
    return app.inLanguage(english, italian).arg(QDir::toNativeSeparators(path), reason);
}

// A write refused because no file can be made beside path says so, naming the folder: the
// system's "Permission denied" would seem to be about the file.
void nameReadOnlyFolder(const App &app, const QString &path, QString &reason)
{
    if (const QString folder = readOnlyFolderOf(path); !folder.isEmpty())
        reason = app.inLanguage(QStringLiteral("its folder “%1” is read-only"),
                                QStringLiteral("la sua cartella “%1” è di sola lettura"))
                     .arg(QDir::toNativeSeparators(folder));
}

bool writeLines(const App &app, const QString &path, const QStringList &lines, QString &reason)
{
    QByteArray content;
    for (const QString &line : lines) {
        content += line.toUtf8();
        content += '\n';
    }
    // The next start would refuse a larger file, and with it every result in it.
    if (content.size() > App::kLargestFile) {
        reason = app.inLanguage(
                        QStringLiteral("it would take %1 bytes, more than the %2 that the program "
                                       "reads back"),
                        QStringLiteral("occuperebbe %1 byte, più dei %2 che il programma "
                                       "rilegge"))
                     .arg(content.size())
                     .arg(App::kLargestFile);
        return false;
    }
    if (writeWholeFile(path, content, reason))
        return true;
    nameReadOnlyFolder(app, path, reason);
    return false;
}

} // namespace

// A save killed part-way leaves its temporary file beside the results file or beside the
// damaged file's copy: their name, the writer's marker and six letters or digits. Nothing else
// is taken for one, and a link never is.
void App::removeSaveLeftovers()
{
    static const QRegularExpression damagedCopy(
        QRegularExpression::anchoredPattern(QStringLiteral("\\.damaged-\\d{8}-\\d{6}")));
    const QDir folder(DataFolder);
    // Names told apart by hand: a name filter would compile a regular expression at every start.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const qsizetype marker = name.lastIndexOf(QLatin1String(kWritingMarker));
        if (!name.startsWith(NomeDB) || marker < NomeDB.size())
            continue;
        const QString written = name.left(marker);
        const bool ours = isWritingLeftover(name, written) &&
                          (written == NomeDB ||
                           (written.startsWith(NomeDB) &&
                            damagedCopy.match(QStringView(written).mid(NomeDB.size())).hasMatch()));
        const QFileInfo info(folder.filePath(name));
        if (ours && !info.isSymLink() && info.isFile())
            QFile::remove(info.filePath());
    }
}

namespace {

// The name of the damaged file's copy for a moment: the results file's name and the time.
QString damagedCopyPath(const App &a, const QDateTime &stamp)
{
    return QDir(a.DataFolder)
        .filePath(a.NomeDB + QStringLiteral(".damaged-") +
                  stamp.toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

bool nameTaken(const QString &path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

// The first damaged copy's name from stamp on that nothing holds yet, and its moment.
QDateTime firstFreeCopyStamp(const App &a, QDateTime stamp)
{
    // Every name passed over is taken, and the folder holds a finite number of them.
    while (nameTaken(damagedCopyPath(a, stamp)))
        stamp = stamp.addSecs(1);
    return stamp;
}

// Where something was put under a damaged copy's name: the name, or the last one tried and
// why nothing could be put there.
struct CopyPlacement
{
    QString path;
    QString failure; // empty when it was put there
};

// Puts something under the first free name of a damaged copy from stamp on: make(path, reason)
// makes it there, and fails when the name is taken meanwhile, and the next free name is then
// tried. A read-only folder is named as such in the failure.
CopyPlacement atFirstFreeCopyName(const App &a, QDateTime stamp,
                                  const std::function<bool(const QString &, QString &)> &make)
{
    CopyPlacement placement;
    for (;; stamp = stamp.addSecs(1)) {
        stamp = firstFreeCopyStamp(a, stamp);
        placement.path = damagedCopyPath(a, stamp);
        placement.failure.clear();
        if (make(placement.path, placement.failure))
            return placement;
        // Taken between the look and the making: the next name serves.
        if (!nameTaken(placement.path))
            break;
    }
    nameReadOnlyFolder(a, placement.path, placement.failure);
    return placement;
}

// "1 line", "2 lines".
QString linesText(const App &a, qsizetype count)
{
    return count == 1
               ? a.inLanguage(QStringLiteral("1 line"), QStringLiteral("1 riga"))
               : a.inLanguage(QStringLiteral("%1 lines"), QStringLiteral("%1 righe")).arg(count);
}

// "a, b and c".
QString listText(const App &a, QStringList items)
{
    if (items.size() < 2)
        return items.value(0);
    const QString last = items.takeLast();
    return items.join(QStringLiteral(", ")) +
           a.inLanguage(QStringLiteral(" and "), QStringLiteral(" e ")) + last;
}

// Line numbers in order, runs of neighbours as ranges: "3, 36 to 38 and 150".
QString lineNumbersText(const App &a, const QList<int> &lines)
{
    constexpr qsizetype kRangesNamed = 8;
    QStringList ranges;
    qsizetype more = 0;
    for (qsizetype k = 0; k < lines.size();) {
        qsizetype end = k;
        while (end + 1 < lines.size() && lines.at(end + 1) == lines.at(end) + 1)
            ++end;
        // Two neighbours are two numbers, not a range.
        if (end == k + 1 && ranges.size() + 1 < kRangesNamed)
            end = k;
        if (ranges.size() == kRangesNamed)
            more += end - k + 1;
        else if (end == k)
            ranges << QString::number(lines.at(k));
        else
            ranges << a.inLanguage(QStringLiteral("%1 to %2"), QStringLiteral("da %1 a %2"))
                          .arg(lines.at(k))
                          .arg(lines.at(end));
        k = end + 1;
    }
    if (more > 0)
        ranges << a.inLanguage(QStringLiteral("%1 more"), QStringLiteral("altre %1")).arg(more);
    return listText(a, ranges);
}

// Where the schedule's lines come from, as every message that takes them says it.
QString ownSchedule(const App &a)
{
    return a.inLanguage(QStringLiteral("the program's own schedule (team names, kick-off times "
                                       "and venues, without scores)"),
                        QStringLiteral("calendario del programma (squadre, orari e sedi delle "
                                       "partite, senza risultati)"));
}

// What a section's label stands above.
QString sectionName(const App &a, int section)
{
    using namespace results;
    if (section >= FirstMatchesSection && section < StandingsSection)
        return a
            .inLanguage(QStringLiteral("group %1's matches"),
                        QStringLiteral("le partite del gruppo %1"))
            .arg(QLatin1Char('A' + (section - FirstMatchesSection)));
    if (section >= FirstPlacesSection && section < QuarterFinalsSection)
        return a
            .inLanguage(QStringLiteral("group %1's places"),
                        QStringLiteral("la classifica del gruppo %1"))
            .arg(QLatin1Char('A' + (section - FirstPlacesSection)));
    switch (section) {
    case SettingsSection:
        return a.inLanguage(QStringLiteral("the settings line"),
                            QStringLiteral("la riga delle impostazioni"));
    case StandingsSection:
        return a.inLanguage(QStringLiteral("the standings"), QStringLiteral("le classifiche"));
    case QuarterFinalsSection:
        return a.inLanguage(QStringLiteral("the quarter-finals' scores"),
                            QStringLiteral("i risultati dei quarti di finale"));
    case SemiFinalsSection:
        return a.inLanguage(QStringLiteral("the semi-finals' scores"),
                            QStringLiteral("i risultati delle semifinali"));
    default:
        return a.inLanguage(QStringLiteral("the final's score"),
                            QStringLiteral("il risultato della finale"));
    }
}

// A group match as the user knows it: "group A's match 1 (Switzerland – Czech Republic)".
QString matchName(const App &a, const QStringList &lines, int g, int k)
{
    using namespace results;
    return a
        .inLanguage(QStringLiteral("group %1's match %2 (%3 – %4)"),
                    QStringLiteral("partita %2 del gruppo %1 (%3 – %4)"))
        .arg(QLatin1Char('A' + g - 1))
        .arg(k + 1)
        .arg(lines.at(matchLine(g, k, Home) - 1), lines.at(matchLine(g, k, Away) - 1));
}

// What owns values (results::kValueUnits' numbering), named.
QString unitName(const App &a, const QStringList &lines, int unit)
{
    using namespace results;
    if (unit < kMatchUnits)
        return matchName(a, lines, unit / kMatchesPerGroup + 1, unit % kMatchesPerGroup);
    if (unit < kFirstStageUnit)
        return sectionName(a, FirstPlacesSection + unit - kFirstPlacesUnit);
    return sectionName(a, QuarterFinalsSection + unit - kFirstStageUnit);
}

// What a line is, in words, for a line left out.
QString kindName(const App &a, LineKind kind, bool several)
{
    switch (kind) {
    case LineKind::KickOff:
        return several
                   ? a.inLanguage(QStringLiteral("kick-offs"), QStringLiteral("orari di partite"))
                   : a.inLanguage(QStringLiteral("a kick-off"),
                                  QStringLiteral("un orario di partita"));
    case LineKind::Team:
    case LineKind::Place:
        return several
                   ? a.inLanguage(QStringLiteral("team names"), QStringLiteral("nomi di squadre"))
                   : a.inLanguage(QStringLiteral("a team's name"),
                                  QStringLiteral("il nome di una squadra"));
    case LineKind::Score:
        return several ? a.inLanguage(QStringLiteral("scores"), QStringLiteral("risultati"))
                       : a.inLanguage(QStringLiteral("a score"), QStringLiteral("un risultato"));
    case LineKind::Settings:
        return several ? a.inLanguage(QStringLiteral("settings lines"),
                                      QStringLiteral("righe delle impostazioni"))
                       : a.inLanguage(QStringLiteral("a settings line"),
                                      QStringLiteral("una riga delle impostazioni"));
    case LineKind::Heading:
        return several ? a.inLanguage(QStringLiteral("headings of a results file"),
                                      QStringLiteral("intestazioni di un file dei risultati"))
                       : a.inLanguage(QStringLiteral("the heading of a results file"),
                                      QStringLiteral("l’intestazione di un file dei risultati"));
    default:
        return several ? a.inLanguage(QStringLiteral("labels"), QStringLiteral("etichette"))
                       : a.inLanguage(QStringLiteral("a label"), QStringLiteral("un’etichetta"));
    }
}

// The heading and the labels that the file lacks.
QStringList labelsTold(const App &a, const ResultsReading &reading, const QStringList &defaults)
{
    QStringList told;
    for (const int line : reading.labelsLost) {
        if (line == 1) {
            told << a.inLanguage(QStringLiteral("its heading, line 1, is missing"),
                                 QStringLiteral("manca la sua intestazione, la riga 1"));
            continue;
        }
        told << a.inLanguage(QStringLiteral("its line “%1” above %2 is missing"),
                             QStringLiteral("manca la sua riga “%1” sopra %2"))
                    .arg(defaults.value(line - 1), sectionName(a, results::labelSection(line)));
    }
    return told;
}

// The kick-offs of matches read under their teams alone.
QStringList kickOffsTold(const App &a, const ResultsReading &reading)
{
    using namespace results;
    QStringList told;
    for (const int line : reading.kickOffsLost) {
        const int g = (line - matchLine(1, 0)) / 31 + 1;
        const int k = (line - matchLine(g, 0)) / 5;
        told << a.inLanguage(QStringLiteral("the kick-off line of %1 is missing"),
                             QStringLiteral("manca la riga dell’orario della %1"))
                    .arg(matchName(a, reading.lines, g, k));
    }
    return told;
}

// A unit's name where it stands alone in a sentence: in Italian a match takes its article.
QString namedWithArticle(const App &a, const QStringList &lines, int unit)
{
    const QString name = unitName(a, lines, unit);
    return unit < results::kMatchUnits ? a.inLanguage(name, QStringLiteral("la ") + name) : name;
}

// Lines that stand out of the layout's order, moved or pasted as a second copy.
QStringList blocksTold(const App &a, const ResultsReading &reading)
{
    QStringList told;
    for (const BlockOutOfPlace &block : reading.blocks) {
        QString what = namedWithArticle(a, reading.lines, block.firstUnit);
        if (block.lastUnit != block.firstUnit) {
            const QString last = namedWithArticle(a, reading.lines, block.lastUnit);
            // "fino alla partita", "fino ai risultati": the preposition joins the article.
            QString untilLast = QStringLiteral("fino a ") + last;
            for (const auto &[article, joined] :
                 {std::pair{"la ", "alla "}, std::pair{"il ", "al "}, std::pair{"i ", "ai "}}) {
                if (last.startsWith(QLatin1String(article))) {
                    untilLast = QStringLiteral("fino ") + QLatin1String(joined) +
                                last.mid(qsizetype(strlen(article)));
                    break;
                }
            }
            what = a.inLanguage(QStringLiteral("%1 to %2").arg(what, last),
                                what + QLatin1Char(' ') + untilLast);
        }
        const QString lines =
            block.lastLine == block.firstLine
                ? a.inLanguage(QStringLiteral("its line %1"), QStringLiteral("la sua riga %1"))
                      .arg(block.firstLine)
                : a.inLanguage(QStringLiteral("its lines %1 to %2"),
                               QStringLiteral("le sue righe da %1 a %2"))
                      .arg(block.firstLine)
                      .arg(block.lastLine);
        const bool one = block.lastLine == block.firstLine;
        if (block.copy)
            told << a.inLanguage(one ? QStringLiteral("%1 repeats %2, which it also holds in "
                                                      "its place")
                                     : QStringLiteral("%1 repeat %2, which it also holds in "
                                                      "its place"),
                                 one ? QStringLiteral("%1 ripete %2, che contiene anche al suo "
                                                      "posto")
                                     : QStringLiteral("%1 ripetono %2, che contiene anche al suo "
                                                      "posto"))
                        .arg(lines, what);
        else
            told << a.inLanguage(one ? QStringLiteral("%1 (%2) stands out of its place")
                                     : QStringLiteral("%1 (%2) stand out of their place"),
                                 one ? QStringLiteral("%1 (%2) è fuori posto")
                                     : QStringLiteral("%1 (%2) sono fuori posto"))
                        .arg(lines, what);
    }
    return told;
}

// One clause for some lines: the singular or the plural text, %1 the line or lines.
QString linesClause(const App &a, const QList<int> &lines, const QString &english,
                    const QString &englishPlural, const QString &italian,
                    const QString &italianPlural)
{
    const bool one = lines.size() == 1;
    return a.inLanguage(one ? english : englishPlural, one ? italian : italianPlural)
        .arg(one ? QString::number(lines.first()) : lineNumbersText(a, lines));
}

// The lines left out, each once, as what it is.
QStringList leftOutTold(const App &a, const ResultsReading &reading)
{
    QList<int> repeats;
    QList<int> blanks;
    QList<int> notes;
    QMap<int, QList<int>> stray;                  // by what they are
    QMap<std::pair<int, int>, QList<int>> others; // by what they are and what they stand among
    for (const LineLeftOut &line : reading.leftOut) {
        switch (line.why) {
        case LineLeftOut::Repeat:
            repeats << line.fileLine;
            break;
        case LineLeftOut::Blank:
            blanks << line.fileLine;
            break;
        case LineLeftOut::Note:
            notes << line.fileLine;
            break;
        case LineLeftOut::StrayLabel:
            stray[int(line.kind)] << line.fileLine;
            break;
        case LineLeftOut::OtherForm:
            others[{int(line.kind), int(line.among)}] << line.fileLine;
            break;
        }
    }
    QStringList told;
    if (!repeats.isEmpty())
        told << linesClause(a, repeats,
                            QStringLiteral("its line %1 repeats the line above and was left out"),
                            QStringLiteral("its lines %1 repeat the lines above them and were "
                                           "left out"),
                            QStringLiteral("la sua riga %1 ripete quella sopra ed è stata "
                                           "tralasciata"),
                            QStringLiteral("le sue righe %1 ripetono quelle sopra di loro e sono "
                                           "state tralasciate"));
    if (!blanks.isEmpty())
        told << linesClause(a, blanks, QStringLiteral("its blank line %1 was left out"),
                            QStringLiteral("its blank lines %1 were left out"),
                            QStringLiteral("la sua riga vuota %1 è stata tralasciata"),
                            QStringLiteral("le sue righe vuote %1 sono state tralasciate"));
    if (!notes.isEmpty())
        told << linesClause(a, notes,
                            QStringLiteral("its line %1 is not part of a results file and was "
                                           "left out"),
                            QStringLiteral("its lines %1 are not part of a results file and were "
                                           "left out"),
                            QStringLiteral("la sua riga %1 non fa parte di un file dei risultati "
                                           "ed è stata tralasciata"),
                            QStringLiteral("le sue righe %1 non fanno parte di un file dei "
                                           "risultati e sono state tralasciate"));
    for (auto it = stray.cbegin(); it != stray.cend(); ++it) {
        const bool one = it.value().size() == 1;
        told << linesClause(a, it.value(),
                            QStringLiteral("its line %1, %2, stands out of its place and was left "
                                           "out"),
                            QStringLiteral("its lines %1, %2, stand out of their place and were "
                                           "left out"),
                            QStringLiteral("la sua riga %1, %2, è fuori posto ed è stata "
                                           "tralasciata"),
                            QStringLiteral("le sue righe %1, %2, sono fuori posto e sono state "
                                           "tralasciate"))
                    .arg(kindName(a, LineKind(it.key()), !one));
    }
    for (auto it = others.cbegin(); it != others.cend(); ++it) {
        const LineKind kind = LineKind(it.key().first);
        const LineKind among = LineKind(it.key().second);
        const bool one = it.value().size() == 1;
        QString where;
        if (among == LineKind::Score)
            where = a.inLanguage(one ? QStringLiteral("where a score goes")
                                     : QStringLiteral("where scores go"),
                                 one ? QStringLiteral("dove andrebbe un risultato")
                                     : QStringLiteral("dove andrebbero risultati"));
        else if (among == LineKind::Place)
            where = a.inLanguage(one ? QStringLiteral("where a group place goes")
                                     : QStringLiteral("where group places go"),
                                 one ? QStringLiteral("dove andrebbe una posizione in classifica")
                                     : QStringLiteral("dove andrebbero posizioni in classifica"));
        else
            where = a.inLanguage(QStringLiteral("between two sections"),
                                 QStringLiteral("fra due sezioni"));
        told << linesClause(a, it.value(),
                            QStringLiteral("its line %1 holds %2 %3 and was left out"),
                            QStringLiteral("its lines %1 hold %2 %3 and were left out"),
                            QStringLiteral("la sua riga %1 contiene %2 %3 ed è stata tralasciata"),
                            QStringLiteral("le sue righe %1 contengono %2 %3 e sono state "
                                           "tralasciate"))
                    .arg(kindName(a, kind, !one), where);
    }
    return told;
}

// Lines in a value's place that are not of its form.
QStringList outOfFormTold(const App &a, const ResultsReading &reading)
{
    using namespace results;
    QList<int> scores;
    QMap<int, QList<int>> places; // by group
    for (const LineOutOfForm &line : reading.outOfForm) {
        if (lineForm(line.layoutLine) == LineForm::Place)
            places[placeGroup(line.layoutLine)] << line.fileLine;
        else
            scores << line.fileLine;
    }
    QStringList told;
    if (!scores.isEmpty())
        told << linesClause(a, scores,
                            QStringLiteral("its line %1 is not a score, as its place needs"),
                            QStringLiteral("its lines %1 are not scores, as their places need"),
                            QStringLiteral("la sua riga %1 non è un risultato, come richiede il "
                                           "suo posto"),
                            QStringLiteral("le sue righe %1 non sono risultati, come richiedono i "
                                           "loro posti"));
    for (auto it = places.cbegin(); it != places.cend(); ++it)
        told << linesClause(a, it.value(),
                            QStringLiteral("its line %1 is not the name of a team of group %2, as "
                                           "its place needs"),
                            QStringLiteral("its lines %1 are not names of teams of group %2, as "
                                           "their places need"),
                            QStringLiteral("la sua riga %1 non è il nome di una squadra del "
                                           "gruppo %2, come richiede il suo posto"),
                            QStringLiteral("le sue righe %1 non sono nomi di squadre del gruppo "
                                           "%2, come richiedono i loro posti"))
                    .arg(QLatin1Char('A' + it.key() - 1));
    return told;
}

// What the reading found out of place, as the message's list says it.
QStringList placesTold(const App &a, const ResultsReading &reading, const QStringList &defaults)
{
    QStringList told = labelsTold(a, reading, defaults);
    told << kickOffsTold(a, reading) << blocksTold(a, reading) << leftOutTold(a, reading)
         << outOfFormTold(a, reading);
    if (reading.missingFrom == App::kFileLines)
        told << a.inLanguage(QStringLiteral("its last line, %1, is missing"),
                             QStringLiteral("manca la sua ultima riga, la %1"))
                    .arg(App::kFileLines);
    else if (reading.missingFrom > 0)
        told << a.inLanguage(QStringLiteral("its last lines, %1 to %2, are missing"),
                             QStringLiteral("mancano le sue ultime righe, da %1 a %2"))
                    .arg(reading.missingFrom)
                    .arg(App::kFileLines);
    return told;
}

// What of a group match's score came from the schedule, in words.
QString matchTold(const App &a, const ResultsReading &reading, int g, int k)
{
    using namespace results;
    const bool home = reading.fromSchedule.contains(matchLine(g, k, HomeGoals));
    const bool away = reading.fromSchedule.contains(matchLine(g, k, AwayGoals));
    if (!home && !away)
        return {};
    const QString what =
        home && away ? a.inLanguage(QStringLiteral("the score"), QStringLiteral("il risultato"))
        : home       ? a.inLanguage(QStringLiteral("the home team's goals"),
                                    QStringLiteral("i gol della squadra di casa"))
                     : a.inLanguage(QStringLiteral("the away team's goals"),
                                    QStringLiteral("i gol della squadra ospite"));
    return a.inLanguage(QStringLiteral("%1 of %2"), QStringLiteral("%1 della %2"))
        .arg(what, matchName(a, reading.lines, g, k));
}

// A group's places that came from the schedule, in words.
QString placesOfGroupTold(const App &a, const ResultsReading &reading, int g)
{
    QStringList places;
    for (int p = 0; p < 4; ++p) {
        if (reading.fromSchedule.contains(results::placeLine(g, p)))
            places << QString::number(p + 1);
    }
    const QChar group = QLatin1Char('A' + g - 1);
    if (places.isEmpty())
        return {};
    if (places.size() == 4)
        return a
            .inLanguage(QStringLiteral("group %1's places"),
                        QStringLiteral("la classifica del gruppo %1"))
            .arg(group);
    if (places.size() == 1)
        return a
            .inLanguage(QStringLiteral("group %1's place %2"),
                        QStringLiteral("la posizione %2 della classifica del gruppo %1"))
            .arg(group)
            .arg(places.first());
    return a
        .inLanguage(QStringLiteral("group %1's places %2"),
                    QStringLiteral("le posizioni %2 della classifica del gruppo %1"))
        .arg(group)
        .arg(listText(a, places));
}

// A knock-out stage's scores that came from the schedule, in words: the whole stage's, or
// each match's.
QStringList stageTold(const App &a, const ResultsReading &reading,
                      const results::KnockOutStage &stage)
{
    using namespace results;
    const auto replaced = [&](int q, int team) {
        return reading.fromSchedule.contains(stage.firstScoreLine + 2 * q + team);
    };
    bool whole = stage.matches > 1;
    for (int q = 0; q < stage.matches; ++q)
        whole = whole && replaced(q, 0) && replaced(q, 1);
    if (whole)
        return {
            sectionName(a, &stage == &kQuarterFinals ? QuarterFinalsSection : SemiFinalsSection)};
    QStringList told;
    for (int q = 0; q < stage.matches; ++q) {
        if (!replaced(q, 0) && !replaced(q, 1))
            continue;
        QString match = a.inLanguage(QString::fromUtf8(stage.englishMatch),
                                     QString::fromUtf8(stage.italianMatch));
        if (stage.matches > 1)
            match = match.arg(q + 1);
        const bool final = &stage == &kFinal;
        const QString of =
            a.inLanguage(final ? QStringLiteral("%1 of the %2") : QStringLiteral("%1 of %2"),
                         &stage == &kQuarterFinals ? QStringLiteral("%1 del %2")
                                                   : QStringLiteral("%1 della %2"));
        QString what;
        if (replaced(q, 0) && replaced(q, 1))
            what = a.inLanguage(QStringLiteral("the score"), QStringLiteral("il risultato"));
        else if (replaced(q, 0))
            what = a.inLanguage(QStringLiteral("the first team's goals"),
                                QStringLiteral("i gol della prima squadra"));
        else
            what = a.inLanguage(QStringLiteral("the second team's goals"),
                                QStringLiteral("i gol della seconda squadra"));
        told << of.arg(what, match);
    }
    return told;
}

// The values that came from the schedule, as the user knows them: the settings, a match's
// goals, a group's places, a knock-out match's goals; each named for just what was replaced.
QStringList scheduleValues(const App &a, const ResultsReading &reading)
{
    using namespace results;
    QStringList values;
    if (reading.fromSchedule.contains(kSettingsLine))
        values << a.inLanguage(QStringLiteral("the settings line (so the active group is A again, "
                                              "with no time-zone difference, no proxy and no "
                                              "proxy user)"),
                               QStringLiteral("la riga delle impostazioni (quindi il gruppo attivo "
                                              "torna a essere il gruppo A, senza differenza di "
                                              "fuso orario, né proxy, né utente del proxy)"));
    for (int g = 1; g <= kGroups; ++g) {
        for (int k = 0; k < kMatchesPerGroup; ++k) {
            if (const QString match = matchTold(a, reading, g, k); !match.isEmpty())
                values << match;
        }
    }
    for (int g = 1; g <= kGroups; ++g) {
        if (const QString places = placesOfGroupTold(a, reading, g); !places.isEmpty())
            values << places;
    }
    for (const KnockOutStage &stage : kKnockOutStages)
        values << stageTold(a, reading, stage);
    return values;
}

// What of the schedule stands in for values that could not be read, as a sentence of its own
// that says what the schedule holds for them.
QString scheduleTold(const App &a, const ResultsReading &reading)
{
    using namespace results;
    const QStringList values = scheduleValues(a, reading);
    if (values.isEmpty() && reading.missingFrom == 0)
        return {};
    bool scores = false;
    bool places = false;
    const auto look = [&](int line) {
        scores = scores || lineForm(line) == LineForm::Score;
        places = places || lineForm(line) == LineForm::Place;
    };
    for (const int line : reading.fromSchedule)
        look(line);
    for (int line = reading.missingFrom; line > 0 && line <= App::kFileLines; ++line)
        look(line);
    QString holds;
    if (scores && places)
        holds = a.inLanguage(QStringLiteral(", which has no scores and no group places fixed"),
                             QStringLiteral(", che non ha né risultati né posizioni in "
                                            "classifica"));
    else if (scores)
        holds = a.inLanguage(QStringLiteral(", which has no scores"),
                             QStringLiteral(", che non ha risultati"));
    else if (places)
        holds = a.inLanguage(QStringLiteral(", which has no group places fixed"),
                             QStringLiteral(", che non ha posizioni in classifica"));
    // The lines a file cut short lacks are told as missing, and said to be the schedule's
    // in the same sentence.
    if (values.isEmpty())
        return a
            .inLanguage(QStringLiteral(" Its missing lines are taken from the program's own "
                                       "schedule%1."),
                        QStringLiteral(" Le sue righe mancanti sono prese dal calendario del "
                                       "programma%1."))
            .arg(holds);
    const QString missing = reading.missingFrom > 0
                                ? a.inLanguage(QStringLiteral("; so are its missing lines"),
                                               QStringLiteral("; così le sue righe mancanti"))
                                : QString();
    return a
        .inLanguage(QStringLiteral(" These could not be read for certain and are taken from the "
                                   "program's own schedule%1: %2%3."),
                    QStringLiteral(" Questi dati non si sono potuti leggere con certezza e sono "
                                   "presi dal calendario del programma%1: %2%3."))
        .arg(holds, listText(a, values), missing);
}

} // namespace

ResultsFileRules App::resultsFileRules() const
{
    return {defaultDatabaseLines(*this), DocType, DaStabilireTxt,
            [this](const QString &month) { return NumeroMese(month); },
            [this](const QString &team) { return knownTeam(team); }};
}

// The file is read as it stands; one that is short of lines or has more, whose lines stand
// out of their places, holds NUL bytes or is not UTF-8 is told about once the main window
// shows, and kept as it is beside the new one at the first save, so a file damaged outside the
// program is not lost to it unseen.
void App::noteDamage(const QByteArray &bytes, const ResultsReading &reading,
                     const QStringList &defaults)
{
    // Text of ASCII alone is UTF-8: only a file with other bytes is decoded once more to tell.
    bool notUtf8 = false;
    if (std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) >= 0x80; })) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        [[maybe_unused]] const QString decoded = utf8(bytes);
        notUtf8 = utf8.hasError();
    }

    QStringList damage;
    // Blank lines after the last are no damage of their own; told, the count is the file's own.
    if (reading.lineCount != kFileLines &&
        (reading.lineCount - reading.blankAfterLast != kFileLines || reading.misplaced()))
        damage << inLanguage(QStringLiteral("it has %1 instead of %2"),
                             QStringLiteral("ha %1 invece di %2"))
                      .arg(linesText(*this, reading.lineCount))
                      .arg(kFileLines);
    damage << placesTold(*this, reading, defaults);
    if (bytes.contains('\0'))
        damage << inLanguage(QStringLiteral("it holds NUL bytes"),
                             QStringLiteral("contiene byte NUL"));
    if (notUtf8)
        damage << inLanguage(QStringLiteral("it is not valid UTF-8 text"),
                             QStringLiteral("non è testo UTF-8 valido"));
    if (damage.isEmpty() && !reading.misplaced())
        return;

    // The copy's name is taken at the save, the first free one from this moment on; this is
    // the one it will have unless another file takes it first.
    const QDateTime stamp = Clock::current().now();
    m_damaged = {bytes, stamp};
    // Said only where something of the file was not taken.
    const QString shown = reading.fromSchedule.isEmpty() && reading.missingFrom == 0 &&
                                  !bytes.contains('\0') && !notUtf8
                              ? QString()
                              : inLanguage(QStringLiteral(" What could be read of it is shown."),
                                           QStringLiteral(" Viene mostrato ciò che se ne è potuto "
                                                          "leggere."));
    startUpNotices
        << inLanguage(QStringLiteral("The results file “%1” looks damaged: %2.%5%3 Saving "
                                     "(File > Save Results Database) writes it in "
                                     "the layout of a results file; before that save "
                                     "replaces it, the file as it is now is kept beside "
                                     "it as "
                                     "“%4”, or under the next free name of that kind "
                                     "should that one be taken."),
                      QStringLiteral("Il file dei risultati “%1” sembra danneggiato: "
                                     "%2.%5%3 Il salvataggio (File > Registra "
                                     "Database Risultati) lo riscrive nel formato di "
                                     "un file dei risultati; prima che lo sostituisca, "
                                     "il file com’è ora viene conservato nella stessa "
                                     "cartella come “%4”, o "
                                     "col primo nome libero di quel tipo se quello "
                                     "fosse preso."))
               .arg(QDir::toNativeSeparators(databasePath()), damage.join(QStringLiteral("; ")),
                    scheduleTold(*this, reading),
                    QFileInfo(damagedCopyPath(*this, firstFreeCopyStamp(*this, stamp))).fileName(),
                    shown);
}

bool App::damagedReadingUnsaved() const
{
    return m_damaged.stamp.isValid();
}

// The damaged file's bytes go beside it, under the first free name, before anything replaces
// it; until they are there, no save replaces it.
bool App::keepDamagedFile()
{
    if (!m_damaged.stamp.isValid())
        return true;
    const auto write = [this](const QString &path, QString &why) {
        return writeNewFile(path, m_damaged.bytes, why);
    };
    const CopyPlacement copy = atFirstFreeCopyName(*this, m_damaged.stamp, write);
    if (copy.failure.isEmpty()) {
        m_damaged = {};
        return true;
    }
    m_lastFileError =
        inLanguage(QStringLiteral("The results could not be saved to “%1”: its damaged "
                                  "content could not first be kept as “%2”: %3."),
                   QStringLiteral("Impossibile salvare i risultati in “%1”: il suo contenuto "
                                  "danneggiato non ha potuto prima essere conservato come "
                                  "“%2”: %3."))
            .arg(QDir::toNativeSeparators(databasePath()), QDir::toNativeSeparators(copy.path),
                 copy.failure);
    return false;
}

// A file larger than any results file (a stray paste) cannot be read, nor should it stop every
// start: it takes the damaged copy's name, the first free one from now, by a rename that copies
// nothing, and the user is told where it is. Returns why it could not be moved; empty when moved.
QString App::setAsideTooLargeFile()
{
    const auto move = [this](const QString &path, QString &failure) {
        return renameToNewName(databasePath(), path, failure);
    };
    const CopyPlacement copy = atFirstFreeCopyName(*this, Clock::current().now(), move);
    if (!copy.failure.isEmpty()) {
        return inLanguage(QStringLiteral("it is larger than 1 MiB, and it could not be moved "
                                         "aside as “%1”: %2"),
                          QStringLiteral("è più grande di 1 MiB, e non ha potuto essere "
                                         "spostato come “%1”: %2"))
            .arg(QDir::toNativeSeparators(copy.path), copy.failure);
    }
    startUpNotices << inLanguage(QStringLiteral(
                                     "The results file “%1” is larger than 1 MiB, "
                                     "more than a results file ever holds, so it was "
                                     "not read: it has been kept as it was, as “%2”. "
                                     "What is shown is %3. To have the results back, trim the kept "
                                     "file to its 165 lines and, with the program "
                                     "closed, put it back in place of “%1”."),
                                 QStringLiteral("Il file dei risultati “%1” è più grande di 1 "
                                                "MiB, più di quanto un file dei risultati "
                                                "contenga mai, quindi non è stato letto: è stato "
                                                "conservato com’era, come “%2”. Viene mostrato "
                                                "il %3. Per riavere i risultati, riduci il file "
                                                "conservato alle sue 165 righe e, a programma "
                                                "chiuso, rimettilo al posto di “%1”."))
                          .arg(QDir::toNativeSeparators(databasePath()),
                               QDir::toNativeSeparators(copy.path), ownSchedule(*this));
    return {};
}

namespace {

// The lines of a text, at each "\r\n", "\r" or "\n": by hand, as a regular expression would
// be compiled at every start for this alone. A line the same as the one above shares its text,
// so that a line pasted many times over is not copied each time.
QStringList splitLines(const QString &text)
{
    const QChar *chars = text.constData();
    const qsizetype size = text.size();
    // A place for each line end and one more, filled in turn; a "\r\n" leaves one over.
    QStringList lines(
        std::count_if(chars, chars + size, [](QChar c) { return c == u'\r' || c == u'\n'; }) + 1);
    QString *const first = lines.data();
    QString *line = first;
    const auto add = [&](qsizetype start, qsizetype end) {
        if (line != first && line[-1].size() == end - start &&
            std::equal(chars + start, chars + end, line[-1].constData()))
            *line = line[-1];
        else
            *line = text.mid(start, end - start);
        ++line;
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (chars[i] != u'\r' && chars[i] != u'\n')
            continue;
        add(start, i);
        if (chars[i] == u'\r' && i + 1 < size && chars[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    add(start, size);
    lines.resize(line - first);
    return lines;
}

} // namespace

bool App::LeggiDatabase()
{
    m_lastFileError.clear();
    m_damaged = {};
    if (!prepareDataFolder())
        return false;
    removeSaveLeftovers();
    const QString path = databasePath();
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink() && !CreaNuovoDatabase())
        return false;

    WholeFileRead read = readWholeFile(path, kLargestFile);
    // A file too large to read is moved aside whole, and the start goes on as a first start.
    if (read.outcome == WholeFileRead::TooLarge) {
        read.reason = setAsideTooLargeFile();
        if (read.reason.isEmpty()) {
            if (!CreaNuovoDatabase())
                return false;
            read = readWholeFile(path, kLargestFile);
        }
    }
    if (read.outcome != WholeFileRead::Read) {
        m_lastFileError = fileErrorText(*this, path, read.reason, false);
        return false;
    }
    QString text = QString::fromUtf8(read.content);
    // NUL bytes are damage, told from the bytes and kept in the copy; the lines hold none, so
    // that no setting or score taken from them carries one into the next save.
    text.remove(QChar(0));
    // Any number of byte-order marks may open the file; were one left on line 1, the next
    // save would write it as the file's own mark and the read after that would drop it.
    while (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Each line where the layout puts it, the lines aligned with the layout when they stand
    // elsewhere; what cannot be read for certain is the schedule's, no scores.
    const ResultsFileRules rules = resultsFileRules();
    const ResultsReading reading = readResultsLines(splitLines(text), rules);
    noteDamage(read.content, reading, rules.defaults);
    for (int i = 1; i <= kFileLines; ++i)
        Riga[i] = reading.lines.at(i - 1);
    return true;
}

bool App::CreaNuovoDatabase()
{
    m_lastFileError.clear();
    if (!prepareDataFolder())
        return false;
    QString reason;
    if (!writeLines(*this, databasePath(), defaultDatabaseLines(*this), reason)) {
        m_lastFileError = fileErrorText(*this, databasePath(), reason, true);
        return false;
    }
    return true;
}

bool App::ScriviDatabase()
{
    m_lastFileError.clear();
    if (!mayWriteResults())
        return false;
    if (!prepareDataFolder())
        return false;
    // The user's own protection of the file holds; and while it does, no copy of a damage is
    // kept either, so that it is kept once, at the save that replaces the file.
    if (isReadOnlyFile(databasePath())) {
        m_lastFileError = fileErrorText(
            *this, databasePath(),
            inLanguage(QStringLiteral("it is read-only"), QStringLiteral("è di sola lettura")),
            true);
        return false;
    }
    // The damage is kept aside once: the lines were read where they belong, the heading and
    // the labels in their places, so the next start finds no damage and makes no second copy.
    // The copy holds the file as it was.
    if (!keepDamagedFile())
        return false;
    QStringList lines;
    for (int i = 1; i <= kFileLines; ++i)
        lines << Riga[i];
    QString reason;
    if (!writeLines(*this, databasePath(), lines, reason)) {
        m_lastFileError = fileErrorText(*this, databasePath(), reason, true);
        return false;
    }
    storePassword();
    return true;
}

bool App::ComandoSalva()
{
    AggiornaRigaImpostazioni();
    AggiornaDatiGruppo(GruppoAttivo);
    AggiornaRisultatiTabellone();
    if (!ScriviDatabase())
        return false;
    DatiModificati = false;
    return true;
}

void App::AggiornaRigaImpostazioni()
{
    Riga[3] = buildSettingsLine(GruppoAttivo, TimeZoneSecondsDiff, ProxyServer, ProxyUserName);
    // An old file's password stays in the line until the store has taken it.
    Riga[3] += m_password.legacyField({ProxyServer, ProxyUserName}, ProxyPassword);
}

void App::LeggiRigaImpostazioni()
{
    const SettingsLine settings = parseSettingsLine(Riga[3]);
    GruppoAttivo = settings.group;
    TimeZoneSecondsDiff = settings.timeZoneSeconds;
    ProxyServer = settings.proxyServer;
    ProxyUserName = settings.proxyUserName;
    ProxyPassword.clear();
    readStoredPassword(lineField(Riga[3], 5), settings.legacyPassword);
}
