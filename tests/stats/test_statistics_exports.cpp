// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "copy_fixture.h"
#include "platform/bevel_button.h"
#include "platform/tab_panel.h"
#include "stats/statistics_files.h"
#include "support/fake_clipboard.h"
#include "support/fake_message_box.h"
#include "support/fake_save_dialog.h"
#include "support/lacking_rights.h"
#include "support/main_window_fixture.h"
#include "support/private_mount.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace copyfixture;

namespace {

// A file that cannot be opened reads as empty, so a missing file compares the same as an empty
// one.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The checks inside this helper return from the helper only: a failure is recorded, but the caller
// goes on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The file's lines, each of which must end with a line feed.
QStringList linesOf(const QByteArray &bytes)
{
    // A file missing its last line feed gives a single marker line, so any check on its lines
    // fails visibly instead of quietly losing the last line.
    if (!bytes.endsWith('\n'))
        return {QStringLiteral("<no line end at the end>")};
    // The final line feed is removed before splitting so that no empty last element appears:
    // "a\nb\n" gives "a" and "b".
    return QString::fromUtf8(bytes.chopped(1)).split(u'\n');
}

// Exports the statistics page of a kind to a file in folder, as a person would: the page in
// view, the kind chosen, the button pressed and the file named in the dialog.
struct Export
{
    MainWindowFixture fixture;
    FakeSaveDialog dialog;
    FakeMessageBox messages;
    // The temporary folder is removed together with its contents when the Export is destroyed.
    QTemporaryDir folder;

    // The fixture is IT only for "IT" and EN for anything else, while AppLanguage takes the
    // language as given, so "DE" runs English widgets with a DE application language.
    Export(const QString &language, int kind, bool quarterFinalsPlayed)
        : fixture(language == QLatin1String("IT") ? QStringLiteral("IT") : QStringLiteral("EN"))
    {
        Window1 &w = fixture.window();
        App &a = fixture.application();
        a.AppLanguage = language;
        // The statistics page is chosen first; the quarter-finals, when asked for, are played
        // before the kind is shown, so the page counts them.
        w.tabPanel()->choosePage(2);
        if (quarterFinalsPlayed)
            playQuarterFinals(w, a);
        showStatistics(w, a, kind);
    }

    // The dialog is pointed at name inside the temporary folder, and the button's own action is
    // run; the result is the bytes written, or empty if nothing was written.
    QByteArray run(bool html, const QString &name = QStringLiteral("out"))
    {
        dialog.path = folder.filePath(name);
        Window1 &w = fixture.window();
        if (html)
            w.TastoEsportaHTML_Action(*w.find<BevelButton>(QStringLiteral("TastoEsportaHTML")));
        else
            w.TastoEsportaTXT_Action(*w.find<BevelButton>(QStringLiteral("TastoEsportaTXT")));
        return bytesOf(dialog.path);
    }

    // The fake clipboard exists only for this copy; the first text it received is returned, or an
    // empty string if none was set.
    QString clipboardText()
    {
        FakeClipboard clipboard;
        fixture.window().CopiaDatiNegliAppunti();
        return clipboard.texts.value(0);
    }
};

// Root writes into a read-only folder all the same: for the span of this guard the process
// acts as the unprivileged user "nobody".
class Unprivileged
{
public:
    // The switch happens only when the effective user is root and seteuid succeeds; m_switched
    // records whether the destructor has to switch back.
    Unprivileged() : m_switched(geteuid() == 0 && seteuid(65534) == 0) {}
    ~Unprivileged()
    {
        // If the process cannot become root again, it stops at once rather than run the remaining
        // tests as the wrong user.
        if (m_switched && seteuid(0) != 0)
            qFatal("could not return to the test's own user");
    }
    Unprivileged(const Unprivileged &) = delete;
    Unprivileged &operator=(const Unprivileged &) = delete;
    // This is true whenever the process is not effectively root, either because it never was or
    // because the switch worked.
    bool usable() const { return geteuid() != 0; }

private:
    bool m_switched;
};

// Files may grow to a few bytes only while this lives, as on a full disk; a write past the
// limit fails instead of ending the process.
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored before the limit is lowered, so a write past the limit returns an error
    // instead of killing the process; only the soft limit changes and the hard limit is kept.
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The old limit is restored first and then the old handler, so no write under the small limit
    // can happen while SIGXFSZ is handled by default.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
    void (*m_handler)(int) = SIG_DFL;
};

// Exports the page to path, which the export refuses: the message of any failed export, with
// reason, and nothing made or changed by name in folder.
void exportRefused(Export &e, bool html, const QString &path, const QString &reason,
                   const QString &folder)
{
    // Hidden and system entries are listed too, sorted by name, so a temporary file left behind by
    // a failed write shows up as a difference.
    const auto listed = [&] {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
    };
    const QStringList before = listed();
    e.dialog.path = path;
    Window1 &w = e.fixture.window();
    if (html)
        w.EsportaStatHTML();
    else
        w.EsportaStatTXT();
    // Exactly one message is shown, with the native form of the path and the given reason.
    QCOMPARE(e.messages.shown.size(), 1);
    QCOMPARE(e.messages.shown.first(),
             QStringLiteral("The statistics could not be saved to “%1”: %2.")
                 .arg(QDir::toNativeSeparators(path), reason));
    // The folder must list exactly what it did before: nothing created, renamed or left behind.
    QCOMPARE(listed(), before);
}

// The same onto a path that is not a regular file, in the export's folder.
void exportOnto(Export &e, bool html, const QString &path)
{
    // The folder watched is the export's own temporary folder.
    exportRefused(e, html, path, QStringLiteral("it is not a regular file"), e.folder.path());
}

// The exact style line the HTML page must hold; htmlPageWhole also checks that it is 640 bytes
// long.
const char *const kStyleLine =
    "<STYLE type='text/css'><!--.tableheader { color: #fff; font-weight: bold; font-size: 12px; "
    "font-family: Arial, Helvetica, Geneva, Swiss, SunSans-Regular }.team { color: black; "
    "font-weight: bold; font-size: 12px; font-family: Arial, Helvetica, Geneva, Swiss, "
    "SunSans-Regular } .number { color: maroon; font-weight: bold; font-size: 12px; font-family: "
    "Arial, Helvetica, Geneva, Swiss, SunSans-Regular } .title  { color: white; font-weight: bold; "
    "font-size: 16px; font-family: Arial, Helvetica, Geneva, Swiss, SunSans-Regular } .credits { "
    "color: white; font-size: 9px; font-family: Arial, Helvetica, Geneva, Swiss, SunSans-Regular "
    "}--></STYLE>";

} // namespace

// The text and HTML exports of the statistics page.
class TestStatisticsExports : public QObject
{
    Q_OBJECT

private slots:
    // Deferred deletes are carried out between test functions, as in the clipboard test.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void textExport_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("quarterFinalsPlayed");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<int>("teamLines");
        QTest::addColumn<int>("cells");
        const QString header =
            QStringLiteral("Team\tMatches\tWins\tDraws\tLosses\tGoals For\tGoals Against");
        // Before the quarter-finals the knock-out kind writes only its header, with 7 cells,
        // because this kind has no group points column.
        QTest::newRow("knock-out before the quarter-finals: the header alone")
            << "EN" << 1 << false << "Vantor 2008 (2° Stage).txt" << header << 0 << 7;
        QTest::newRow("knock-out after the quarter-finals: the eight who played")
            << "EN" << 1 << true << "Vantor 2008 (2° Stage).txt" << header << 8 << 7;
        // The group stage has 8 cells per line, with group points as its first number column.
        QTest::newRow("group stage, Italian")
            << "IT" << 0 << false << "Vantor 2008 (1° Turno).txt"
            << "Squadra\tPunti gruppo\tNumero Incontri\tVittorie\tPareggi\tSconfitte\tReti "
               "Segnate\tReti Subite"
            << 16 << 8;
        QTest::newRow("group stage, English")
            << "EN" << 0 << true << "Vantor 2008 (1° Stage).txt"
            << "Team\tGroup Points\tMatches\tWins\tDraws\tLosses\tGoals For\tGoals Against" << 16
            << 8;
        QTest::newRow("all matches")
            << "EN" << 2 << true << "Vantor 2008 (Global).txt" << header << 16 << 7;
        QTest::newRow("all matches, Italian")
            << "IT" << 2 << false << "Vantor 2008 (Globali).txt"
            << "Squadra\tNumero Incontri\tVittorie\tPareggi\tSconfitte\tReti Segnate\tReti Subite"
            << 16 << 7;
        // In another language there is no header, so the first line is Switzerland's row; all 16
        // lines are team rows, written here as 1 + 15 to fit the check below. With no suffix, the
        // proposed name keeps a space before the extension.
        QTest::newRow("another language: no suffix, no header")
            << "DE" << 0 << false << "Vantor 2008 .txt"
            << "Switzerland\t0\t0\t0\t0\t0\t0\t0" << 15 << 8;
    }
    void textExport()
    {
        QFETCH(QString, language);
        QFETCH(int, kind);
        QFETCH(bool, quarterFinalsPlayed);
        QFETCH(QString, proposed);
        QFETCH(QString, firstLine);
        QFETCH(int, teamLines);
        QFETCH(int, cells);
        Export e(language, kind, quarterFinalsPlayed);
        const QByteArray bytes = e.run(false);
        // The dialog is offered exactly once, with the proposed name.
        QCOMPARE(e.dialog.proposed, QStringList{proposed});
        const QStringList lines = linesOf(bytes);
        QCOMPARE(lines.first(), firstLine);
        QCOMPARE(lines.size(), 1 + teamLines);
        // Every line, the header included, has the same number of tab-separated cells.
        for (const QString &line : lines)
            QCOMPARE(line.split(u'\t').size(), cells);
        // One sheet: the copy of the page holds the very same lines.
        QCOMPARE(e.clipboardText(), QString::fromUtf8(bytes).replace(u'\n', u'\r'));
        QVERIFY(e.messages.shown.isEmpty());
    }

    // Kind 1 after the quarter-finals, line by line: team-number order, nothing ranked.
    void textExportLines()
    {
        // Only the eight quarter-finalists appear, in team-number order: Switzerland 0, Portugal
        // 2, Austria 4, and so on up to Greece 14.
        Export e(QStringLiteral("EN"), 1, true);
        QCOMPARE(linesOf(e.run(false)),
                 (QStringList{"Team\tMatches\tWins\tDraws\tLosses\tGoals For\tGoals Against",
                              "Switzerland\t1\t1\t0\t0\t2\t1", "Portugal\t1\t0\t1\t0\t1\t1",
                              "Austria\t1\t0\t1\t0\t1\t1", "Croatia\t1\t0\t0\t1\t1\t2",
                              "Romania\t1\t0\t0\t1\t0\t3", "France\t1\t0\t0\t1\t0\t1",
                              "Spain\t1\t1\t0\t0\t3\t0", "Greece\t1\t1\t0\t0\t1\t0"}));
    }

    void htmlExport_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("quarterFinalsPlayed");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("rowStart");
        // With no team rows the page has 16 lines; each team row adds three, giving 16 + 3 × 8 =
        // 40 and 16 + 3 × 16 = 64.
        QTest::newRow("knock-out before the quarter-finals: no team row")
            << "EN" << 1 << false << "Vantor 2008 (2° Stage).html"
            << "<TITLE>OSMA VANTOR 2008 - STATISTICS (2&deg; Stage)</TITLE>" << 16 << 0 << "";
        QTest::newRow("knock-out after the quarter-finals: eight rows")
            << "EN" << 1 << true << "Vantor 2008 (2° Stage).html"
            << "<TITLE>OSMA VANTOR 2008 - STATISTICS (2&deg; Stage)</TITLE>" << 40 << 8
            << "<TD nowrap><span class='team'>";
        // Group-stage team rows start with two spaces before "nowrap" and the other kinds with
        // one; each kind is held to its own form.
        QTest::newRow("group stage")
            << "EN" << 0 << false << "Vantor 2008 (1° Stage).html"
            << "<TITLE>OSMA VANTOR 2008 - STATISTICS (1&deg; Stage)</TITLE>" << 64 << 16
            << "<TD  nowrap><span class='team'>";
        QTest::newRow("all matches: no entity")
            << "EN" << 2 << true << "Vantor 2008 (Global).html"
            << "<TITLE>OSMA VANTOR 2008 - STATISTICS (Global)</TITLE>" << 64 << 16
            << "<TD nowrap><span class='team'>";
        QTest::newRow("Italian group stage")
            << "IT" << 0 << false << "Vantor 2008 (1° Turno).html"
            << "<TITLE>OSMA VANTOR 2008 - STATISTICHE (1&deg; Turno)</TITLE>" << 64 << 16
            << "<TD  nowrap><span class='team'>";
        // Another language drops the title, caption and header-cells lines, so the page has 64 − 3
        // = 61 lines and its second line is the META line.
        QTest::newRow("another language: no title, caption or header cells")
            << "DE" << 0 << false << "Vantor 2008 .html"
            << "<META http-equiv='content-type' content='text/html;charset=ISO-8859-1'>" << 61 << 16
            << "<TD  nowrap><span class='team'>";
    }
    void htmlExport()
    {
        QFETCH(QString, language);
        QFETCH(int, kind);
        QFETCH(bool, quarterFinalsPlayed);
        QFETCH(QString, proposed);
        QFETCH(QString, title);
        QFETCH(int, lines);
        QFETCH(int, rows);
        QFETCH(QString, rowStart);
        Export e(language, kind, quarterFinalsPlayed);
        const QByteArray bytes = e.run(true);
        QCOMPARE(e.dialog.proposed, QStringList{proposed});
        // Every byte must be ASCII, so any other character must reach the page as a character
        // reference.
        for (const char c : bytes)
            QVERIFY2(uchar(c) < 0x80, "only ASCII bytes");
        const QStringList page = linesOf(bytes);
        QCOMPARE(page.size(), lines);
        QCOMPARE(page.at(1), title);
        // </HEAD> and <BODY> are joined by a CR, not a line feed, so they stay on one line when
        // the page is split on line feeds.
        QVERIFY(page.contains(QStringLiteral("</HEAD>\r<BODY><TABLE border='0' cellpadding='1' "
                                             "bgcolor='black' cellspacing='1'><TR><TD>")));
        // The team rows alternate from the light colour, whichever teams are left out.
        QStringList colours;
        QStringList expectedColours;
        int teamRows = 0;
        for (int i = 0; i < page.size(); ++i) {
            // Team rows are the coloured rows other than the header row, whose colour is #4169e1.
            if (page[i].startsWith(QLatin1String("<TR bgcolor='#")) &&
                page[i] != QLatin1String("<TR bgcolor='#4169e1'>")) {
                colours << page[i];
                // Colours alternate from #f5f5f5 by the position among the team rows written, not
                // by team number.
                expectedColours << (teamRows % 2 == 0 ? "<TR bgcolor='#f5f5f5'>"
                                                      : "<TR bgcolor='#dcdcdc'>");
                // Each team row takes exactly three lines: the opening TR, one line of cells, and
                // the closing </TR>.
                QVERIFY(page[i + 1].startsWith(rowStart));
                QCOMPARE(page[i + 2], QStringLiteral("</TR>"));
                ++teamRows;
            }
        }
        QCOMPARE(teamRows, rows);
        QCOMPARE(colours, expectedColours);
        QVERIFY(e.messages.shown.isEmpty());
    }

    // Plain ASCII names give the page byte for byte.
    void htmlPageWhole()
    {
        // The knock-out kind before the quarter-finals has no team rows, so the whole page is
        // fixed and can be compared byte for byte.
        Export e(QStringLiteral("EN"), 1, false);
        const QByteArray expected =
            "<HTML><HEAD>\n"
            "<TITLE>OSMA VANTOR 2008 - STATISTICS (2&deg; Stage)</TITLE>\n"
            "<META http-equiv='content-type' content='text/html;charset=ISO-8859-1'>\n" +
            QByteArray(kStyleLine) + "\n" +
            "</HEAD>\r<BODY><TABLE border='0' cellpadding='1' bgcolor='black' "
            "cellspacing='1'><TR><TD>\n"
            "<TABLE border='0' cellpadding='2' bgcolor='#696969' cellspacing='1'>\n"
            "<CAPTION><SPAN class='title'>OSMA VANTOR 2008 - STATISTICS (2&deg; "
            "Stage)</SPAN></CAPTION>\n"
            "<TR bgcolor='#4169e1'>\n"
            "<TD><span class='tableheader'>Team</SPAN></TD><TD align='center' width='13%'><span "
            "class='tableheader'>Matches</SPAN></TD><TD align='center' width='13%'><span "
            "class='tableheader'>Wins</SPAN></TD><TD align='center' width='13%'><span "
            "class='tableheader'>Draws</SPAN></TD><TD align='center' width='13%'><span "
            "class='tableheader'>Losses</SPAN></TD><TD align='center' width='13%'><span "
            "class='tableheader'>Goals For</SPAN></TD><TD align='center' width='13%'><span "
            "class='tableheader'>Goals Against</SPAN></TD>\n"
            "</TR>\n"
            "</TABLE>\n"
            "</TD></TR>\n"
            "<TR><TD align='right'>\n"
            "<SPAN class='credits'>Generated by Vantor 2008 v1.1 - championship statistics</SPAN>\n"
            "</TD></TR></TABLE>\n"
            "</BODY></HTML>\n";
        // The length of the constant is checked as well, so a change to the constant itself is
        // caught.
        QCOMPARE(QByteArray(kStyleLine).size(), 640);
        QCOMPARE(e.run(true), expected);
    }

    // The group-stage header row and a team row, cell by cell.
    void htmlGroupStageRows()
    {
        Export e(QStringLiteral("EN"), 0, false);
        const QStringList page = linesOf(e.run(true));
        const QString joiner =
            QStringLiteral("</SPAN></TD><TD align='center' width='13%'><span class='tableheader'>");
        QCOMPARE(page.at(8), QStringLiteral("<TD><span class='tableheader'>Team") + joiner +
                                 "Group Points" + joiner + "Matches" + joiner + "Wins" + joiner +
                                 "Draws" + joiner + "Losses" + joiner + "Goals For" + joiner +
                                 "Goals Against</SPAN></TD>");
        // Spain's row reads Pt 3, M 1, W 1, D 0, L 0, GF 4, GA 1; its cells line is at 10 + 3 × 12
        // + 1 = 47, just after its TR line.
        const QString number =
            QStringLiteral("</SPAN></TD><TD align='center' width='13%'><span class='number'>");
        // Spain, team 12: the thirteenth row, three lines each after the ten lines above.
        QCOMPARE(page.at(10 + 3 * 12 + 1), QStringLiteral("<TD  nowrap><span class='team'>Spain") +
                                               number + "3" + number + "1" + number + "1" + number +
                                               "0" + number + "0" + number + "4" + number +
                                               "1</SPAN></TD>");
    }

    // A name from a downloaded file adds no markup and keeps the declared character set
    // true; the text file and the copy keep it as it is, but never split by it.
    void namesAreWrittenSafely_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("inHtml");
        QTest::addColumn<QString>("inText");
        // In HTML, markup characters become entities and é becomes &#233;, while the text keeps
        // the name unchanged.
        QTest::newRow("markup and an accent") << "A<b>&\"é"
                                              << "A&lt;b&gt;&amp;&quot;&#233;"
                                              << "A<b>&\"é";
        QTest::newRow("apostrophe") << "Côte d'Ivoire"
                                    << "C&#244;te d&#39;Ivoire"
                                    << "Côte d'Ivoire";
        // A character beyond the first plane becomes one reference for the whole code point,
        // &#119070;, not one for each UTF-16 half.
        QTest::newRow("beyond the first plane") << "\U0001D11E Clef"
                                                << "&#119070; Clef"
                                                << "\U0001D11E Clef";
        // HTML keeps the tab and the CR LF as they are; in the text each of tab, CR and LF becomes
        // a space, so CR LF gives two spaces.
        QTest::newRow("tab and line breaks") << "North\tern\r\nIreland"
                                             << "North\tern\r\nIreland"
                                             << "North ern  Ireland";
    }
    void namesAreWrittenSafely()
    {
        QFETCH(QString, name);
        QFETCH(QString, inHtml);
        QFETCH(QString, inText);
        Export e(QStringLiteral("EN"), 2, false);
        // Team 3's label on the page is renamed, and both exports take the name from that label.
        label(e.fixture.window(), "TestoSquadraStat", 3).setText(name);
        const QByteArray html = e.run(true);
        for (const char c : html)
            QVERIFY2(uchar(c) < 0x80, "only ASCII bytes");
        QVERIFY(html.contains(("<TD nowrap><span class='team'>" + inHtml).toLatin1()));
        QVERIFY(!html.contains("<b>"));
        const QStringList lines = linesOf(e.run(false));
        // There are 17 lines, the header and 16 teams, so team 3 is at index 4; all matches has 7
        // cells, so the name is followed by six zeros.
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines.at(4), inText + "\t0\t0\t0\t0\t0\t0");
        // In the copy every line ends with a CR, so the renamed row is bounded by CRs on both
        // sides.
        QVERIFY(e.clipboardText().contains(u'\r' + inText + "\t0\t0\t0\t0\t0\t0\r"));
    }

    // A failed write names the file and the reason, leaves the old file whole, and the next
    // export works.
    void failedExportKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("html");
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("text, read-only folder") << false << true;
        QTest::newRow("HTML, read-only folder") << true << true;
        QTest::newRow("text, disk full") << false << false;
        QTest::newRow("HTML, disk full") << true << false;
    }
    void failedExportKeepsTheOldFile()
    {
        QFETCH(bool, html);
        QFETCH(bool, readOnlyFolder);
        Export e(QStringLiteral("EN"), 0, false);
        const QString locked = e.folder.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(locked));
        const QString path = QDir(locked).filePath(QStringLiteral("Statistics.txt"));
        // The old file is 28 bytes, larger than the 16-byte limit below, so a successful write
        // could not simply leave it as it was.
        const QByteArray old = "Team\tMatches\nold statistics\n";
        writeBytes(path, old);
        e.dialog.path = path;
        Window1 &w = e.fixture.window();
        const auto exportNow = [&] {
            if (html)
                w.EsportaStatHTML();
            else
                w.EsportaStatTXT();
        };
        // Permissions are set while still the test's own user. Others get read and search rights
        // so the unprivileged user can reach the path, but "locked" gets no write right.
        if (readOnlyFolder) {
            const auto readable =
                QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
            QVERIFY(QFile::setPermissions(e.folder.path(), readable | QFile::WriteOwner));
            QVERIFY(QFile::setPermissions(locked, readable));
            Unprivileged user;
            // If the process is still root, the read-only folder would not stop the write, so the
            // case is skipped.
            if (!user.usable())
                SKIP_FOR_WANT_OF_RIGHTS("Running as root without a way to give the rights up.");
            exportNow();
        } else {
            // With files capped at 16 bytes, the export fails partway through its write, as on a
            // full disk.
            FileSizeLimit limit(16);
            exportNow();
        }
        // Write rights on "locked" are given back so the file can be read below and the temporary
        // folder can be removed.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(bytesOf(path), old);
        // Only the original file is left in the folder: no temporary or partial file remains.
        QCOMPARE(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList{"Statistics.txt"});
        QCOMPARE(e.messages.shown.size(), 1);
        const QString message = e.messages.shown.first();
        QVERIFY2(message.startsWith(QStringLiteral("The statistics could not be saved to “") +
                                    QDir::toNativeSeparators(path) + "”: "),
                 qPrintable(message));
        // At least two characters of reason must follow the closing quote, the colon and the
        // space.
        QVERIFY(message.size() > message.indexOf(u'”') + 4);

        // The program goes on: the next export, to a folder that takes it, is written.
        QVERIFY(!e.run(html, QStringLiteral("fine")).isEmpty());
        // The message count is unchanged, so the second export showed no new message.
        QCOMPARE(e.messages.shown.size(), 1);
    }

    // An export onto a pipe or a device, or onto a link to one, is refused as any failed
    // export is, and leaves it what it was.
    void exportOntoASpecialFile_data()
    {
        QTest::addColumn<bool>("html");
        QTest::addColumn<bool>("throughALink");
        QTest::newRow("text onto a pipe") << false << false;
        QTest::newRow("HTML onto a pipe") << true << false;
        QTest::newRow("text onto a link to a pipe") << false << true;
        QTest::newRow("HTML onto a link to a pipe") << true << true;
    }
    void exportOntoASpecialFile()
    {
        QFETCH(bool, html);
        QFETCH(bool, throughALink);
        Export e(QStringLiteral("EN"), 0, false);
        const QString pipe = e.folder.filePath(QStringLiteral("pipe"));
        // A named pipe is made in the temporary folder; its mode allows only the owner to use it.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString link = e.folder.filePath(QStringLiteral("Statistics.txt"));
        // The link is given an ordinary file name, so only its target shows what it is.
        if (throughALink)
            QVERIFY(QFile::link(pipe, link));
        exportOnto(e, html, throughALink ? link : pipe);
        struct stat info = {};
        // lstat on the pipe itself shows it is still a FIFO, not replaced by a regular file.
        QCOMPARE(::lstat(QFile::encodeName(pipe).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }

    // The same onto a link to a device: a node of the device that discards nothing and takes
    // nothing (as /dev/full), made on a private mount so the real /dev is never touched.
    void exportOntoALinkToADevice()
    {
        // An empty mount point means the test is running outside the private mount. It then runs
        // this same test function again inside one, passes on that run's result and returns.
        const QString inside = privatemount::mountPoint();
        if (inside.isEmpty()) {
            if (!privatemount::permitted())
                SKIP_FOR_WANT_OF_RIGHTS(
                    "No private mount namespace here to make a device node in.");
            QByteArray output;
            QVERIFY2(privatemount::runInside(QStringLiteral("size=64k"), "TestStatisticsExports",
                                             "exportOntoALinkToADevice", output),
                     output.constData());
            return;
        }
        const QString device = QDir(inside).filePath(QStringLiteral("full"));
        const QByteArray native = QFile::encodeName(device);
        // The node is made inside the private mount; its device numbers are read back unchanged
        // after the export.
        QCOMPARE(::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 7)), 0);
        Export e(QStringLiteral("EN"), 0, false);
        const QString link = e.folder.filePath(QStringLiteral("Statistics.html"));
        QVERIFY(QFile::link(device, link));
        exportOnto(e, true, link);
        struct stat info = {};
        QCOMPARE(::lstat(native.constData(), &info), 0);
        QVERIFY(S_ISCHR(info.st_mode));
        QCOMPARE(info.st_rdev, makedev(1, 7));
        // The mount holds only the node, so the export created nothing beside it.
        QCOMPARE(QDir(inside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{"full"});
    }

    // An export never replaces the results file, the lock or anything else in the data
    // folder, however the name chosen reaches it; each stays byte for byte, with the message
    // of any failed export.
    void exportIntoTheDataFolderIsRefused_data()
    {
        QTest::addColumn<bool>("html");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("text onto the results file") << false << "results";
        QTest::newRow("HTML onto the results file") << true << "results";
        QTest::newRow("text onto the lock") << false << "lock";
        QTest::newRow("text onto a new name in the data folder") << false << "new";
        QTest::newRow("HTML onto a link outside to the results file") << true << "link";
        QTest::newRow("text through a link to the data folder") << false << "linked folder";
    }
    void exportIntoTheDataFolderIsRefused()
    {
        QFETCH(bool, html);
        QFETCH(QString, chosen);
        Export e(QStringLiteral("EN"), 0, false);
        App &a = e.fixture.application();
        const QDir data(a.DataFolder);
        // A lock file with known contents is written into the data folder so that it can be
        // compared byte for byte afterwards.
        const QString lock = data.filePath(QStringLiteral("vantor2008.lock"));
        writeBytes(lock, "4242\nvantor\nhost\n");
        const QString results = a.databasePath();
        const QByteArray resultsBefore = bytesOf(results);
        // The results file must exist and hold data, or the unchanged-bytes check below would
        // prove nothing.
        QVERIFY(!resultsBefore.isEmpty());
        QString path;
        if (chosen == QLatin1String("results")) {
            path = results;
        } else if (chosen == QLatin1String("lock")) {
            path = lock;
        } else if (chosen == QLatin1String("new")) {
            path = data.filePath(QStringLiteral("Statistics.txt"));
        } else if (chosen == QLatin1String("link")) {
            path = e.folder.filePath(QStringLiteral("Statistics.html"));
            QVERIFY(QFile::link(results, path));
        } else {
            // The data folder is reached through a link to it, so the path itself shows no sign of
            // the data folder.
            const QString linked = e.folder.filePath(QStringLiteral("data"));
            QVERIFY(QFile::link(a.DataFolder, linked));
            path = QDir(linked).filePath(a.NomeDB);
        }
        // The reason names the data folder in native form, and it is the data folder's listing
        // that must stay unchanged.
        exportRefused(e, html, path,
                      QStringLiteral("it lies in the folder of the program's own data, “%1”")
                          .arg(QDir::toNativeSeparators(a.DataFolder)),
                      a.DataFolder);
        QCOMPARE(bytesOf(results), resultsBefore);
        QCOMPARE(bytesOf(lock), QByteArray("4242\nvantor\nhost\n"));

        // The same export beside the data folder is written.
        QVERIFY(!e.run(html, QStringLiteral("fine")).isEmpty());
        QCOMPARE(e.messages.shown.size(), 1);
    }

    // An export onto a loop of links, wherever it lies, or onto a file its owner made
    // read-only, is refused for what it is, and leaves it as it was.
    void exportOntoWhatCannotBeWritten_data()
    {
        QTest::addColumn<bool>("html");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        // The reason for a loop of links is the system's own text for ELOOP, in the local
        // encoding.
        const QString loop = QString::fromLocal8Bit(std::strerror(ELOOP));
        QTest::newRow("text onto a link to itself") << false << "loop" << loop;
        QTest::newRow("HTML onto a loop through the data folder")
            << true << "loop through the data folder" << loop;
        QTest::newRow("text onto a read-only file") << false << "read-only"
                                                    << "it is read-only";
    }
    void exportOntoWhatCannotBeWritten()
    {
        QFETCH(bool, html);
        QFETCH(QString, what);
        QFETCH(QString, reason);
        Export e(QStringLiteral("EN"), 0, false);
        const QString path = e.folder.filePath(QStringLiteral("Statistics.txt"));
        if (what == QLatin1String("read-only")) {
            writeBytes(path, "old");
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);
        } else if (what == QLatin1String("loop")) {
            QVERIFY(QFile::link(path, path));
        } else {
            // Two links point at each other, one in the data folder; the refusal must give the
            // loop as its reason, not the data folder.
            const QString back =
                QDir(e.fixture.application().DataFolder).filePath(QStringLiteral("loop"));
            QVERIFY(QFile::link(path, back));
            QVERIFY(QFile::link(back, path));
        }
        exportRefused(e, html, path, reason, e.folder.path());
        if (what == QLatin1String("read-only")) {
            QCOMPARE(bytesOf(path), QByteArray("old"));
            struct stat info = {};
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
            // The file's mode is still 0444, so the export did not change its rights in order to
            // write.
            QCOMPARE(info.st_mode & 0777, mode_t(0444));
        } else {
            // The path is still a link, not replaced by a file.
            QVERIFY(QFileInfo(path).isSymLink());
        }
    }

    void cancelWritesNothing_data()
    {
        QTest::addColumn<bool>("html");
        QTest::newRow("text") << false;
        QTest::newRow("HTML") << true;
    }
    void cancelWritesNothing()
    {
        QFETCH(bool, html);
        Export e(QStringLiteral("EN"), 2, false);
        // With the dialog's path cleared, the dialog is still offered once, but nothing is written
        // and no message is shown.
        e.dialog.path.clear();
        Window1 &w = e.fixture.window();
        if (html)
            w.EsportaStatHTML();
        else
            w.EsportaStatTXT();
        QCOMPARE(e.dialog.proposed.size(), 1);
        QVERIFY(e.messages.shown.isEmpty());
        // The temporary folder stays empty, so no partial or temporary file is left behind.
        QVERIFY(QDir(e.folder.path()).isEmpty());
    }

    // The second export to a name replaces the first whole.
    void exportingTwiceKeepsTheSecond()
    {
        Export e(QStringLiteral("EN"), 0, true);
        const QByteArray first = e.run(false, QStringLiteral("same.txt"));
        // The group stage gives 17 lines; after the switch to the knock-out kind the same name
        // gets 9 lines, the header and the eight quarter-finalists.
        QCOMPARE(linesOf(first).size(), 17);
        showStatistics(e.fixture.window(), e.fixture.application(), 1);
        const QByteArray second = e.run(false, QStringLiteral("same.txt"));
        QCOMPARE(linesOf(second).size(), 9);
        // The file equals the second export exactly, with no tail left over from the longer first
        // one.
        QCOMPARE(bytesOf(e.folder.filePath(QStringLiteral("same.txt"))), second);
    }

    void kindSuffixAndName_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("IT 0") << "IT" << 0 << "(1° Turno)";
        QTest::newRow("IT 1") << "IT" << 1 << "(2° Turno)";
        QTest::newRow("IT 2") << "IT" << 2 << "(Globali)";
        QTest::newRow("EN 0") << "EN" << 0 << "(1° Stage)";
        QTest::newRow("EN 1") << "EN" << 1 << "(2° Stage)";
        QTest::newRow("EN 2") << "EN" << 2 << "(Global)";
        // The language is matched regardless of letter case.
        QTest::newRow("en, letter case aside") << "en" << 2 << "(Global)";
        // With no kind chosen, kind −1 gets an empty suffix.
        QTest::newRow("no kind selected") << "EN" << -1 << "";
        QTest::newRow("another language") << "FR" << 0 << "";
    }
    void kindSuffixAndName()
    {
        QFETCH(QString, language);
        QFETCH(int, kind);
        QFETCH(QString, suffix);
        QCOMPARE(statisticsKindSuffix(kind, language), suffix);
        // The name is the base, a space, the suffix and the extension; with an empty suffix the
        // space stays, as in "Vantor 2008 .html".
        QCOMPARE(statisticsFileName(QStringLiteral("Vantor 2008"), kind, language,
                                    QStringLiteral(".html")),
                 QStringLiteral("Vantor 2008 ") + suffix + ".html");
    }
};

VANTOR_TEST(TestStatisticsExports)
#include "test_statistics_exports.moc"
