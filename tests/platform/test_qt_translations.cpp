// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/message_box.h"
#include "platform/qt_translations.h"
#include "platform/save_dialog.h"
#include "support/test_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Runs look on the first modal dialog of type T once it shows, then closes it unanswered.
template <class T> void whenShown(const std::function<void(T &)> &look)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, look] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        look(*dialog);
        dialog->reject();
    });
    poll->start(10);
}

QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

} // namespace

// The desktop's own dialogs as the program shows them: the new-version question without a
// title, and Qt's texts in the build's language. The question shows only where a person could
// see it: the suite runs this class once more on X (qt_dialogs_on_x).
class TestQtTranslations : public QObject
{
    Q_OBJECT

    // Qt's texts for a language, with or without the translation files on the machine.
    static void languages()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("withFiles");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("English") << "EN" << true << false
                                 << QStringList{"Yes", "No", "Look in:", "Save", "Cancel"};
        QTest::newRow("Italian") << "IT" << true << true
                                 << QStringList{"Sì", "No", "Cerca in:", "Salva", "Annulla"};
        QTest::newRow("Italian, no translations on the machine")
            << "IT" << false << false << QStringList{"Yes", "No", "Look in:", "Save", "Cancel"};
    }

    static std::unique_ptr<QtTranslations> translations(const QTemporaryDir &empty)
    {
        QFETCH(QString, language);
        QFETCH(bool, withFiles);
        return withFiles ? std::make_unique<QtTranslations>(language)
                         : std::make_unique<QtTranslations>(language, empty.path());
    }

private slots:
    void question_data() { languages(); }
    void question()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("no one sees a question offscreen; qt_dialogs_on_x asks it");
        QFETCH(bool, installed);
        QFETCH(QStringList, texts);
        const QTemporaryDir empty;
        const auto loaded = translations(empty);
        QCOMPARE(loaded->installed(), installed);

        QString title = QStringLiteral("unseen");
        QStringList buttons;
        whenShown<QMessageBox>([&](QMessageBox &box) {
            title = box.windowTitle();
            for (const auto role : {QMessageBox::Yes, QMessageBox::No})
                buttons << plain(box.button(role)->text());
            QCOMPARE(box.icon(), QMessageBox::Question);
        });
        QVERIFY(!MessageBox::current().askYesNo(nullptr, QStringLiteral("A new version?")));
        QCOMPARE(title, QString());
        QCOMPARE(buttons, texts.mid(0, 2));
    }

    void saveDialog_data() { languages(); }
    void saveDialog()
    {
        QFETCH(bool, installed);
        QFETCH(QStringList, texts);
        const QTemporaryDir empty;
        const auto loaded = translations(empty);
        QCOMPARE(loaded->installed(), installed);

        QStringList shown;
        whenShown<QFileDialog>([&](QFileDialog &dialog) {
            const auto *box = dialog.findChild<QDialogButtonBox *>();
            shown << dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"))->text()
                  << plain(box->button(QDialogButtonBox::Save)->text())
                  << plain(box->button(QDialogButtonBox::Cancel)->text());
        });
        QVERIFY(SaveDialog::current()
                    .chooseFile(nullptr, QStringLiteral("Export"), QStringLiteral("a.txt"))
                    .isEmpty());
        QCOMPARE(shown, texts.mid(2));
    }
};

VANTOR_TEST(TestQtTranslations)
#include "test_qt_translations.moc"
