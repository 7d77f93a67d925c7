#include "app/app.h"
#include "default_database.h"
#include "platform/clock.h"
#include "platform/credential_store.h"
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

#include <cstdlib>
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

// How a section is called in a message, with the section numbering of the results layout.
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

// "1 line", "2 lines".
QString linesText(const App &a, qsizetype count)
{
    return count == 1
               ? a.inLanguage(QStringLiteral("1 line"), QStringLiteral("1 riga"))
               : a.inLanguage(QStringLiteral("%1 lines"), QStringLiteral("%1 righe")).arg(count);
}

// What did not stand where the layout has it, as the message's list says it.
QStringList placesTold(const App &a, const ResultsReading &reading, const QStringList &defaults)
{
    QStringList told;
    if (reading.headingMissing)
        told << a.inLanguage(QStringLiteral("its heading, line 1, is missing"),
                             QStringLiteral("manca la sua intestazione, la riga 1"));
    if (reading.lineOneNotHeading)
        told << a.inLanguage(QStringLiteral("its line 1 is not the heading of a results file"),
                             QStringLiteral("la sua riga 1 non è l’intestazione di un file dei "
                                            "risultati"));
    if (reading.linesAtTop > 0)
        told << a.inLanguage(QStringLiteral("it has %1 too many at its top"),
                             QStringLiteral("ha %1 in più in cima"))
                    .arg(linesText(a, reading.linesAtTop));
    for (const SectionFinding &finding : reading.sections) {
        const QString label = defaults.value(results::sectionLine(finding.section) - 1);
        const QString name = sectionName(a, finding.section);
        switch (finding.kind) {
        case SectionFinding::LabelMissing:
            told << a.inLanguage(QStringLiteral("its line “%1” above %2 is missing"),
                                 QStringLiteral("manca la sua riga “%1” sopra %2"))
                        .arg(label, name);
            break;
        case SectionFinding::LabelMissingUnplaced:
            told << a.inLanguage(QStringLiteral("its line “%1” above %2 is missing, and %2 "
                                                "could not be found without it"),
                                 QStringLiteral("manca la sua riga “%1” sopra %2, e senza di "
                                                "essa non è stato possibile ritrovare %2"))
                        .arg(label, name);
            break;
        case SectionFinding::LabelMisread:
            told << a.inLanguage(QStringLiteral("its line %1 should read “%2”"),
                                 QStringLiteral("la sua riga %1 dovrebbe essere “%2”"))
                        .arg(finding.fileLine)
                        .arg(label);
            break;
        case SectionFinding::LineCount: {
            const qsizetype size = results::sectionSize(finding.section);
            const QString many =
                finding.lines > size
                    ? a.inLanguage(QStringLiteral("%1 too many"), QStringLiteral("%1 in più"))
                    : a.inLanguage(QStringLiteral("%1 too few"), QStringLiteral("%1 in meno"));
            told << a.inLanguage(QStringLiteral("its section below line %1 (“%2”, %3) has %4: "
                                                "%5 instead of %6"),
                                 QStringLiteral("la sua sezione sotto la riga %1 (“%2”, %3) ha "
                                                "%4: %5 invece di %6"))
                        .arg(QString::number(finding.fileLine), label, name,
                             many.arg(linesText(a, std::abs(finding.lines - size))),
                             QString::number(finding.lines), QString::number(size));
            break;
        }
        case SectionFinding::ReadInPart:
            told << a.inLanguage(QStringLiteral("its section below line %1 (“%2”, %3) could be "
                                                "read only in part"),
                                 QStringLiteral("la sua sezione sotto la riga %1 (“%2”, %3) ha "
                                                "potuto essere letta solo in parte"))
                        .arg(QString::number(finding.fileLine), label, name);
            break;
        }
    }
    if (reading.noLabels)
        told << a.inLanguage(QStringLiteral("it holds none of the labels of a results file's "
                                            "sections"),
                             QStringLiteral("non contiene nessuna delle etichette delle sezioni "
                                            "di un file dei risultati"));
    if (reading.shifted)
        told << a.inLanguage(QStringLiteral("its sections stand out of their places, so each was "
                                            "read from below its own label"),
                             QStringLiteral("le sue sezioni sono fuori posto, quindi ognuna è "
                                            "stata letta sotto la propria etichetta"));
    return told;
}

// What of the schedule stands in for lines that could not be read, as a sentence of its own.
QString scheduleTold(const App &a, const ResultsReading &reading)
{
    if (reading.fromSchedule)
        return a.inLanguage(QStringLiteral(" The lines that could not be read in their places "
                                           "are taken from the program's own schedule: team "
                                           "names, kick-off times and venues, without scores."),
                            QStringLiteral(" Le righe che non si sono potute leggere al loro "
                                           "posto sono prese dal calendario del programma: "
                                           "squadre, orari e sedi delle partite, senza "
                                           "risultati."));
    if (reading.missingFrom == App::kFileLines)
        return a
            .inLanguage(QStringLiteral(" Its missing line %1 is taken from the program's "
                                       "own schedule: team names, kick-off times and "
                                       "venues, without scores."),
                        QStringLiteral(" La riga mancante, la %1, è presa dal calendario del "
                                       "programma: squadre, orari e sedi delle partite, "
                                       "senza risultati."))
            .arg(App::kFileLines);
    if (reading.missingFrom > 0)
        return a
            .inLanguage(QStringLiteral(" Its missing lines %1 to %2 are taken from the "
                                       "program's own schedule: team names, kick-off times "
                                       "and venues, without scores."),
                        QStringLiteral(" Le righe mancanti, dalla %1 alla %2, sono prese dal "
                                       "calendario del programma: squadre, orari e sedi "
                                       "delle partite, senza risultati."))
            .arg(reading.missingFrom)
            .arg(App::kFileLines);
    return {};
}

} // namespace

ResultsFileRules App::resultsFileRules() const
{
    return {defaultDatabaseLines(*this), DocType, DaStabilireTxt,
            [this](const QString &month) { return NumeroMese(month); }};
}

// The file is read as it stands; one that is short of lines or has more, whose sections stand
// out of their places, holds NUL bytes or is not UTF-8 is told about once the main window
// shows, and kept as it is beside the new one at the first save, so a file damaged outside the
// program is not lost to it unseen.
void App::noteDamage(const QByteArray &bytes, const ResultsReading &reading,
                     const QStringList &defaults)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = utf8(bytes);

    QStringList damage;
    if (reading.lineCount != kFileLines)
        damage << inLanguage(QStringLiteral("it has %1 instead of %2"),
                             QStringLiteral("ha %1 invece di %2"))
                      .arg(linesText(*this, reading.lineCount))
                      .arg(kFileLines);
    damage << placesTold(*this, reading, defaults);
    if (bytes.contains('\0'))
        damage << inLanguage(QStringLiteral("it holds NUL bytes"),
                             QStringLiteral("contiene byte NUL"));
    if (utf8.hasError())
        damage << inLanguage(QStringLiteral("it is not valid UTF-8 text"),
                             QStringLiteral("non è testo UTF-8 valido"));
    if (damage.isEmpty())
        return;

    // The copy's name is taken at the save, the first free one from this moment on; this is
    // the one it will have unless another file takes it first.
    const QDateTime stamp = Clock::current().now();
    m_damaged = {bytes, stamp};
    startUpNotices << inLanguage(QStringLiteral("The results file “%1” looks damaged: %2. What "
                                                "could be read of it is shown.%3 Before anything "
                                                "is saved over it, the file as it is now will be "
                                                "kept as “%4”, or under the next free name of "
                                                "that kind should that one be taken."),
                                 QStringLiteral("Il file dei risultati “%1” sembra danneggiato: "
                                                "%2. Viene mostrato ciò che se ne è potuto "
                                                "leggere.%3 Prima di salvarvi sopra, il file "
                                                "com’è ora sarà conservato come “%4”, o col primo "
                                                "nome libero di quel tipo se quello fosse preso."))
                          .arg(QDir::toNativeSeparators(databasePath()),
                               damage.join(QStringLiteral("; ")), scheduleTold(*this, reading),
                               QDir::toNativeSeparators(
                                   damagedCopyPath(*this, firstFreeCopyStamp(*this, stamp))));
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
    startUpNotices << inLanguage(QStringLiteral("The results file “%1” is larger than 1 MiB, "
                                                "more than a results file ever holds, so it was "
                                                "not read: it has been kept as it was, as “%2”. "
                                                "The program started from its own schedule: team "
                                                "names, kick-off times and venues, without "
                                                "scores. To have the results back, trim the kept "
                                                "file to its 165 lines and, with the program "
                                                "closed, put it back in place of “%1”."),
                                 QStringLiteral("Il file dei risultati “%1” è più grande di 1 "
                                                "MiB, più di quanto un file dei risultati "
                                                "contenga mai, quindi non è stato letto: è stato "
                                                "conservato com’era, come “%2”. Il programma è "
                                                "ripartito dal proprio calendario: squadre, "
                                                "orari e sedi delle partite, senza risultati. "
                                                "Per riavere i risultati, riduci il file "
                                                "conservato alle sue 165 righe e, a programma "
                                                "chiuso, rimettilo al posto di “%1”."))
                          .arg(QDir::toNativeSeparators(databasePath()),
                               QDir::toNativeSeparators(copy.path));
    return {};
}

namespace {

// The lines of a text, at each "\r\n", "\r" or "\n": by hand, as a regular expression would
// be compiled at every start for this alone.
QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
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
    // Each line where the layout puts it, read by the labels when they stand elsewhere; what
    // cannot be read is the schedule's, no scores.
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
    m_passwordRefusalToTell = false;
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
    // The damage is kept aside once: the lines were read where they belong, and from this save
    // on the heading and the labels stand in their places too, so the next start finds no
    // damage and makes no second copy. The copy holds the file as it was.
    const bool keepingDamage = m_damaged.stamp.isValid();
    if (!keepDamagedFile())
        return false;
    if (keepingDamage) {
        QStringList fixed(Riga.begin() + 1, Riga.begin() + kFileLines + 1);
        placeFixedLines(fixed, *this);
        std::copy(fixed.cbegin(), fixed.cend(), Riga.begin() + 1);
    }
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

bool App::storeHolds(const QString &password) const
{
    return m_storedPassword && m_storedPassword->server == ProxyServer &&
           m_storedPassword->user == ProxyUserName && m_storedPassword->password == password;
}

void App::storePassword()
{
    if (ProxyServer.isEmpty())
        return;
    if (storeHolds(ProxyPassword)) {
        // What the next start reads: nothing to call the store for.
        PasswordOnlyForThisRun = false;
        return;
    }
    if (ProxyPassword.isEmpty()) {
        // A password the start could not read is unknown, not cleared: it stays as stored.
        if (m_unreadPassword == UnreadPassword{ProxyServer, ProxyUserName})
            return;
        // A cleared password leaves the store, so that the next start does not bring it back.
        // Not kept, it is still nothing lost: the user is not told.
        const bool removed = credentials().removePassword(ProxyServer, ProxyUserName);
        PasswordOnlyForThisRun = !removed;
        if (removed) {
            m_storedPassword = StoredPassword{ProxyServer, ProxyUserName, QString()};
            m_refusalTold = {};
        }
        return;
    }
    if (credentials().setPassword(ProxyServer, ProxyUserName, ProxyPassword)) {
        m_storedPassword = StoredPassword{ProxyServer, ProxyUserName, ProxyPassword};
        m_refusalTold = {};
        m_unreadPassword.reset();
        PasswordOnlyForThisRun = false;
        if (keepsLegacyPassword())
            // The store holds it now: the next save leaves the file without it.
            m_legacyPassword = {};
        return;
    }
    PasswordOnlyForThisRun = true;
    // Said once for a password: the proxy window keeps saying it. One the file still keeps
    // was told of at the start.
    const RefusedPassword refused{ProxyServer, ProxyUserName, ProxyPassword};
    if (keepsLegacyPassword() || refused == m_refusalTold)
        return;
    m_refusalTold = refused;
    m_passwordRefusalToTell = true;
}

QString App::lastSaveNotice(RunAfterSave run) const
{
    if (!m_passwordRefusalToTell)
        return {};
    const QString kept = run == RunAfterSave::Ends
                             ? inLanguage(QStringLiteral("the password is not kept, and must be "
                                                         "typed again in the proxy settings at "
                                                         "the next start"),
                                          QStringLiteral("la password non viene conservata e "
                                                         "andrà inserita di nuovo nelle "
                                                         "impostazioni del proxy al prossimo "
                                                         "avvio"))
                             : passwordForThisRunText();
    return inLanguage(QStringLiteral("The desktop's password store did not take the proxy "
                                     "password: %1. The results and the other settings are saved."),
                      QStringLiteral("L'archivio delle password del desktop non ha accettato la "
                                     "password del proxy: %1. I risultati e le altre impostazioni "
                                     "sono stati registrati."))
        .arg(kept);
}

// The file's old password field stays only while it still is the password of the proxy in use
// and the store has not taken it.
bool App::keepsLegacyPassword() const
{
    return !m_legacyPassword.field.isEmpty() && m_legacyPassword.server == ProxyServer &&
           m_legacyPassword.user == ProxyUserName && m_legacyPassword.password == ProxyPassword;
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
    if (keepsLegacyPassword())
        Riga[3] += m_legacyPassword.field;
}

void App::LeggiRigaImpostazioni()
{
    const SettingsLine settings = parseSettingsLine(Riga[3]);
    GruppoAttivo = settings.group;
    TimeZoneSecondsDiff = settings.timeZoneSeconds;
    ProxyServer = settings.proxyServer;
    ProxyUserName = settings.proxyUserName;
    ProxyPassword.clear();
    PasswordOnlyForThisRun = false;
    m_legacyPassword = {};
    m_unreadPassword.reset();
    m_storedPassword.reset();

    if (const QString field = lineField(Riga[3], 5); !field.isEmpty()) {
        // A password left in the file by an old version moves into the credential store at
        // once, and the file is rewritten without it. When the store cannot take it, the file
        // keeps it, as it is, until the store can; this run uses it.
        ProxyPassword = settings.legacyPassword;
        if (ProxyServer.isEmpty() ||
            credentials().setPassword(ProxyServer, ProxyUserName, ProxyPassword)) {
            if (!ProxyServer.isEmpty())
                m_storedPassword = StoredPassword{ProxyServer, ProxyUserName, ProxyPassword};
            AggiornaRigaImpostazioni();
            if (!ScriviDatabase()) {
                // The file still holds the password: the data stay marked unsaved, so that
                // a later save removes it.
                startUpNotices << lastFileError();
                DatiModificati = true;
            }
            return;
        }
        PasswordOnlyForThisRun = true;
        m_legacyPassword = {field, ProxyServer, ProxyUserName, ProxyPassword};
        AggiornaRigaImpostazioni();
        startUpNotices
            << inLanguage(
                   QStringLiteral("The proxy password is still kept in the results file “%1”, as "
                                  "before: the credential store cannot take it now. It moves there "
                                  "at a later save, once the store can take it."),
                   QStringLiteral(
                       "La password del proxy resta nel file dei risultati “%1”, come "
                       "prima: l’archivio delle credenziali ora non può riceverla. Vi sarà "
                       "spostata con un salvataggio successivo, quando potrà riceverla."))
                   .arg(QDir::toNativeSeparators(databasePath()));
        return;
    }
    if (ProxyServer.isEmpty())
        return;
    const auto stored = credentials().password(ProxyServer, ProxyUserName);
    if (!stored && !credentials().reachable()) {
        PasswordOnlyForThisRun = true;
        m_unreadPassword = UnreadPassword{ProxyServer, ProxyUserName};
        return;
    }
    ProxyPassword = stored.value_or(QString());
    m_storedPassword = StoredPassword{ProxyServer, ProxyUserName, ProxyPassword};
}
