#include "app/app.h"
#include "default_database.h"
#include "platform/clock.h"
#include "platform/credential_store.h"
#include "platform/text.h"
#include "platform/whole_file.h"
#include "settings_line.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>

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
    const QStringList candidates = folder.entryList(
        {NomeDB + QStringLiteral("*") + QLatin1String(kWritingMarker) + QStringLiteral("??????")},
        QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : candidates) {
        const qsizetype marker = name.lastIndexOf(QLatin1String(kWritingMarker));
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

// Puts something under the first free name of a damaged copy from stamp on: make(path, reason)
// makes it there, and fails when the name is taken meanwhile, and the next name is then tried.
// copyPath is the name used, or the last one tried; false with the reason (naming a read-only
// folder as such) when a free name could not be taken.
bool atFirstFreeCopyName(const App &a, QDateTime stamp,
                         const std::function<bool(const QString &, QString &)> &make,
                         QString &copyPath, QString &reason)
{
    // Every name passed over is taken, and the folder holds a finite number of them.
    for (;; stamp = stamp.addSecs(1)) {
        copyPath = damagedCopyPath(a, stamp);
        if (nameTaken(copyPath))
            continue;
        if (make(copyPath, reason))
            return true;
        // Taken between the look and the making: the next name serves.
        if (!nameTaken(copyPath))
            break;
    }
    nameReadOnlyFolder(a, copyPath, reason);
    return false;
}

// The lines a file split at its line ends holds: the last line end closes the last line; it
// does not open one more.
qsizetype heldLines(const QStringList &lines)
{
    return lines.size() - (lines.constLast().isEmpty() ? 1 : 0);
}

} // namespace

// The file is read as it stands; one that is short of lines or has more, whose fixed lines are
// out of their places, holds NUL bytes or is not UTF-8 is told about once the main window
// shows, and kept as it is beside the new one at the first save, so a file damaged outside the
// program is not lost to it unseen.
void App::noteDamage(const QByteArray &bytes, const QStringList &lines)
{
    // Blank lines after the last one the layout has hold nothing that a save would lose.
    qsizetype lineCount = heldLines(lines);
    while (lineCount > kFileLines && lines.at(lineCount - 1).isEmpty())
        --lineCount;
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = utf8(bytes);

    QStringList damage;
    if (lineCount != kFileLines)
        damage << inLanguage(QStringLiteral("it has %1 lines instead of %2"),
                             QStringLiteral("ha %1 righe invece di %2"))
                      .arg(lineCount)
                      .arg(kFileLines);
    if (const int misplaced = misplacedFixedLine(lines.mid(0, lineCount), *this); misplaced == 1)
        damage << inLanguage(QStringLiteral("its line 1 is not the heading of a results file, so "
                                            "its lines are out of their places"),
                             QStringLiteral("la sua riga 1 non è l’intestazione di un file dei "
                                            "risultati: le sue righe sono fuori posto"));
    else if (misplaced > 1)
        damage << inLanguage(QStringLiteral("its line %1 should read “%2”, so its lines are out "
                                            "of their places"),
                             QStringLiteral("la sua riga %1 dovrebbe essere “%2”: le sue righe "
                                            "sono fuori posto"))
                      .arg(misplaced)
                      .arg(defaultDatabaseLines(*this).value(misplaced - 1));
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
    QDateTime free = stamp;
    while (nameTaken(damagedCopyPath(*this, free)))
        free = free.addSecs(1);
    m_damaged = {bytes, stamp};

    QString missing;
    if (lineCount < kFileLines)
        missing = inLanguage(QStringLiteral(" Its missing lines %1 to %2 are taken from the "
                                            "program's own schedule: team names, kick-off "
                                            "times and venues, without scores."),
                             QStringLiteral(" Le righe mancanti, dalla %1 alla %2, sono prese dal "
                                            "calendario del programma: squadre, orari e sedi "
                                            "delle partite, senza risultati."))
                      .arg(lineCount + 1)
                      .arg(kFileLines);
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
                               damage.join(QStringLiteral("; ")), missing,
                               QDir::toNativeSeparators(damagedCopyPath(*this, free)));
}

// The damaged file's bytes go beside it, under the first free name, before anything replaces
// it; until they are there, no save replaces it.
bool App::keepDamagedFile()
{
    if (!m_damaged.stamp.isValid())
        return true;
    QString copyPath;
    QString reason;
    const auto write = [this](const QString &path, QString &why) {
        return writeNewFile(path, m_damaged.bytes, why);
    };
    if (atFirstFreeCopyName(*this, m_damaged.stamp, write, copyPath, reason)) {
        m_damaged = {};
        return true;
    }
    m_lastFileError =
        inLanguage(QStringLiteral("The results could not be saved to “%1”: its damaged "
                                  "content could not first be kept as “%2”: %3."),
                   QStringLiteral("Impossibile salvare i risultati in “%1”: il suo contenuto "
                                  "danneggiato non ha potuto prima essere conservato come "
                                  "“%2”: %3."))
            .arg(QDir::toNativeSeparators(databasePath()), QDir::toNativeSeparators(copyPath),
                 reason);
    return false;
}

// A file larger than any results file (a stray paste) cannot be read, nor should it stop every
// start: it takes the damaged copy's name, the first free one from now, by a rename that copies
// nothing, and the user is told where it is. False, with the reason, when it cannot be moved.
bool App::setAsideTooLargeFile(QString &reason)
{
    QString copyPath;
    QString why;
    const auto move = [this](const QString &path, QString &failure) {
        return renameToNewName(databasePath(), path, failure);
    };
    if (!atFirstFreeCopyName(*this, Clock::current().now(), move, copyPath, why)) {
        reason = inLanguage(QStringLiteral("it is larger than %1 bytes, and it could not be "
                                           "moved aside as “%2”: %3"),
                            QStringLiteral("è più grande di %1 byte, e non ha potuto essere "
                                           "spostato come “%2”: %3"))
                     .arg(kLargestFile)
                     .arg(QDir::toNativeSeparators(copyPath), why);
        return false;
    }
    startUpNotices << inLanguage(QStringLiteral("The results file “%1” is larger than the %2 "
                                                "bytes a results file can hold, so it was not "
                                                "read: it has been kept as it was, as “%3”. The "
                                                "program starts from its own schedule: team "
                                                "names, kick-off times and venues, without "
                                                "scores."),
                                 QStringLiteral("Il file dei risultati “%1” è più grande dei %2 "
                                                "byte che un file dei risultati può occupare, "
                                                "quindi non è stato letto: è stato conservato "
                                                "com’era, come “%3”. Il programma riparte dal "
                                                "proprio calendario: squadre, orari e sedi delle "
                                                "partite, senza risultati."))
                          .arg(QDir::toNativeSeparators(databasePath()),
                               QString::number(kLargestFile), QDir::toNativeSeparators(copyPath));
    return true;
}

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

    QByteArray bytes;
    QString reason;
    bool tooLarge = false;
    bool read = readWholeFile(path, kLargestFile, bytes, reason, &tooLarge);
    // A file too large to read is moved aside whole, and the start goes on as a first start.
    if (!read && tooLarge && setAsideTooLargeFile(reason)) {
        if (!CreaNuovoDatabase())
            return false;
        read = readWholeFile(path, kLargestFile, bytes, reason);
    }
    if (!read) {
        m_lastFileError = fileErrorText(*this, path, reason, false);
        return false;
    }
    QString text = QString::fromUtf8(bytes);
    // NUL bytes are damage, told from the bytes and kept in the copy; the lines hold none, so
    // that no setting or score taken from them carries one into the next save.
    text.remove(QChar(0));
    // Any number of byte-order marks may open the file; were one left on line 1, the next
    // save would write it as the file's own mark and the read after that would drop it.
    while (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    noteDamage(bytes, lines);
    // A short file takes its missing lines from the default file: the schedule, no scores.
    // A long one keeps its first lines.
    const qsizetype lineCount = heldLines(lines);
    const QStringList defaults =
        lineCount < kFileLines ? defaultDatabaseLines(*this) : QStringList();
    for (int i = 1; i <= kFileLines; ++i)
        Riga[i] = i <= lineCount ? lines.at(i - 1) : defaults.value(i - 1);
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
    const bool keepingDamage = m_damaged.stamp.isValid();
    if (!keepDamagedFile())
        return false;
    // The damage is kept aside once: from this save on, the fixed lines stand where the layout
    // puts them, so the next start finds no damage and makes no second copy. The copy holds the
    // file as it was.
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
