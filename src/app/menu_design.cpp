// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu_design.h"

namespace {

using K = MenuBarItem::Kind;
// The menu rows use these same strings as their name, so an entry's menu field matches the name of
// the menu that holds it.
constexpr const char *kFile = "MenuArchivio";
constexpr const char *kEdit = "MenuEdit";

// Columns: holding menu, kind, name, text, command key, autoEnable. Each menu row comes before its
// entries, the order the builder in menu.cpp needs. In the File menu only the last three rows set
// autoEnable, and no Edit row does.
constexpr MenuDesign kMenus[] = {
    {nullptr, K::Menu, kFile, " File", "", false},
    {kFile, K::Plain, "SaveDatabase", "Registra Database Risultati", "Cmd+S", false},
    {kFile, K::Plain, "UntitledMenu4", "-", "", false},
    {kFile, K::Plain, "OpzioniAggiornaOnline", "Aggiornamento Online ...", "Cmd+U", false},
    {kFile, K::Plain, "SetTimezone", "Imposta Fuso Orario...", "Cmd+T", false},
    {kFile, K::Plain, "SetProxy", "Impostazioni Proxy...", "Cmd+P", false},
    {kFile, K::Plain, "UntitledMenu3", "-", "", false},
    {kFile, K::Plain, "GotoSite", "Vai al sito di Vantor 2008...", "Cmd+G", false},
    {kFile, K::Plain, "MakeDonation", "Fai una donazione...", "Cmd+D", true},
    {kFile, K::Plain, "UntitledMenu2", "-", "", true},
    {kFile, K::Quit, "FileQuit", "Esci", "Cmd+Q", true},

    {nullptr, K::Menu, kEdit, "Edit", "", false},
    {kEdit, K::Plain, "EditUndo", "Annulla", "Cmd+Z", false},
    {kEdit, K::Plain, "UntitledMenu1", "-", "", false},
    {kEdit, K::Plain, "EditCut", "Taglia", "Cmd+X", false},
    {kEdit, K::Plain, "EditCopy", "Copia", "Cmd+C", false},
    {kEdit, K::Plain, "EditCopiaDati", "Copia Dati", "Cmd+Shift+C", false},
    {kEdit, K::Plain, "EditPaste", "Incolla", "Cmd+V", false},
    {kEdit, K::Plain, "EditClear", "Cancella", "", false},
    {kEdit, K::Plain, "UntitledMenu0", "-", "", false},
    {kEdit, K::ApplicationMenu, "Appleinfosu", "Info su Vantor 2008...", "", false},
};

} // namespace

std::span<const MenuDesign> menuDesign()
{
    // A span over the static array, so it stays valid for the whole run; it holds all 21 rows, 11
    // for File and 10 for Edit.
    return kMenus;
}
