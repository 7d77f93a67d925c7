#include "app/app.h"
#include "default_database.h"
#include "platform/credential_store.h"
#include "platform/text.h"
#include "platform/whole_file.h"
#include "settings_line.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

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

bool writeLines(const QString &path, const QStringList &lines, QString &reason)
{
    QByteArray content;
    for (const QString &line : lines) {
        content += line.toUtf8();
        content += '\n';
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

bool App::LeggiDatabase()
{
    m_lastFileError.clear();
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
    if (!writeLines(databasePath(), defaultDatabaseLines(*this), reason)) {
        m_lastFileError = fileErrorText(*this, databasePath(), reason, true);
        return false;
    }
    return true;
}

bool App::ScriviDatabase()
{
    m_lastFileError.clear();
    if (!prepareDataFolder())
        return false;
    QStringList lines;
    for (int i = 1; i <= kFileLines; ++i)
        lines << Riga[i];
    QString reason;
    if (!writeLines(databasePath(), lines, reason)) {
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
