// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app.h"
#include "menu.h"
#include "online/finestra_aggiorna_db.h"
#include "online/finestra_imposta_fuso.h"
#include "online/finestra_proxy.h"
#include "platform/browser.h"
#include "platform/menu_bar.h"
#include "platform/message_box.h"

#include <QApplication>

namespace {

void setText(const char *item, const QString &text)
{
    Menu().item(QString::fromLatin1(item))->setText(text);
}

void enable(const char *item)
{
    Menu().item(QString::fromLatin1(item))->setEnabled(true);
}

} // namespace

// Runs at each menu update, as the enabling registered in _ApplicationAddMenuHandlers. Items are
// only ever enabled here, never disabled. Only the English build retitles the items; any other
// language keeps the texts the items already carry.
void App::Event_EnableMenuItems()
{
    if (inEnglish()) {
        // The About title takes AppName, so it follows the build's constant rather than a fixed
        // name.
        setText("Appleinfosu", QStringLiteral("About ") + AppName + QStringLiteral(" ..."));
        setText("SaveDatabase", QStringLiteral("Save Results Database"));
        setText("OpzioniAggiornaOnline", QStringLiteral("Online Update..."));
        setText("SetTimezone", QStringLiteral("Set Timezone..."));
        setText("SetProxy", QStringLiteral("Set Proxy..."));
        setText("GotoSite", QStringLiteral("Go to Vantor 2008 web site..."));
        setText("MakeDonation", QStringLiteral("Make a donation..."));
        setText("FileQuit", QStringLiteral("Quit"));
        setText("EditUndo", QStringLiteral("Undo"));
        setText("EditCut", QStringLiteral("Cut"));
        setText("EditCopy", QStringLiteral("Copy"));
        setText("EditPaste", QStringLiteral("Paste"));
        setText("EditClear", QStringLiteral("Clear"));
    }
    enable("OpzioniAggiornaOnline");
    enable("SetProxy");
    enable("GotoSite");
    enable("MakeDonation");
    // Save is also offered with no data changed when the credential store owes something. For
    // example, a refused password write leaves DatiModificati false but makes passwordAwaitsSave()
    // true, and the next save asks the store again.
    if (DatiModificati || passwordAwaitsSave())
        enable("SaveDatabase");
}

bool App::_OpzioniAggiornaOnline_Action()
{
    FinestraAggiornaDB::instance().show();
    return false;
}

bool App::_SaveDatabase_Action()
{
    // The save is told over whichever window is active, which may be none; its result is not
    // passed on to the menu.
    saveAndTell(QApplication::activeWindow());
    return false;
}

// A failed save keeps the data marked unsaved; the user is told which file and why.
bool App::saveAndTell(QWidget *parent)
{
    // When ComandoSalva fails, lastFileError() holds the sentence naming the file and the reason,
    // and that sentence is shown unchanged.
    if (!ComandoSalva()) {
        MessageBox::current().inform(parent, lastFileError());
        return false;
    }
    return true;
}

bool App::_SetTimezone_Action()
{
    FinestraImpostaFuso::instance().show();
    return false;
}

bool App::_SetProxy_Action()
{
    FinestraProxy::instance().show();
    return false;
}

bool App::_GotoSite_Action()
{
    Browser::current().openUrl(WebSiteURL);
    return false;
}

bool App::_MakeDonation_Action()
{
    Browser::current().openUrl(DonationURL);
    return false;
}

void App::_ApplicationAddMenuHandlers()
{
    // Each lambda captures this, so the bindings call into the one App object for every later menu
    // event.
    MenuBar &menu = Menu();
    menu.setApplicationEnabling([this] { Event_EnableMenuItems(); });
    menu.bind(QStringLiteral("OpzioniAggiornaOnline"),
              [this] { return _OpzioniAggiornaOnline_Action(); });
    menu.bind(QStringLiteral("SaveDatabase"), [this] { return _SaveDatabase_Action(); });
    menu.bind(QStringLiteral("SetTimezone"), [this] { return _SetTimezone_Action(); });
    menu.bind(QStringLiteral("SetProxy"), [this] { return _SetProxy_Action(); });
    menu.bind(QStringLiteral("GotoSite"), [this] { return _GotoSite_Action(); });
    menu.bind(QStringLiteral("MakeDonation"), [this] { return _MakeDonation_Action(); });
}
