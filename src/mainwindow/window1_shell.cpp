// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's part in the application shell: its opening, the page switch, its menu
// commands and their enabling, closing with the save prompt, and the donation button.
#include "window1.h"

#include "app/about_window.h"
#include "app/app.h"
#include "app/dialog1.h"
#include "app/finestra_registra.h"
#include "app/menu.h"
#include "app/page_switch.h"
#include "data/results_layout.h"
#include "online/main_window_link.h"
#include "platform/bevel_button.h"
#include "platform/browser.h"
#include "platform/menu_bar.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/text_field.h"

#include <QScopedValueRollback>

namespace {

// The page switch's work, done on the main window's controls.
class MainWindowPageSwitch : public PageSwitch
{
public:
    explicit MainWindowPageSwitch(Window1 &window) : w(window) {}

protected:
    void convertKickOffLabels() override { w.ConvertiOrarioIncontri(); }
    void copyGroupBack() override { app().AggiornaDatiGruppo(app().GruppoAttivo); }
    void copyKnockOutBack() override { app().AggiornaRisultatiTabellone(); }
    void refreshPairings() override { w.AggiornaTabellone(); }
    void rebuildSchedule() override
    {
        // Sets the filter to the row it already shows, so that its change handler rebuilds the
        // schedule for the same filter (GeneraCalendario, then a sort).
        PopupMenu *filter = w.ui().scheduleFilter;
        filter->setListIndex(filter->listIndex());
    }
    void fillStatisticsTeams() override { app().DisegnaTabellaSquadreStat(); }
    void enableStatisticsKind() override { w.ui().statisticsKind->setEnabled(true); }
    int statisticsKind() const override { return w.ui().statisticsKind->listIndex(); }
    // The names of the first knock-out stage's labels, in the order those labels are held.
    QStringList quarterFinalists() const override
    {
        QStringList names;
        for (const StaticText *name : w.ui().stages[0].names)
            names << name->text();
        return names;
    }
    void selectStatisticsKind(int kind) override { w.ui().statisticsKind->setListIndex(kind); }
    void startStatistics() override { w.AggiornaStatistiche(); }

private:
    // Held by reference: the switch lives only for one run and must not outlive the window.
    Window1 &w;
};

// What the online windows do on the main window.
class MainWindowOnlineLink : public MainWindowLink
{
public:
    explicit MainWindowOnlineLink(Window1 &window) : w(window) {}

    // Gives -1 while the window has no tab panel, so no page counts as in view.
    int pageInView() const override { return w.tabPanel() ? w.tabPanel()->value() : -1; }
    void convertKickOffLabels() override { w.ConvertiOrarioIncontri(); }
    void refreshPairings() override { w.AggiornaTabellone(); }
    void startStatistics() override { w.AggiornaStatistiche(); }
    void rebuildSchedule() override
    {
        PopupMenu *filter = w.ui().scheduleFilter;
        filter->setListIndex(filter->listIndex());
    }
    void showTimeZoneHours(const QString &hours) override
    {
        for (TextField *field : w.ui().timeZoneFields)
            field->setText(hours);
    }

private:
    Window1 &w;
};

// Expects the menu bar to hold an item of that name; the lookup's result is dereferenced without a
// check.
MenuBarItem &menuItem(const char *name)
{
    return *Menu().item(QString::fromLatin1(name));
}

} // namespace

Window *App::mainWindow() const
{
    return Window1::existing();
}

// Gives null when no main window exists. The link keeps a reference to the window, so it must not
// outlive it.
std::unique_ptr<MainWindowLink> Window1::onlineLink()
{
    Window1 *w = existing();
    return w ? std::make_unique<MainWindowOnlineLink>(*w) : nullptr;
}

const Window1Controls *App::mainControls() const
{
    const Window1 *w = Window1::existing();
    return w ? &w->ui() : nullptr;
}

Window &App::openMainWindow()
{
    return Window1::instance();
}

void Window1::Event_Open()
{
    App &a = app();
    if (Dialog1 *splash = Dialog1::existing())
        splash->close();
    // The group in view is read and its flags drawn before the knock-out scores, so that the group
    // page is filled first.
    a.LeggiDatiGruppo(a.GruppoAttivo);
    a.DisegnaBandiereGruppo();
    // Loading the stored knock-out scores carries no winner forward and marks nothing unsaved.
    {
        const QScopedValueRollback hold(a.SospendiSensibilitaTabellone, true);
        a.LeggiRisultatiTabellone();
    }
    // The date labels as designed: every later conversion starts from these.
    for (int i = 0; i < results::kKnockOutDates; ++i)
        TestoDatatabelloneMemoria[i] = m_ui.dateLabels[i]->text();
    // Runs only after the sources above are stored, because each conversion reads them rather than
    // the labels' current text.
    ConvertiOrarioIncontri();
    // Row 0 is "All Matches", so the schedule starts with every match.
    m_ui.scheduleFilter->setListIndex(0);
}

void Window1::TabPanel1_Change(TabPanel &panel)
{
    // A fresh switch for each change of page, run for the page now in view.
    MainWindowPageSwitch(*this).run(panel.value(), app());
}

void Window1::AddMenuHandlers()
{
    MenuBar &menu = Menu();
    menu.bind(
        QStringLiteral("Appleinfosu"), [this] { return _Appleinfosu_Action(); }, frame());
    menu.bind(
        QStringLiteral("FileQuit"), [this] { return _FileQuit_Action(); }, frame());
    menu.bind(
        QStringLiteral("EditCopiaDati"), [this] { return _EditCopiaDati_Action(); }, frame());
    // The menu bar calls this to set which items are enabled while this window is in front.
    menu.setWindowEnabling(frame(), [this] { Event_EnableMenuItems(); });
}

void Window1::Event_EnableMenuItems()
{
    const App &a = app();
    menuItem("Appleinfosu").setEnabled(true);
    menuItem("SetTimezone").setEnabled(true);

    const int page = pageInView();
    // Outside pages 0 to 3, the copy item keeps whatever text and state it last had.
    if (page < 0 || page > 3)
        return;
    // 64 plus the group number gives its letter: group 1 gives 'A' and group 4 gives 'D'.
    const QString letter(QChar(64 + a.GruppoAttivo));
    const QString italian[] = {
        QStringLiteral("Copia Dati Gruppo ") + letter, QStringLiteral("Copia Dati Tabellone"),
        QStringLiteral("Copia Dati Statistiche"), QStringLiteral("Copia Dati Calendario")};
    const QString english[] = {QStringLiteral("Copy Group ") + letter + QStringLiteral(" Data"),
                               QStringLiteral("Copy Table Data"),
                               QStringLiteral("Copy Statistics Data"),
                               QStringLiteral("Copy Schedule Data")};
    MenuBarItem &copy = menuItem("EditCopiaDati");
    // The two language checks are separate; if neither holds, the item's text stays as it was.
    if (a.inItalian())
        copy.setText(italian[page]);
    if (a.inEnglish())
        copy.setText(english[page]);
    copy.setEnabled(true);
}

bool Window1::_Appleinfosu_Action()
{
    AboutWindow::instance().show();
    return false;
}

// Quitting goes only through the closing of this window, whose prompt can cancel it.
bool Window1::_FileQuit_Action()
{
    close();
    return true;
}

bool Window1::_EditCopiaDati_Action()
{
    CopiaDatiNegliAppunti();
    return false;
}

bool Window1::Event_CancelClose(bool)
{
    App &a = app();
    // With nothing unsaved, the window closes and the program quits without asking.
    if (!a.DatiModificati) {
        a.Uscita = true;
        return false;
    }
    // Whatever closes the prompt but its three buttons (the window manager) is Cancel.
    a.NumeroBottone = 1;
    FinestraRegistra::instance().showModal();
    // Button 0 closes without saving, button 2 saves first, and every other value, the preset 1
    // included, cancels the close.
    switch (a.NumeroBottone) {
    case 0:
        a.Uscita = true;
        // The changes are dropped on purpose, so nothing later treats the data as still unsaved.
        a.DatiModificati = false;
        return false;
    case 2:
        // A failed save keeps the program running with its data unsaved.
        if (!a.saveAndTell(frame()))
            return true;
        a.Uscita = true;
        return false;
    default:
        return true;
    }
}

void Window1::Event_Close()
{
    // Uscita is set only on the paths above that let the close go ahead, so closing quits the
    // program only after those checks.
    if (app().Uscita)
        app().Quit(0);
}

void Window1::BevelButton1_Open(BevelButton &)
{
}

void Window1::BevelButton1_Action(BevelButton &)
{
    // The donation address comes from the application object.
    Browser::current().openUrl(app().DonationURL);
}
