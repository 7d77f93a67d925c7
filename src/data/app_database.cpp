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
    return writeWholeFile(path, content, reason);
}

} // namespace

// A save killed between writing its new file and putting it in place leaves that file beside
// the results file: the name with a dot and six random letters of both cases. Six letters of
// one case (".backup") may be the user's own and stay.
void App::removeSaveLeftovers()
{
    static const QRegularExpression randomPart(
        QStringLiteral("^(?=.*[a-z])(?=.*[A-Z])[A-Za-z]{6}$"));
    const QDir folder(DataFolder);
    const QString prefix = NomeDB + QLatin1Char('.');
    const QStringList candidates =
        folder.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
    for (const QString &name : candidates) {
        const QFileInfo info(folder.filePath(name));
        if (name.startsWith(prefix) && randomPart.match(name.mid(prefix.size())).hasMatch() &&
            !info.isSymLink())
            QFile::remove(info.filePath());
    }
}

// The file is read as it stands, whatever it holds; one that is short of lines, holds NUL bytes
// or is not UTF-8 is told about once the main window shows, and kept as it is beside the new
// one at the first save, so a file damaged outside the program is not lost to it unseen.
void App::noteDamage(const QByteArray &bytes, const QStringList &lines)
{
    // The last line end closes the last line; it does not open one more.
    const qsizetype lineCount = lines.size() - (lines.constLast().isEmpty() ? 1 : 0);
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = utf8(bytes);

    QStringList damage;
    if (lineCount < kFileLines)
        damage << inLanguage(QStringLiteral("it has %1 lines instead of %2"),
                             QStringLiteral("ha %1 righe invece di %2"))
                      .arg(lineCount)
                      .arg(kFileLines);
    if (bytes.contains('\0'))
        damage << inLanguage(QStringLiteral("it holds NUL bytes"),
                             QStringLiteral("contiene byte NUL"));
    if (utf8.hasError())
        damage << inLanguage(QStringLiteral("it is not valid UTF-8 text"),
                             QStringLiteral("non è testo UTF-8 valido"));
    if (damage.isEmpty())
        return;

    // A name of its own, never an earlier copy's.
    const QDir folder(DataFolder);
    QDateTime stamp = Clock::current().now();
    QString copyPath;
    do {
        copyPath = folder.filePath(NomeDB + QStringLiteral(".damaged-") +
                                   stamp.toString(QStringLiteral("yyyyMMdd-HHmmss")));
        stamp = stamp.addSecs(1);
    } while (QFileInfo::exists(copyPath) || QFileInfo(copyPath).isSymLink());
    m_damaged = {bytes, copyPath};

    startUpNotices << inLanguage(QStringLiteral("The results file “%1” looks damaged: %2. What "
                                                "could be read of it is shown. Before anything is "
                                                "saved over it, the file as it is now will be "
                                                "kept as “%3”."),
                                 QStringLiteral("Il file dei risultati “%1” sembra danneggiato: "
                                                "%2. Viene mostrato ciò che se ne è potuto "
                                                "leggere. Prima di salvarvi sopra, il file com’è "
                                                "ora sarà conservato come “%3”."))
                          .arg(QDir::toNativeSeparators(databasePath()),
                               damage.join(QStringLiteral("; ")),
                               QDir::toNativeSeparators(copyPath));
}

// The damaged file's bytes go beside it before anything replaces it; until they are there,
// no save replaces it.
bool App::keepDamagedFile()
{
    if (m_damaged.copyPath.isEmpty())
        return true;
    QString reason;
    if (!writeNewFile(m_damaged.copyPath, m_damaged.bytes, reason)) {
        m_lastFileError =
            inLanguage(QStringLiteral("The results could not be saved to “%1”: its damaged "
                                      "content could not first be kept as “%2”: %3."),
                       QStringLiteral("Impossibile salvare i risultati in “%1”: il suo contenuto "
                                      "danneggiato non ha potuto prima essere conservato come "
                                      "“%2”: %3."))
                .arg(QDir::toNativeSeparators(databasePath()),
                     QDir::toNativeSeparators(m_damaged.copyPath), reason);
        return false;
    }
    m_damaged = {};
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
    if (!readWholeFile(path, kLargestFile, bytes, reason)) {
        m_lastFileError = fileErrorText(*this, path, reason, false);
        return false;
    }
    QString text = QString::fromUtf8(bytes);
    // Any number of byte-order marks may open the file; were one left on line 1, the next
    // save would write it as the file's own mark and the read after that would drop it.
    while (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    noteDamage(bytes, lines);
    // A short file reads its missing lines as empty; a long one keeps its first lines.
    for (int i = 1; i <= kFileLines; ++i)
        Riga[i] = i - 1 < lines.size() ? lines.at(i - 1) : QString();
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
    QStringList lines;
    for (int i = 1; i <= kFileLines; ++i)
        lines << Riga[i];
    if (!keepDamagedFile())
        return false;
    QString reason;
    if (!writeLines(*this, databasePath(), lines, reason)) {
        m_lastFileError = fileErrorText(*this, databasePath(), reason, true);
        return false;
    }
    storePassword();
    return true;
}

void App::storePassword()
{
    if (ProxyServer.isEmpty())
        return;
    if (!credentials().setPassword(ProxyServer, ProxyUserName, ProxyPassword))
        PasswordOnlyForThisRun = true;
    else if (keepsLegacyPassword())
        // The store holds it now: the next save leaves the file without it.
        m_legacyPassword = {};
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

    if (const QString field = lineField(Riga[3], 5); !field.isEmpty()) {
        // A password left in the file by an old version moves into the credential store at
        // once, and the file is rewritten without it. When the store cannot take it, the file
        // keeps it, as it is, until the store can; this run uses it.
        ProxyPassword = settings.legacyPassword;
        if (ProxyServer.isEmpty() ||
            credentials().setPassword(ProxyServer, ProxyUserName, ProxyPassword)) {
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
    if (const auto stored = credentials().password(ProxyServer, ProxyUserName))
        ProxyPassword = *stored;
    else if (!credentials().reachable())
        PasswordOnlyForThisRun = true;
}
