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
    return sameText(AppLanguage, QStringLiteral("IT")) ? italian : english;
}

QString App::databasePath() const
{
    return QDir(DataFolder).filePath(NomeDB);
}

bool App::prepareDataFolder()
{
    if (DataFolder.isEmpty())
        DataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QFileInfo folder(DataFolder);
    if (DataFolder.isEmpty() || !QDir().mkpath(DataFolder) || !folder.isDir() ||
        !folder.isReadable() || !folder.isWritable()) {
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

bool App::LeggiDatabase()
{
    m_lastFileError.clear();
    if (!prepareDataFolder())
        return false;
    const QString path = databasePath();
    if (!QFileInfo::exists(path) && !CreaNuovoDatabase())
        return false;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastFileError = fileErrorText(*this, path, file.errorString(), false);
        return false;
    }
    QString text = QString::fromUtf8(file.readAll());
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

    if (!lineField(Riga[3], 5).isEmpty()) {
        // A password left in the file by an old version moves into the credential store at
        // once, and the file is rewritten without it. When the store cannot take it, the file
        // keeps it and this run uses it.
        ProxyPassword = settings.legacyPassword;
        AggiornaRigaImpostazioni();
        if (ProxyServer.isEmpty() ||
            credentials().setPassword(ProxyServer, ProxyUserName, ProxyPassword))
            ScriviDatabase();
        else
            PasswordOnlyForThisRun = true;
        return;
    }
    if (ProxyServer.isEmpty())
        return;
    if (const auto stored = credentials().password(ProxyServer, ProxyUserName))
        ProxyPassword = *stored;
    else if (!credentials().reachable())
        PasswordOnlyForThisRun = true;
}
