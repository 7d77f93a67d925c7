// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app.h"

#include "build_constants.h"
#include "platform/menu_bar.h"
#include "server_addresses.h"

namespace {
// The one live App: the constructor sets it, and the destructor clears it only if it still points
// at that App.
App *theApp = nullptr;
}

App &app()
{
    // Only checked in debug builds; callers that may run with no App should ask appExists() first.
    Q_ASSERT(theApp);
    return *theApp;
}

bool appExists()
{
    return theApp != nullptr;
}

App::App(QString language) : m_language(std::move(language))
{
    // The most recently constructed App wins, and an older one going away leaves it in place.
    theApp = this;
}

App::~App()
{
    if (theApp == this)
        theApp = nullptr;
}

// Fills the shared settings that other windows read, such as AppVersion for the About window; the
// language texts depend on the language given to the constructor.
void App::Event_Open()
{
    using namespace buildconstants;
    AppVersion = QStringLiteral(VANTOR_VERSION); // the project's version in CMakeLists.txt
    const ServerAddresses &servers = ServerAddresses::current();
    WebSiteURL = servers.webSite();
    AppName = QStringLiteral("Vantor 2008");
    DocType = QStringLiteral("vantor2008onlinedb");
    UrlTimeZoneConverter = servers.timeZoneConverter();
    DefaultTimeZoneArea = QStringLiteral("Europe/Zurich");
    TimeZoneSecondsDiff = 0;
    // No proxy is set when the program opens.
    ProxyServer.clear();
    ProxyUserName.clear();
    ProxyPassword.clear();
    AppLanguage = m_language;

    // Two carriage returns put the closing question of the new-version message in a paragraph of
    // its own.
    const QString cr2 = QStringLiteral("\r\r");
    // Builds the donation link from the base and account constants; only the language code
    // changes, so donation("IT") ends in "&lc=IT&bn=PP%2dDonationsBF&charset=UTF%2d8".
    const auto donation = [](const char *lc) {
        return QString::fromLatin1(kDonationBase) + QStringLiteral("?cmd=_donations&business=") +
               QString::fromLatin1(kDonationAccount) +
               QStringLiteral("&item_name=Vantor2008&page_style=Vantor2008&no_shipping=1"
                              "&cn=Your%20comment&tax=0&currency_code=EUR&lc=") +
               QString::fromLatin1(lc) + QStringLiteral("&bn=PP%2dDonationsBF&charset=UTF%2d8");
    };

    // Two separate tests, as every language test of the program: any other code leaves the
    // texts empty.
    if (inItalian()) {
        DaStabilireTxt = QStringLiteral("(da stabilire)");
        NomeDB = QStringLiteral("Vantor 2008 DB (ITA).tdb");
        // The results file is named by a language suffix added to the server's base, here
        // "it.txt", and "en.txt" for English.
        NomeDBOnLine = servers.onlineResultsBase() + QStringLiteral("it.txt");
        MsgConnessioneinCorso = QStringLiteral("Connessione al server in corso ...");
        MsgHostContattato = QStringLiteral("Server contattato. Attendo risposta ...");
        MsgAggiornamentoInCorso = QStringLiteral("Aggiornamento in corso. Attendere ...");
        MsgCalcoloTimezoneInCorso =
            QStringLiteral("Calcolo della differenza oraria in corso. Attendere...");
        MsgErroreDiConnessione = QStringLiteral("Errore di connessione. Vuoi riprovare?");
        // The starred markers stay in the text as written.
        MsgNewAppVersion = QStringLiteral("E' disponibile una nuova versione (v *VERSIONNUMBER*) "
                                          "del programma all'indirizzo: *UPDATEURL*") +
                           cr2 + QStringLiteral("Vuoi scaricarlo ora?");
        MsgPareggioImpossibile = QStringLiteral("pareggio ?!!!");
        DonationURL = donation("IT");
    }
    if (inEnglish()) {
        DaStabilireTxt = QStringLiteral("(not fixed)");
        // The English database name differs from the Italian one only in the "(EN)" tag.
        NomeDB = QStringLiteral("Vantor 2008 DB (EN).tdb");
        NomeDBOnLine = servers.onlineResultsBase() + QStringLiteral("en.txt");
        MsgConnessioneinCorso = QStringLiteral("Contacting host ...");
        MsgHostContattato = QStringLiteral("Host contacted. Waiting for reply ...");
        MsgAggiornamentoInCorso = QStringLiteral("Updating results. Please wait ...");
        MsgCalcoloTimezoneInCorso = QStringLiteral("Computing timezone difference. Please wait...");
        MsgErroreDiConnessione = QStringLiteral("A connection error occurred. Retry ?");
        MsgNewAppVersion = QStringLiteral("A new version (v *VERSIONNUMBER*) of this application "
                                          "in available at: *UPDATEURL*") +
                           cr2 + QStringLiteral("Do you want to download it?");
        MsgPareggioImpossibile = QStringLiteral("draws ?!!!");
        // Same link as the Italian one, with "EN" as the language code.
        DonationURL = donation("EN");
    }
}
