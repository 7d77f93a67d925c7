// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/proxy_password_state.h"
#include "data/language.h"
#include "data/results_layout.h"
#include "data/results_reading.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class CredentialStore;
class MenuBar;
class QWidget;
class SingleCopy;
class Window;
struct Window1Controls;

// The one application object: the results database in memory, the build's constants and
// texts, the user's settings and the flags through which the main window's pages coordinate.
// Everything reaches it through app() and reads and writes its members directly.
class App
{
public:
    static constexpr int kLastLine = 329;
    static constexpr int kFileLines = results::kFileLines;
    static constexpr const char *kSeparator = "<->";

    // language: "EN" or "IT"; the build's own unless a test asks for the other.
    explicit App(QString language = QStringLiteral(VANTOR_LANGUAGE));
    ~App();
    App(const App &) = delete;
    App &operator=(const App &) = delete;

    // Results database and active group.
    std::array<QString, kLastLine + 1> Riga;
    int GruppoAttivo = 0;

    // Build-time constants.
    QString AppVersion;
    QString AppName;
    QString DocType;
    QString WebSiteURL;
    QString NomeDB;
    QString NomeDBOnLine;
    QString UrlTimeZoneConverter;
    QString DefaultTimeZoneArea;
    QString DonationURL;
    QString AppLanguage;

    // Texts in the build's language.
    QString DaStabilireTxt;
    QString MsgConnessioneinCorso;
    QString MsgHostContattato;
    QString MsgAggiornamentoInCorso;
    QString MsgCalcoloTimezoneInCorso;
    QString MsgErroreDiConnessione;
    QString MsgNewAppVersion;
    QString MsgPareggioImpossibile;

    // User's settings.
    double TimeZoneSecondsDiff = 0.0;
    QString ProxyServer;
    QString ProxyUserName;
    QString ProxyPassword;

    // Unsaved changes, refresh and suppression flags.
    bool DatiModificati = false;
    bool DatiGruppoModificati = false;
    bool DatiTabelloneModificati = false;
    bool StatisticheDaAggiornare = false;
    bool TabelloneDaAggiornare = false;
    bool AlberoTabelloneDaAggiornare = false;
    bool PrimoClickSulTabellone = false;
    bool PrimoClickSulleStatistiche = false;
    bool DisabilitaSensibilitaMenuQualifiche = false;
    bool SospendiSensibilitaTabellone = false;
    bool SospendiSensibilitaCampoFuso = false;

    // Closing flow.
    bool Uscita = false;
    int NumeroBottone = 0;

    void Event_Open();

    // Results database file. Each returns false when the file could not be used;
    // lastFileError() then says why.
    bool LeggiDatabase();
    bool CreaNuovoDatabase();
    bool ScriviDatabase();
    bool ComandoSalva();
    // Our own: the Save command's save, as the Save menu item and the closing prompt make it:
    // the user is told, over parent, why it failed. What the credential store answers for the
    // password is told when it answers; after the closing prompt's save (Uscita) it says that
    // what lasted for this run only is lost.
    bool saveAndTell(QWidget *parent);

    // Settings line (line 3).
    void AggiornaRigaImpostazioni();
    void LeggiRigaImpostazioni();

    // Lines <-> main-window controls.
    void LeggiDatiGruppo(int group);
    void AggiornaDatiGruppo(int group);
    void DisegnaBandiereGruppo();
    void LeggiRisultatiTabellone();
    void AggiornaRisultatiTabellone();

    // Menu bar: the enabling at every menu update and the application's six commands.
    void Event_EnableMenuItems();
    bool _OpzioniAggiornaOnline_Action();
    bool _SaveDatabase_Action();
    bool _SetTimezone_Action();
    bool _SetProxy_Action();
    bool _GotoSite_Action();
    bool _MakeDonation_Action();
    // Binds the six commands to their items; once, at start-up, before the first window.
    void _ApplicationAddMenuHandlers();

    // Statistics.
    void CalcolaStatistiche(int kind);
    int NumeroSquadra(const QString &name) const;
    void DisegnaTabellaSquadreStat();

    // Lookups.
    int NumeroMese(const QString &month) const;
    QImage AssegnaBandiera(const QString &team) const;
    // Our own: a team the flag lookup knows by name, in the build's language.
    bool knownTeam(const QString &team) const;

    // Our own: a text of ours in the build's language.
    QString inLanguage(const QString &english, const QString &italian) const;
    // Our own: the build's language, as a text that exists in both tests it.
    bool inEnglish() const { return isEnglish(AppLanguage); }
    bool inItalian() const { return isItalian(AppLanguage); }

    // Our own: where the results file lives, the full path of it, and the reason the last
    // file operation failed, as a sentence for the user (empty after a success).
    QString DataFolder;
    QString databasePath() const;
    QString lastFileError() const { return m_lastFileError; }
    // The file read at the start looked damaged, and no save has yet written what was read.
    bool damagedReadingUnsaved() const;
    // Our own: the credential store that holds the proxy password; the desktop's unless a
    // test gives another. What is known of the password there, and the words for it.
    CredentialStore &credentials();
    void setCredentialStore(std::unique_ptr<CredentialStore> store);
    const ProxyPasswordState &passwordState() const { return m_password; }
    // The password of the settings in use lasts this run only: the store did not take it.
    bool passwordOnlyForThisRun() const;
    // The store has not taken what the settings in use ask of it (a password, a clearing, an
    // old file's password), and the next save asks it again: Save stays available.
    bool passwordAwaitsSave() const;
    // The words for that state, the same wherever it is told: "the password is kept for this
    // run only", in the build's language, without a capital or a full stop.
    QString passwordForThisRunText() const;
    // Why the store did not carry out a request, from its answer (refused, out of reach, or a
    // failure in its own words): the one wording of the cause for every message and window,
    // without a capital.
    QString storeCauseText(const ProxyPasswordState::Cause &cause) const;
    // What the proxy and update windows say of the password of the settings in use: waiting
    // for the store, refused and why, or not read at the start and why; empty when all is well.
    QString passwordNotice() const;

    // Our own: what the start-up has to tell the user once the main window shows (a damaged
    // results file, a settings line that could not be rewritten). What the credential store
    // answers is told when it answers.
    QStringList startUpNotices;

    // Our own: the lock that keeps a second copy off this data folder, when the start-up took
    // one (most tests take none). Every save first asks it: false, with lastFileError() set,
    // while another copy holds the lock.
    SingleCopy *singleCopy = nullptr;
    bool mayWriteResults();

    // Our own: makes the data folder when it is missing and tells whether it can be used;
    // lastFileError() then says why not. Every operation on the results file starts with it.
    bool prepareDataFolder();

    // Our own: what the reader of the results file needs of this program: the labels and the
    // schedule of its language, the kind tag, the undetermined team and the month names.
    ResultsFileRules resultsFileRules() const;

    // Our own: the largest results file read; the real one is some ten kilobytes.
    static constexpr qint64 kLargestFile = 1024 * 1024;

    // Credential store's service name: this program's own.
    static QString credentialService();

    // Our own: the one menu bar, built on first use (Menu()).
    MenuBar &menuBar();

    // The main window as the platform's window: the open one, or nullptr; and the one that
    // opening the program shows, made on first reference.
    Window *mainWindow() const;
    Window &openMainWindow();
    // The open main window's controls, resolved when it was made; nullptr when none is open.
    const Window1Controls *mainControls() const;

    // Quits the application with an exit code: ends the event loop, once the credential store
    // has answered every write and removal and its answer has been told (its prompt may still
    // be open), or once closingWait has passed; the start's read is not waited for. Tests put
    // a handler of their own in place, as the event loop of a test must go on.
    void Quit(int exitCode);
    std::function<void(int exitCode)> quitHandler;
    std::chrono::milliseconds closingWait{30000};

private:
    void removeSaveLeftovers();
    QString setAsideTooLargeFile();
    // defaults: the new file's lines, whose labels the message names.
    void noteDamage(const QByteArray &bytes, const ResultsReading &reading,
                    const QStringList &defaults);
    bool keepDamagedFile();
    // The password's requests to the store, made after the file is written or at the start,
    // and their answers, told to the user and shown in the open windows.
    void storePassword();
    void readStoredPassword(const QString &legacyField, const QString &legacyPassword);
    void passwordAnswered(int request, StoreAnswer answer, const QString &words);
    void storedPasswordRead(int request, const ProxyEntry &entry, StoreAnswer answer,
                            const QString &text);
    void tellOfPassword(const ProxyPasswordState::Outcome &outcome);
    QString passwordMessage(const ProxyPasswordState::Outcome &outcome) const;
    QString refusalMessage(bool cleared, const ProxyPasswordState::Cause &cause) const;
    void showPasswordState();
    // The run ends with a write or removal unanswered (the store's prompt may still be open):
    // what may be lost is told where no window is needed, as none is left.
    void tellOfUnansweredAtTheEnd();
    void endOnceAnswered();
    void quitNow(int exitCode);

    ProxyPasswordState m_password;
    // The run ends once the store has answered: the exit code asked for.
    std::optional<int> m_quitWhenAnswered;
    // The end of the wait for the store after the close.
    QTimer m_closingTimer;

    // A results file that looked damaged when it was read: its bytes as read, kept beside it
    // before the first save replaces the file, and when the damage was found, from which the
    // copy's name is chosen at that save. Empty otherwise, and once the copy is made.
    struct DamagedFile
    {
        QByteArray bytes;
        QDateTime stamp;
    };
    DamagedFile m_damaged;

    QString m_language;
    QString m_lastFileError;
    std::unique_ptr<CredentialStore> m_credentials;
    std::unique_ptr<MenuBar> m_menuBar;
};

// The one application object; valid from its creation to its destruction.
App &app();
bool appExists();
