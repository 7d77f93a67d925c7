// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/results_2008.h"
#include "support/temp_app.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The type every ourFiles row must resolve to; no otherFiles row may resolve to it.
const QString kOurs = QStringLiteral("application/x-vantor2008-results");

// The type the desktop's own lookup (GIO, as file managers use it) gives a file, with the
// document type installed into a prefix of its own.
class DesktopTypes
{
public:
    // Copies the shipped package definition into this object's temporary prefix under
    // share/mime/packages and runs update-mime-database on that prefix's share/mime. The compiled
    // database then holds the type without touching the system's own. m_ready depends only on the
    // update step: it is true only when the tool ends normally within 60 seconds with exit code 0.
    DesktopTypes()
    {
        // Members are built before this body runs, so m_prefix already exists as a temporary
        // folder when its paths are taken here.
        const QString packages = m_prefix.filePath(QStringLiteral("share/mime/packages"));
        QDir().mkpath(packages);
        QFile::copy(QStringLiteral(VANTOR_DESKTOP_FILES_DIR "/vantor2008.xml"),
                    packages + QStringLiteral("/vantor2008.xml"));
        QProcess update;
        update.start(QStringLiteral("update-mime-database"),
                     {m_prefix.filePath(QStringLiteral("share/mime"))});
        // A timeout, a crash or a non-zero exit leaves m_ready false. initTestCase turns that into
        // a failure before any row runs.
        m_ready = update.waitForFinished(60000) && update.exitStatus() == QProcess::NormalExit &&
                  update.exitCode() == 0;
    }
    bool ready() const { return m_ready; }

    // Runs gio info for the content type with two changes to the data folders. XDG_DATA_HOME
    // points at an empty private folder, so types in the tester's own data folder cannot sway the
    // answer. XDG_DATA_DIRS lists the prefix ahead of /usr/share, so the installed definition is
    // found first while system types still resolve. The result is the text after "content-type: "
    // up to the line end, e.g. "text/plain".
    QString typeOf(const QString &path) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_DATA_DIRS"),
                   m_prefix.filePath(QStringLiteral("share")) + QStringLiteral(":/usr/share"));
        QProcess gio;
        gio.setProcessEnvironment(env);
        gio.start(QStringLiteral("gio"), {QStringLiteral("info"), QStringLiteral("-a"),
                                          QStringLiteral("standard::content-type"), path});
        // A timeout or a non-zero exit gives a marker that equals no expected type, so the
        // comparison fails and shows a readable value.
        if (!gio.waitForFinished(30000) || gio.exitCode() != 0)
            return QStringLiteral("(gio failed)");
        const QString out = QString::fromUtf8(gio.readAllStandardOutput());
        const qsizetype at = out.indexOf(QStringLiteral("content-type: "));
        // 14 is the length of "content-type: ". Output without that key gives an empty string.
        return at < 0 ? QString() : out.mid(at + 14).section(QLatin1Char('\n'), 0, 0).trimmed();
    }

private:
    // Install prefix holding share/mime. It is removed together with the object.
    QTemporaryDir m_prefix;
    // Kept empty on purpose; see typeOf.
    QTemporaryDir m_home;
    bool m_ready = false;
};

// On failure the test macros only return from this helper. The test is already marked failed, but
// the caller still goes on to its own comparison.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Our results files are known by what they hold, not by their ending, which other programs'
// databases share.
class TestDocumentType : public QObject
{
    Q_OBJECT

private slots:
    // m_types was built with the test object, so update-mime-database has already run before this
    // slot. A missing tool therefore shows up both here and as ready() being false.
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty(),
                 "update-mime-database (shared-mime-info) is missing");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty(),
                 "gio (libglib2.0-bin) is missing");
        QVERIFY(m_types.ready());
    }

    // Files as the program writes them: new, and saved after an online update.
    void ourFiles_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("updated");
        // The header line an update brought; empty: the served file's own.
        QTest::addColumn<QString>("header");
        QTest::newRow("new, English") << "EN" << false << QString();
        QTest::newRow("new, Italian") << "IT" << false << QString();
        QTest::newRow("saved after an update") << "EN" << true << QString();
        QTest::newRow("an address of plain http")
            << "EN" << true << "http://www.vantor2008.org/<->1.2<->vantor2008onlinedb";
        // The kind tag from byte 90 on.
        QTest::newRow("a long address")
            << "EN" << true
            << "https://www.vantor2008.org/vantor2008/downloads/latest/release/page.html"
               "<->1.2<->vantor2008onlinedb";
    }
    // Creates a new database in a temporary app of the given language. Rows marked updated first
    // replace the stored lines with the served results lines, optionally with another first line,
    // and save again. The file's type is judged last.
    void ourFiles()
    {
        QFETCH(QString, language);
        QFETCH(bool, updated);
        QFETCH(QString, header);
        TempApp t(language);
        QVERIFY(t.app.CreaNuovoDatabase());
        if (updated) {
            QStringList lines = results2008Lines();
            if (!header.isEmpty())
                lines[0] = header;
            // Riga counts from 1 while lines counts from 0, so lines[i-1] goes to Riga[i]. Riga[3]
            // keeps the value the program wrote itself.
            for (int i = 1; i <= lines.size(); ++i)
                if (i != 3)
                    t.app.Riga[i] = lines.at(i - 1);
            QVERIFY(t.app.ScriviDatabase());
            // Confirms that the saved file really begins with the chosen header before its type is
            // judged.
            QCOMPARE(t.fileBytes().split('\n').first().trimmed(), lines.first().toUtf8());
        }
        QCOMPARE(m_types.typeOf(t.path()), kOurs);
    }

    // Files of other kinds, named alike or starting alike.
    void otherFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("type");
        // Binary content under the same file ending must not be taken for ours.
        QTest::newRow("Samba's database")
            << "secrets.tdb"
            << QByteArray("TDB file\n", 9) + QByteArray(4, '\0') +
                   QByteArray("\x9d\x3a\x26\x01", 4) + QByteArray(8, '\0')
            << "application/octet-stream";
        QTest::newRow("text") << "notes.tdb" << QByteArray("a note\n") << "text/plain";
        // Same "<->" layout with another kind tag: the tag alone must keep it from matching.
        QTest::newRow("an address, another kind")
            << "links.tdb" << QByteArray("https://example.org/<->1.1<->otherkind\n")
            << "text/plain";
        // Our kind tag after an ftp address must still come out as plain text.
        QTest::newRow("the kind tag, no address")
            << "tagged.tdb" << QByteArray("ftp://example.org/<->1.1<->vantor2008onlinedb\n")
            << "text/plain";
    }
    // Writes the row's bytes under its name in a fresh temporary folder, then compares what the
    // desktop lookup reports.
    void otherFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, type);
        const QTemporaryDir folder;
        writeFile(folder.filePath(name), bytes);
        QCOMPARE(m_types.typeOf(folder.filePath(name)), type);
    }

private:
    DesktopTypes m_types;
};

VANTOR_TEST(TestDocumentType)
#include "test_document_type.moc"
