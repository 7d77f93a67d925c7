// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app.h"

#include "online/finestra_aggiorna_db.h"
#include "online/finestra_proxy.h"
#include "platform/credential_store.h"
#include "platform/desktop_notice.h"
#include "platform/keychain_credential_store.h"
#include "platform/message_box.h"
#include "platform/window.h"

#include <QApplication>
#include <QDir>

namespace {

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

} // namespace

QString App::credentialService()
{
    return QStringLiteral("Vantor 2008 proxy");
}

CredentialStore &App::credentials()
{
    if (!m_credentials)
        m_credentials = std::make_unique<KeychainCredentialStore>(credentialService());
    return *m_credentials;
}

void App::setCredentialStore(std::unique_ptr<CredentialStore> store)
{
    m_credentials = std::move(store);
}

QString App::passwordForThisRunText() const
{
    return inLanguage(QStringLiteral("the password is kept for this run only"),
                      QStringLiteral("la password vale solo per questa sessione"));
}

QString App::storeCauseText(const ProxyPasswordState::Cause &cause) const
{
    switch (cause.answer) {
    case StoreAnswer::Refused:
        return inLanguage(QStringLiteral("the desktop's password store refused the request"),
                          QStringLiteral("l'archivio delle password del desktop ha rifiutato la "
                                         "richiesta"));
    case StoreAnswer::Unreachable:
        return inLanguage(
            QStringLiteral("the desktop's password store cannot be reached"),
            QStringLiteral("l'archivio delle password del desktop non è raggiungibile"));
    default:
        break;
    }
    if (cause.words.isEmpty())
        return inLanguage(QStringLiteral("the desktop's password store failed without a word"),
                          QStringLiteral("l'archivio delle password del desktop non è riuscito "
                                         "senza dire perché"));
    return inLanguage(QStringLiteral("the desktop's password store answered “%1”"),
                      QStringLiteral("l'archivio delle password del desktop ha risposto “%1”"))
        .arg(cause.words);
}

bool App::passwordOnlyForThisRun() const
{
    return m_password.onlyForThisRun({ProxyServer, ProxyUserName}, ProxyPassword);
}

// What the store has not taken for the settings in use (a password it refused, a clearing it
// did not carry out, an old file's password still to move) waits for a save, which asks again.
bool App::passwordAwaitsSave() const
{
    const ProxyEntry entry{ProxyServer, ProxyUserName};
    return m_password.refusal(entry, ProxyPassword).has_value() ||
           !m_password.legacyField(entry, ProxyPassword).isEmpty();
}

QString App::passwordNotice() const
{
    const ProxyEntry entry{ProxyServer, ProxyUserName};
    if (ProxyServer.isEmpty())
        return {};
    if (m_password.waiting())
        return inLanguage(QStringLiteral("Waiting for the desktop's password store to answer."),
                          QStringLiteral("In attesa della risposta dell'archivio delle password "
                                         "del desktop."));
    // With no store on the bus nothing is known of what it holds: nothing is said of it.
    if (const auto cause = m_password.refusal(entry, ProxyPassword)) {
        const bool noStore = cause->answer == StoreAnswer::Unreachable;
        const QString what =
            !ProxyPassword.isEmpty() ? passwordForThisRunText()
            : noStore ? inLanguage(QStringLiteral("the cleared password could not be removed"),
                                   QStringLiteral("la password cancellata non è stata rimossa"))
                      : inLanguage(QStringLiteral("the cleared password is still stored"),
                                   QStringLiteral("la password cancellata è ancora conservata"));
        return capitalised(storeCauseText(*cause)) + QStringLiteral(": ") + what + QLatin1Char('.');
    }
    if (const auto cause = m_password.readFailure(entry); cause && ProxyPassword.isEmpty())
        return capitalised(storeCauseText(*cause)) + QStringLiteral(": ") +
               (cause->answer == StoreAnswer::Unreachable
                    ? inLanguage(QStringLiteral("the proxy password could not be read."),
                                 QStringLiteral("la password del proxy non è stata letta."))
                    : inLanguage(QStringLiteral("the stored password could not be read."),
                                 QStringLiteral("la password conservata non è stata letta.")));
    return {};
}

// The start: the password of the proxy in use, from the store, or from the results file of an
// old version, which moves it to the store. Either answers later; the run goes on meanwhile.
void App::readStoredPassword(const QString &legacyField, const QString &legacyPassword)
{
    if (!legacyField.isEmpty()) {
        ProxyPassword = legacyPassword;
        if (ProxyServer.isEmpty()) {
            // No proxy to keep it for: the file loses it now.
            AggiornaRigaImpostazioni();
            if (!ScriviDatabase()) {
                // The file still holds the password: the data stay marked unsaved, so that a
                // later save removes it.
                startUpNotices << lastFileError();
                DatiModificati = true;
            }
            return;
        }
        // The file keeps it as it stands until the store has taken it.
        m_password.legacyFound({ProxyServer, ProxyUserName}, legacyPassword, legacyField);
        AggiornaRigaImpostazioni();
        storePassword();
        return;
    }
    // A proxy with no user name needs no password.
    if (ProxyServer.isEmpty() || ProxyUserName.isEmpty())
        return;
    const ProxyEntry entry{ProxyServer, ProxyUserName};
    const int request = m_password.readAsked(entry);
    credentials().read(entry.server, entry.user,
                       [this, request, entry](StoreAnswer answer, const QString &text) {
                           storedPasswordRead(request, entry, answer, text);
                       });
}

// After the file is written: the store is asked to change what it holds, and nothing else.
void App::storePassword()
{
    const ProxyEntry entry{ProxyServer, ProxyUserName};
    const QString password = ProxyPassword;
    const ProxyPasswordState::Request change = m_password.toAsk(entry, password);
    if (change == ProxyPasswordState::Request::None)
        return;
    const int request = m_password.asked(entry, password);
    auto answer = [this, request](StoreAnswer outcome, const QString &words) {
        passwordAnswered(request, outcome, words);
    };
    if (change == ProxyPasswordState::Request::Write)
        credentials().write(entry.server, entry.user, password, std::move(answer));
    else
        credentials().remove(entry.server, entry.user, std::move(answer));
    showPasswordState();
}

void App::storedPasswordRead(int request, const ProxyEntry &entry, StoreAnswer answer,
                             const QString &text)
{
    const ProxyPasswordState::Outcome outcome = m_password.readAnswered(request, answer, text);
    // The settings still those read, and no password given meanwhile: the stored one is used.
    if (outcome.password && ProxyServer == entry.server && ProxyUserName == entry.user &&
        ProxyPassword.isEmpty())
        ProxyPassword = *outcome.password;
    tellOfPassword(outcome);
    showPasswordState();
}

void App::passwordAnswered(int request, StoreAnswer answer, const QString &words)
{
    const ProxyPasswordState::Outcome outcome = m_password.answered(request, answer, words);
    // The store holds the old file's password now, so the file drops it: at once when it holds
    // what the file holds, or else with the save of the changes.
    if (outcome.legacyMoved && !DatiModificati && !Uscita) {
        AggiornaRigaImpostazioni();
        if (!ScriviDatabase()) {
            MessageBox::current().inform(QApplication::activeWindow(), lastFileError());
            DatiModificati = true;
        }
    }
    tellOfPassword(outcome);
    showPasswordState();
}

namespace {

// What a refused write or removal means, by what was asked and whether the run goes on.
struct RefusalWording
{
    bool cleared;
    bool closing;
    const char *english;
    const char *italian;
};

constexpr RefusalWording kRefusalWordings[] = {
    {false, false,
     "The proxy password could not be stored: %1. The password is kept for this run only; the "
     "next save asks the store again.",
     "Non è stato possibile conservare la password del proxy: %1. La password vale solo per "
     "questa sessione; il prossimo salvataggio lo chiederà di nuovo all'archivio."},
    {false, true,
     "The proxy password could not be stored: %1. The password is not kept, and must be typed "
     "again in the proxy settings at the next start.",
     "Non è stato possibile conservare la password del proxy: %1. La password non viene "
     "conservata e andrà inserita di nuovo nelle impostazioni del proxy al prossimo avvio."},
    {true, false,
     "The proxy password you cleared could not be removed: %1. The next save asks the store "
     "again.",
     "Non è stato possibile rimuovere la password del proxy che hai cancellato: %1. Il prossimo "
     "salvataggio lo chiederà di nuovo all'archivio."},
    {true, true,
     "The proxy password you cleared could not be removed: %1. The next start brings it back; "
     "clear it again in the proxy settings.",
     "Non è stato possibile rimuovere la password del proxy che hai cancellato: %1. Il prossimo "
     "avvio la riporterà; cancellala di nuovo nelle impostazioni del proxy."},
};

} // namespace

QString App::refusalMessage(bool cleared, const ProxyPasswordState::Cause &cause) const
{
    // Of a store not on the bus nothing is known: whether the next start finds the password.
    if (cleared && Uscita && cause.answer == StoreAnswer::Unreachable)
        return inLanguage(QStringLiteral("The proxy password you cleared could not be removed: "
                                         "%1. If the next start brings it back, clear it again "
                                         "in the proxy settings."),
                          QStringLiteral("Non è stato possibile rimuovere la password del proxy "
                                         "che hai cancellato: %1. Se il prossimo avvio la "
                                         "riporterà, cancellala di nuovo nelle impostazioni del "
                                         "proxy."))
            .arg(storeCauseText(cause));
    for (const RefusalWording &wording : kRefusalWordings) {
        if (wording.cleared == cleared && wording.closing == Uscita)
            return inLanguage(QString::fromUtf8(wording.english),
                              QString::fromUtf8(wording.italian))
                .arg(storeCauseText(cause));
    }
    return {};
}

// What an answer is told, in the build's language; empty when nothing. After the close only
// what was lost is told: a password not kept, a cleared one still stored.
QString App::passwordMessage(const ProxyPasswordState::Outcome &outcome) const
{
    const QString cause = storeCauseText(outcome.cause);
    switch (outcome.tell) {
    case ProxyPasswordState::Tell::Nothing:
        break;
    case ProxyPasswordState::Tell::Refused:
        return refusalMessage(outcome.cleared, outcome.cause);
    case ProxyPasswordState::Tell::LegacyKept:
        if (Uscita)
            break;
        return inLanguage(QStringLiteral("The proxy password is still kept in the results file "
                                         "“%1”, as before: %2. It moves to the store at a later "
                                         "save, once the store takes it."),
                          QStringLiteral("La password del proxy resta nel file dei risultati "
                                         "“%1”, come prima: %2. Vi sarà spostata con un "
                                         "salvataggio successivo, quando l'archivio la "
                                         "accetterà."))
            .arg(QDir::toNativeSeparators(databasePath()), cause);
    case ProxyPasswordState::Tell::ReadFailed:
        if (Uscita)
            break;
        // With no store on the bus there is no stored one to speak of.
        if (outcome.cause.answer == StoreAnswer::Unreachable)
            return inLanguage(QStringLiteral("The proxy password could not be read: %1. Type it "
                                             "in the proxy settings to use it in this run."),
                              QStringLiteral("Non è stato possibile leggere la password del "
                                             "proxy: %1. Inseriscila nelle impostazioni del proxy "
                                             "per usarla in questa sessione."))
                .arg(cause);
        return inLanguage(QStringLiteral("The proxy password could not be read: %1. Type it in "
                                         "the proxy settings to use it in this run; the stored "
                                         "one is left as it is."),
                          QStringLiteral("Non è stato possibile leggere la password del proxy: "
                                         "%1. Inseriscila nelle impostazioni del proxy per usarla "
                                         "in questa sessione; quella conservata resta com'è."))
            .arg(cause);
    }
    return {};
}

void App::tellOfPassword(const ProxyPasswordState::Outcome &outcome)
{
    const QString text = passwordMessage(outcome);
    if (text.isEmpty())
        return;
    QWidget *parent = QApplication::activeWindow();
    if (!parent && mainWindow())
        parent = mainWindow()->frame();
    MessageBox::current().inform(parent, text);
}

void App::tellOfUnansweredAtTheEnd()
{
    const auto pending = m_password.latestUnanswered();
    // An old file's password the store has not taken yet: the file keeps it, nothing is lost.
    if (!pending || !m_password.legacyField(pending->entry, pending->password).isEmpty())
        return;
    const QString text =
        !pending->password.isEmpty()
            ? inLanguage(QStringLiteral("The proxy password may not be stored: the desktop's "
                                        "password store had not answered when Vantor 2008 "
                                        "ended. If the proxy settings show no password at the "
                                        "next start, type it there again."),
                         QStringLiteral("La password del proxy potrebbe non essere stata "
                                        "conservata: l'archivio delle password del desktop non "
                                        "aveva ancora risposto alla chiusura di Vantor 2008. Se "
                                        "al prossimo avvio le impostazioni del proxy non mostrano "
                                        "la password, inseriscila di nuovo."))
            : inLanguage(QStringLiteral("The proxy password you cleared may still be stored: the "
                                        "desktop's password store had not answered when Vantor "
                                        "2008 ended. If the proxy settings show it at the next "
                                        "start, clear it there again."),
                         QStringLiteral("La password del proxy che hai cancellato potrebbe essere "
                                        "ancora conservata: l'archivio delle password del desktop "
                                        "non aveva ancora risposto alla chiusura di Vantor 2008. "
                                        "Se al prossimo avvio le impostazioni del proxy la "
                                        "mostrano, cancellala di nuovo."));
    DesktopNotice::current().tell(
        inLanguage(QStringLiteral("Proxy password"), QStringLiteral("Password del proxy")), text);
}

// The open windows show the new state; a run that waited for the store's answer ends now.
void App::showPasswordState()
{
    if (FinestraProxy *proxy = FinestraProxy::existing())
        proxy->showPasswordState();
    if (FinestraAggiornaDB *update = FinestraAggiornaDB::existing())
        update->showPasswordState();
    endOnceAnswered();
}
