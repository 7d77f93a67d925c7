// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The clipboard copy of the page in view and the two exports of the statistics table.
#include "window1.h"

#include "app/app.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/save_dialog.h"
#include "platform/tab_panel.h"
#include "platform/whole_file.h"
#include "stats/shown_pages.h"
#include "stats/statistics_files.h"

#include <QDir>

namespace {

// Asks where to save the table under the proposed name and writes it whole; Cancel writes
// nothing and says nothing, a failure says which file and why and leaves any old file as it was.
void exportStatistics(Window1 &w, const QString &extension,
                      QByteArray (*content)(const StatisticsSheet &, const App &))
{
    const App &a = app();
    const StatisticsSheet sheet = shownStatisticsSheet(w.ui());
    const QString path = SaveDialog::current().chooseFile(
        w.frame(),
        a.inLanguage(QStringLiteral("Export statistics"), QStringLiteral("Esporta statistiche")),
        statisticsFileName(a.AppName, sheet.kind, a.AppLanguage, extension));
    if (path.isEmpty())
        return;
    QString reason;
    // The results file, the lock and whatever else lies in the data folder are the program's
    // own: an export never replaces them.
    if (liesWithinFolder(path, a.DataFolder))
        reason =
            a.inLanguage(QStringLiteral("it lies in the folder of the program's own data, “%1”")
                             .arg(QDir::toNativeSeparators(a.DataFolder)),
                         QStringLiteral("si trova nella cartella dei dati del programma, “%1”")
                             .arg(QDir::toNativeSeparators(a.DataFolder)));
    if (!reason.isEmpty() || !writeWholeFile(path, content(sheet, a), reason))
        MessageBox::current().inform(
            w.frame(),
            a.inLanguage(QStringLiteral("The statistics could not be saved to “%1”: %2."),
                         QStringLiteral("Impossibile salvare le statistiche in “%1”: %2."))
                .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

void Window1::CopiaDatiNegliAppunti()
{
    Clipboard::current().setText(pageCopyText(tabPanel() ? tabPanel()->value() : -1, m_ui));
}

void Window1::EsportaStatTXT()
{
    exportStatistics(*this, QStringLiteral(".txt"), [](const StatisticsSheet &sheet, const App &) {
        return statisticsTextFile(sheet);
    });
}

void Window1::EsportaStatHTML()
{
    exportStatistics(*this, QStringLiteral(".html"),
                     [](const StatisticsSheet &sheet, const App &a) {
                         return statisticsHtmlPage(sheet, a.AppLanguage, a.AppName, a.AppVersion);
                     });
}
