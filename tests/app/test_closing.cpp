// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/finestra_registra.h"
#include "app/menu.h"
#include "app/session_end.h"
#include "app/single_copy.h"
#include "data/default_database.h"
#include "mainwindow/window1.h"
#include "platform/menu_bar.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/text_field.h"
#include "support/fake_desktop_notice.h"
#include "support/filled_results.h"
#include "support/shell_fixture.h"
#include "support/shown_pixels.h"
#include "support/test_registry.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

enum class Answer { Save, DontSave, Cancel, WindowManager, ReturnKey, SpaceKey };

void typeScore(Window1 &w, int field, const QString &text)
{
    auto *edit = w.find<TextField>(QStringLiteral("Risultato"), field)->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Acts on the prompt once it shows, and records whether it did; nothing after the test.
QObject *g_testScope = nullptr;
void whenThePromptShows(std::function<void(FinestraRegistra &)> act, bool *shown = nullptr)
{
    QTimer::singleShot(0, g_testScope, [act, shown] {
        FinestraRegistra *prompt = FinestraRegistra::existing();
        if (shown)
            *shown = prompt != nullptr;
        if (prompt)
            act(*prompt);
    });
}

void answer(FinestraRegistra &prompt, Answer a)
{
    const auto push = [&prompt](const char *button) {
        prompt.find<PushButton>(QString::fromLatin1(button))->push();
    };
    switch (a) {
    case Answer::Save:
        push("BottoneSi");
        break;
    case Answer::DontSave:
        push("BottoneNo");
        break;
    case Answer::Cancel:
        push("BottoneAnnulla");
        break;
    case Answer::WindowManager:
        prompt.frame()->close();
        break;
    case Answer::ReturnKey:
        QApplication::setActiveWindow(prompt.frame());
        QTest::keyClick(prompt.frame(), Qt::Key_Return);
        break;
    case Answer::SpaceKey:
        // To whichever button has the focus when the prompt opens; a prompt that the key left
        // open is cancelled, so that the test goes on to fail.
        QApplication::setActiveWindow(prompt.frame());
        if (QTest::qWaitForWindowActive(prompt.frame()) && QApplication::focusWidget())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        if (FinestraRegistra::existing() == &prompt)
            push("BottoneAnnulla");
        break;
    }
}

// The results file made unwritable: a folder stands where it would be replaced.
void blockTheFile(ShellFixture &f)
{
    QFile::remove(f.temp.path());
    QVERIFY(QDir().mkpath(f.temp.path()));
}

} // namespace

Q_DECLARE_METATYPE(Answer)

class TestClosing : public QObject
{
    Q_OBJECT

private slots:
    void init() { g_testScope = new QObject; }
    void cleanup()
    {
        delete g_testScope;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // An edited score, then a close by the close box or the Quit command, and an answer.
    void promptAnswers_data()
    {
        QTest::addColumn<bool>("byQuitCommand");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("stored"); // line 8 in the file afterwards
        QTest::addColumn<bool>("quits");
        for (bool quit : {false, true}) {
            const char *how = quit ? "quit command" : "close box";
            QTest::addRow("%s, save", how) << quit << Answer::Save << "4" << true;
            QTest::addRow("%s, return key saves", how) << quit << Answer::ReturnKey << "4" << true;
            QTest::addRow("%s, space key saves", how) << quit << Answer::SpaceKey << "4" << true;
            QTest::addRow("%s, don't save", how) << quit << Answer::DontSave << "" << true;
            QTest::addRow("%s, cancel", how) << quit << Answer::Cancel << "" << false;
            QTest::addRow("%s, closed by the window manager is cancel", how)
                << quit << Answer::WindowManager << "" << false;
        }
    }
    void promptAnswers()
    {
        QFETCH(bool, byQuitCommand);
        QFETCH(Answer, answer);
        QFETCH(QString, stored);
        QFETCH(bool, quits);
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        typeScore(f.window(), 0, QStringLiteral("4"));
        // Left from an earlier prompt: must not decide this one.
        f.app().NumeroBottone = 0;
        bool shown = false;
        whenThePromptShows([answer](FinestraRegistra &p) { ::answer(p, answer); }, &shown);
        if (byQuitCommand)
            QVERIFY(Menu().choose(QStringLiteral("FileQuit")));
        else
            f.window().frame()->close();
        QVERIFY(shown);
        QCOMPARE(f.fileLines().at(7), stored);
        QCOMPARE(f.quits, quits ? QList<int>{0} : QList<int>{});
        QCOMPARE(Window1::existing() == nullptr, quits);
        QCOMPARE(f.app().Uscita, quits);
        if (!quits) {
            QVERIFY(f.app().DatiModificati);
            QVERIFY(f.window().frame()->isVisible());
            QCOMPARE(f.window().find<TextField>(QStringLiteral("Risultato"), 0)->text(),
                     QStringLiteral("4"));
            Menu().update();
            QVERIFY(Menu().item(QStringLiteral("SaveDatabase"))->enabled());
        }
    }

    // A damaged file's reading differs from the file on disk: Save is there at once, and
    // closing asks, so that the reading can be written in its layout without an edit first.
    void damagedReadingIsUnsaved_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("a line added at the top") << true;
        QTest::newRow("whole") << false;
    }
    void damagedReadingIsUnsaved()
    {
        QFETCH(bool, damaged);
        ShellFixture f;
        const QStringList whole = defaultDatabaseLines(f.app());
        QStringList lines = whole;
        if (damaged)
            lines.prepend(QStringLiteral("my note"));
        f.temp.writeFile(fileOfLines(lines));
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        QCOMPARE(f.messages.shown.size(), damaged ? 1 : 0);
        Menu().update();
        QCOMPARE(Menu().item(QStringLiteral("SaveDatabase"))->enabled(), damaged);
        bool shown = false;
        whenThePromptShows([](FinestraRegistra &p) { answer(p, Answer::Save); }, &shown);
        f.window().frame()->close();
        QCOMPARE(shown, damaged);
        QCOMPARE(f.quits, QList<int>{0});
        QStringList saved = f.fileLines();
        QCOMPARE(saved.size(), 165);
        // The save rebuilds the settings line; every other line is the whole file's.
        saved[2] = whole.at(2);
        QCOMPARE(saved, whole);
    }

    // Cancelled once, the next close asks again with a new prompt.
    void cancelThenCloseAgainAsksAgain()
    {
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        typeScore(f.window(), 0, QStringLiteral("2"));
        FinestraRegistra *first = nullptr;
        whenThePromptShows([&first](FinestraRegistra &p) {
            first = &p;
            answer(p, Answer::Cancel);
        });
        QVERIFY(!f.window().close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bool shown = false;
        whenThePromptShows([](FinestraRegistra &p) { answer(p, Answer::Save); }, &shown);
        QVERIFY(f.window().close());
        QVERIFY(shown);
        QCOMPARE(f.fileLines().at(7), QStringLiteral("2"));
    }

    // The prompt opens with the focus on Save; the Tab order stays Don't Save, Cancel, Save;
    // a screen reader hears the question as the prompt's name.
    void promptOpensOnSave_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("question");
        QTest::newRow("English") << "EN"
                                 << "Do you want to save the changes into the matches database?";
        QTest::newRow("Italian") << "IT"
                                 << "Registro le modifiche al database degli incontri ?";
    }
    void promptOpensOnSave()
    {
        QFETCH(QString, language);
        QFETCH(QString, question);
        ShellFixture f(language);
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        typeScore(f.window(), 0, QStringLiteral("3"));
        QStringList tabOrder; // from the focus on
        QString heard;
        whenThePromptShows([&](FinestraRegistra &p) {
            QApplication::setActiveWindow(p.frame());
            if (QTest::qWaitForWindowActive(p.frame()) && QApplication::focusWidget()) {
                QWidget *w = QApplication::focusWidget();
                for (int stops = 0; stops < 3; w = w->nextInFocusChain()) {
                    if (w->focusPolicy() & Qt::TabFocus) {
                        tabOrder << w->objectName();
                        ++stops;
                    }
                }
            }
            if (QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(p.frame()))
                heard = reader->text(QAccessible::Name);
            answer(p, Answer::Cancel);
        });
        QVERIFY(!f.window().close());
        QCOMPARE(tabOrder, (QStringList{"BottoneSi", "BottoneNo", "BottoneAnnulla"}));
        QCOMPARE(heard, question);
    }

    // The focus frame shows on Save as the prompt opens, before any key: Save is drawn with
    // the keyboard's focus frame, and shows as it does once keys have moved the focus away and
    // back. (Fusion draws that frame as it draws a default button's outline: the style is
    // asked for it, and the pixels are those of a button so drawn.)
    void saveShowsItsFocusFrameBeforeAnyKey()
    {
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        typeScore(f.window(), 0, QStringLiteral("3"));
        struct DrawnStates : QProxyStyle
        {
            using QProxyStyle::QProxyStyle;
            mutable QList<QStyle::State> pushButtons;
            void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const override
            {
                if (element == CE_PushButton)
                    pushButtons << option->state;
                QProxyStyle::drawControl(element, option, painter, widget);
            }
        };
        auto *drawn = new DrawnStates(QStyleFactory::create(QStringLiteral("Fusion")));
        const std::unique_ptr<QStyle> keep(drawn);
        QList<QStyle::State> beforeAnyKey;
        QImage atOpening;
        QImage focusBack;
        whenThePromptShows([&](FinestraRegistra &p) {
            QApplication::setActiveWindow(p.frame());
            QWidget *save = p.find<PushButton>(QStringLiteral("BottoneSi"))->widget();
            const auto shownSave = [&] {
                const QRect at(save->mapTo(p.frame(), QPoint()), save->size());
                return shownpixels::shown(p.frame()).copy(at);
            };
            if (QTest::qWaitForWindowActive(p.frame()) && QApplication::focusWidget() == save) {
                atOpening = shownSave();
                save->setStyle(drawn);
                save->repaint();
                beforeAnyKey = drawn->pushButtons;
                save->setStyle(nullptr);
                QTest::keyClick(save, Qt::Key_Tab);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
                if (QApplication::focusWidget() == save)
                    focusBack = shownSave();
            }
            answer(p, Answer::Cancel);
        });
        QVERIFY(!f.window().close());
        QVERIFY(!beforeAnyKey.isEmpty());
        const QStyle::State focusFrame = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        QCOMPARE(beforeAnyKey.first() & focusFrame, focusFrame);
        QVERIFY(!atOpening.isNull());
        QVERIFY(!focusBack.isNull());
        QCOMPARE(atOpening, focusBack);
    }

    void escapeDoesNothing()
    {
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        typeScore(f.window(), 0, QStringLiteral("1"));
        bool stillThere = false;
        whenThePromptShows([&stillThere](FinestraRegistra &p) {
            QApplication::setActiveWindow(p.frame());
            QTest::keyClick(p.frame(), Qt::Key_Escape);
            stillThere = FinestraRegistra::existing() == &p;
            answer(p, Answer::Cancel);
        });
        QVERIFY(!f.window().close());
        QVERIFY(stillThere);
    }

    void noChangesNoPrompt()
    {
        ShellFixture f;
        QVERIFY(f.start());
        const QByteArray before = f.temp.fileBytes();
        bool shown = false;
        whenThePromptShows([](FinestraRegistra &p) { answer(p, Answer::Cancel); }, &shown);
        f.window().frame()->close();
        QVERIFY(!shown);
        QCOMPARE(f.quits, QList<int>{0});
        QCOMPARE(f.temp.fileBytes(), before);
    }

    // The whole Save: settings line, group in view, knock-out scores, as the Save command.
    void savingOnCloseWritesWhatSaveWould()
    {
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        App &a = f.app();
        typeScore(f.window(), 11, QStringLiteral("07"));
        f.window().find<TextField>(QStringLiteral("RisultatoFinale"), 1)->setText("2");
        a.TimeZoneSecondsDiff = 7200;
        whenThePromptShows([](FinestraRegistra &p) { answer(p, Answer::Save); });
        QVERIFY(f.window().close());
        const QStringList lines = f.fileLines();
        QCOMPARE(lines.size(), 165);
        QCOMPARE(lines.at(2), QStringLiteral("1<->2<-><-><->"));
        QCOMPARE(lines.at(33), QStringLiteral("7"));
        QCOMPARE(lines.at(164), QStringLiteral("2"));
        QVERIFY(!a.DatiModificati);
    }

    // The window closes at once; the program ends once the store has answered. A password it
    // refused is told of first: the next start will not have it, and it must be typed again.
    void savingOnCloseTellsOfARefusedPassword_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("english")
            << "EN"
            << "The proxy password could not be stored: the desktop's password store refused the "
               "request. The password is not kept, and must be typed again in the proxy settings "
               "at the next start.";
        QTest::newRow("italian")
            << "IT"
            << "Non è stato possibile conservare la password del proxy: l'archivio delle password "
               "del desktop ha rifiutato la richiesta. La password non viene conservata e andrà "
               "inserita di nuovo nelle impostazioni del proxy al prossimo avvio.";
    }
    void savingOnCloseTellsOfARefusedPassword()
    {
        QFETCH(QString, language);
        QFETCH(QString, message);
        ShellFixture f(language);
        SingleCopy copy;
        QVERIFY(copy.claim(f.app()));
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        App &a = f.app();
        a.ProxyServer = QStringLiteral("proxy.lan");
        a.ProxyPassword = QStringLiteral("s3cret");
        f.temp.store->refusesWrites = true;
        f.temp.store->holdBack = true;
        typeScore(f.window(), 0, QStringLiteral("6"));
        whenThePromptShows([](FinestraRegistra &p) { answer(p, Answer::Save); });
        QVERIFY(f.window().close());
        QCOMPARE(f.fileLines().at(7), QStringLiteral("6"));
        QTest::qWait(100);
        QCOMPARE(f.quits, QList<int>());
        QCOMPARE(f.messages.shown, QStringList());
        // The results are saved: a new start runs while this run waits for the store, which
        // has no window left to bring to the front.
        {
            SingleCopy next;
            QVERIFY(next.claim(f.app()));
        }
        f.temp.store->answerHeld();
        QCOMPARE(f.messages.shown, QStringList{message});
        QCOMPARE(f.quits, QList<int>{0});
    }

    // A cleared password the store did not remove, saved on closing: told before the run ends,
    // in words true of the cause; with no store on the bus nothing is known of what the next
    // start finds.
    void savingOnCloseTellsOfAClearingNotDone_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused")
            << "EN" << true
            << "The proxy password you cleared could not be removed: the desktop's password "
               "store refused the request. The next start brings it back; clear it again in the "
               "proxy settings.";
        QTest::newRow("italian, refused")
            << "IT" << true
            << "Non è stato possibile rimuovere la password del proxy che hai cancellato: "
               "l'archivio delle password del desktop ha rifiutato la richiesta. Il prossimo "
               "avvio la riporterà; cancellala di nuovo nelle impostazioni del proxy.";
        QTest::newRow("no store")
            << "EN" << false
            << "The proxy password you cleared could not be removed: the desktop's password "
               "store cannot be reached. If the next start brings it back, clear it again in "
               "the proxy settings.";
        QTest::newRow("italian, no store")
            << "IT" << false
            << "Non è stato possibile rimuovere la password del proxy che hai cancellato: "
               "l'archivio delle password del desktop non è raggiungibile. Se il prossimo avvio "
               "la riporterà, cancellala di nuovo nelle impostazioni del proxy.";
    }
    void savingOnCloseTellsOfAClearingNotDone()
    {
        QFETCH(QString, language);
        QFETCH(bool, reachable);
        QFETCH(QString, message);
        ShellFixture f(language);
        MemoryCredentialStore &store = *f.temp.store;
        store.entries.insert({QStringLiteral("proxy.lan"), QStringLiteral("anna")},
                             QStringLiteral("P"));
        f.writeDatabase({{3, QStringLiteral("1<->0<->proxy.lan<->anna<->")}});
        QVERIFY(f.start());
        store.settle();
        QVERIFY(f.showActive());
        App &a = f.app();
        QCOMPARE(a.ProxyPassword, QStringLiteral("P"));
        a.ProxyPassword.clear();
        store.refusesRemovals = reachable;
        store.canReach = reachable;
        store.holdBack = true;
        typeScore(f.window(), 0, QStringLiteral("6"));
        whenThePromptShows([](FinestraRegistra &p) { answer(p, Answer::Save); });
        QVERIFY(f.window().close());
        QCOMPARE(f.quits, QList<int>());
        store.answerHeld();
        QCOMPARE(f.messages.shown, QStringList{message});
        QCOMPARE(f.quits, QList<int>{0});
    }

    // Closing waits for what a run could lose (a write or a removal), for a while, and after
    // the close tells only what was lost. Steps before the close: "read" (the start reads
    // anna's stored password, held), "write" (a save of a new password, held); after it:
    // "refuse" or "accept" sets the store, "release" lets held answers come, "wait" lets the
    // closing wait pass.
    void closingWaitsOnlyForWhatMightBeLost_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("endsAtOnce");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("noticed"); // told without a question as the run ends
        const QString notKept = QStringLiteral(
            "The proxy password could not be stored: the desktop's password store refused the "
            "request. The password is not kept, and must be typed again in the proxy settings "
            "at the next start.");
        QTest::newRow("the start's read unanswered: ends at once")
            << QStringList{"read"} << QStringList{"refuse", "release"} << true << QStringList()
            << false;
        QTest::newRow("a write unanswered: ends with its answer")
            << QStringList{"write"} << QStringList{"accept", "release"} << false << QStringList()
            << false;
        QTest::newRow("a write refused: the loss is told")
            << QStringList{"write"} << QStringList{"refuse", "release"} << false
            << QStringList{notKept} << false;
        QTest::newRow("the read refused after the close: not told")
            << QStringList{"read", "write"} << QStringList{"refuse", "release"} << false
            << QStringList{notKept} << false;
        QTest::newRow("a write never answered: ends when the wait is over, no box")
            << QStringList{"write"} << QStringList{"wait"} << false << QStringList() << true;
    }
    void closingWaitsOnlyForWhatMightBeLost()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(bool, endsAtOnce);
        QFETCH(QStringList, messages);
        QFETCH(bool, noticed);
        ShellFixture f;
        FakeDesktopNotice notices;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        App &a = f.app();
        MemoryCredentialStore &store = *f.temp.store;
        a.closingWait = std::chrono::milliseconds(300);
        store.entries.insert({QStringLiteral("proxy.lan"), QStringLiteral("anna")},
                             QStringLiteral("P"));
        store.holdBack = true;
        for (const QString &step : before) {
            if (step == QLatin1String("read")) {
                a.Riga[3] = QStringLiteral("1<->0<->proxy.lan<->anna<->");
                a.LeggiRigaImpostazioni();
            } else {
                a.ProxyServer = QStringLiteral("proxy.lan");
                a.ProxyUserName = QStringLiteral("anna");
                a.ProxyPassword = QStringLiteral("s3cret");
                QVERIFY(a.ComandoSalva());
            }
        }
        QVERIFY(f.window().close());
        QCOMPARE(f.quits, endsAtOnce ? QList<int>{0} : QList<int>());
        for (const QString &step : after) {
            if (step == QLatin1String("refuse") || step == QLatin1String("accept"))
                store.refusesReads = store.refusesWrites = step == QLatin1String("refuse");
            else if (step == QLatin1String("release"))
                store.answerHeld();
            else
                QTest::qWait(500);
        }
        QCOMPARE(f.quits, QList<int>{0});
        QCOMPARE(f.messages.shown, messages);
        QCOMPARE(notices.told.size(), noticed ? 1 : 0);
    }

    // The store's prompt left open until the wait after the close is over: the run ends, and
    // before it does, what may be lost is told where no answer is needed (the standard error
    // and a notification of the desktop), in the build's language; what was answered in time
    // is told of as before, and what cannot be lost not at all.
    void unansweredAtTheEndIsToldWithoutAQuestion_data()
    {
        QTest::addColumn<QString>("language");
        // Saved before the close; "-": cleared; "old file": an old file's, moving to the store.
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("answered");   // within the wait
        QTest::addColumn<QString>("summary"); // empty: no notice
        QTest::addColumn<QString>("notice");
        QTest::newRow("a password never answered")
            << "EN"
            << "s3cret" << false << "Proxy password"
            << "The proxy password may not be stored: the desktop's password store had not "
               "answered when Vantor 2008 ended. If the proxy settings show no password at the "
               "next start, type it there again.";
        QTest::newRow("italian, a password never answered")
            << "IT"
            << "s3cret" << false << "Password del proxy"
            << "La password del proxy potrebbe non essere stata conservata: l'archivio delle "
               "password del desktop non aveva ancora risposto alla chiusura di Vantor 2008. Se "
               "al prossimo avvio le impostazioni del proxy non mostrano la password, "
               "inseriscila di nuovo.";
        QTest::newRow("a clearing never answered")
            << "EN"
            << "-" << false << "Proxy password"
            << "The proxy password you cleared may still be stored: the desktop's password "
               "store had not answered when Vantor 2008 ended. If the proxy settings show it at "
               "the next start, clear it there again.";
        QTest::newRow("italian, a clearing never answered")
            << "IT"
            << "-" << false << "Password del proxy"
            << "La password del proxy che hai cancellato potrebbe essere ancora conservata: "
               "l'archivio delle password del desktop non aveva ancora risposto alla chiusura "
               "di Vantor 2008. Se al prossimo avvio le impostazioni del proxy la mostrano, "
               "cancellala di nuovo.";
        QTest::newRow("answered in time: nothing to tell") << "EN"
                                                           << "s3cret" << true << ""
                                                           << "";
        // The results file keeps it until the store has taken it.
        QTest::newRow("an old file's password never answered: nothing lost")
            << "EN"
            << "old file" << false << ""
            << "";
    }
    void unansweredAtTheEndIsToldWithoutAQuestion()
    {
        QFETCH(QString, language);
        QFETCH(QString, password);
        QFETCH(bool, answered);
        QFETCH(QString, summary);
        QFETCH(QString, notice);
        ShellFixture f(language);
        FakeDesktopNotice notices;
        QList<int> quitsWhenTold;
        notices.whenTold = [&] { quitsWhenTold = f.quits; };
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        App &a = f.app();
        MemoryCredentialStore &store = *f.temp.store;
        a.closingWait = std::chrono::milliseconds(300);
        store.entries.insert({QStringLiteral("proxy.lan"), QStringLiteral("anna")},
                             QStringLiteral("P"));
        store.holdBack = true;
        if (password == QLatin1String("old file")) {
            // An old version's file: the password in its fifth field moves to the store.
            a.Riga[3] = QStringLiteral("1<->0<->proxy.lan<->anna<->czNjcmV0");
            a.LeggiRigaImpostazioni();
            QCOMPARE(a.ProxyPassword, QStringLiteral("s3cret"));
        } else {
            a.ProxyServer = QStringLiteral("proxy.lan");
            a.ProxyUserName = QStringLiteral("anna");
            a.ProxyPassword = password == QLatin1String("-") ? QString() : password;
            QVERIFY(a.ComandoSalva());
        }
        QCOMPARE(store.unanswered(), 1);
        QVERIFY(f.window().close());
        QCOMPARE(f.quits, QList<int>());
        if (answered)
            store.answerHeld();
        QTRY_COMPARE(f.quits, QList<int>{0});
        QCOMPARE(f.messages.shown, QStringList());
        if (summary.isEmpty()) {
            QVERIFY(notices.told.isEmpty());
            return;
        }
        QCOMPARE(notices.told.size(), 1);
        QCOMPARE(notices.told.first().first, summary);
        QCOMPARE(notices.told.first().second, notice);
        // Told while the run still went on.
        QCOMPARE(quitsWhenTold, QList<int>());
    }

    // Two answers awaited at the close, the first told in a message box: the second, come
    // while the box is open, leaves the end to the box's teller, which ends the run once the
    // box is closed.
    void noEndUnderAnOpenMessage()
    {
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        App &a = f.app();
        MemoryCredentialStore &store = *f.temp.store;
        store.holdBack = true;
        a.ProxyServer = QStringLiteral("proxy.lan");
        a.ProxyUserName = QStringLiteral("anna");
        a.ProxyPassword = QStringLiteral("s3cret");
        QVERIFY(a.ComandoSalva());
        a.ProxyUserName = QStringLiteral("bruno");
        a.ProxyPassword = QStringLiteral("other");
        QVERIFY(a.ComandoSalva());
        QTest::qWait(20);
        QCOMPARE(store.unanswered(), 2);

        // A message box that is a modal window, inside which the store's next answer comes.
        struct ModalBox : FakeMessageBox
        {
            MemoryCredentialStore *store = nullptr;
            QList<int> *quits = nullptr;
            QList<QList<int>> quitsWhileOpen;
            void inform(QWidget *parent, const QString &text) override
            {
                FakeMessageBox::inform(parent, text);
                QDialog box(parent);
                box.setModal(true);
                QTimer::singleShot(0, &box, [this, &box] {
                    store->refusesWrites = false;
                    store->settle();
                    QTest::qWait(50);
                    quitsWhileOpen << *quits;
                    box.accept();
                });
                box.exec();
            }
        } modal;
        modal.store = &store;
        modal.quits = &f.quits;
        QVERIFY(f.window().close());
        QCOMPARE(f.quits, QList<int>());
        store.refusesWrites = true;
        store.answerHeld();
        QCOMPARE(modal.shown.size(), 1);
        QCOMPARE(modal.quitsWhileOpen, QList<QList<int>>{QList<int>()});
        QCOMPARE(f.quits, QList<int>{0});
    }

    void promptTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts"); // message, no, cancel, save
        QTest::newRow("english") << "EN"
                                 << QStringList{"Do you want to save the changes into the "
                                                "matches database?",
                                                "Don't Save", "Cancel", "Save"};
        QTest::newRow("italian") << "IT"
                                 << QStringList{"Registro le modifiche al database degli "
                                                "incontri ?",
                                                "Non Registrare", "Annulla", "Registra"};
    }
    void promptTexts()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        ShellFixture f(language);
        FinestraRegistra &p = FinestraRegistra::instance();
        QCOMPARE(p.find<StaticText>(QStringLiteral("Messaggio"))->text(), texts.at(0));
        QCOMPARE(p.find<PushButton>(QStringLiteral("BottoneNo"))->caption(), texts.at(1));
        QCOMPARE(p.find<PushButton>(QStringLiteral("BottoneAnnulla"))->caption(), texts.at(2));
        QCOMPARE(p.find<PushButton>(QStringLiteral("BottoneSi"))->caption(), texts.at(3));
        QVERIFY(p.find<PushButton>(QStringLiteral("BottoneSi"))->isDefault());
        QVERIFY(p.title().isEmpty());
        QVERIFY(!p.frame()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }

    // A save that fails keeps the program running with its data unsaved, and says which file.
    void failedSaveWhileClosing()
    {
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        typeScore(f.window(), 0, QStringLiteral("5"));
        blockTheFile(f);
        whenThePromptShows([](FinestraRegistra &p) { answer(p, Answer::Save); });
        QVERIFY(!f.window().close());
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(f.messages.shown.first().contains(f.app().NomeDB));
        QVERIFY(f.quits.isEmpty());
        QVERIFY(!f.app().Uscita);
        QVERIFY(f.app().DatiModificati);
        QVERIFY(Window1::existing() != nullptr);
    }

    void failedSaveCommand()
    {
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        typeScore(f.window(), 0, QStringLiteral("5"));
        blockTheFile(f);
        QVERIFY(Menu().choose(QStringLiteral("SaveDatabase")));
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(f.messages.shown.first().contains(f.app().NomeDB));
        QVERIFY(f.app().DatiModificati);
        Menu().update();
        QVERIFY(Menu().item(QStringLiteral("SaveDatabase"))->enabled());
        QVERIFY(f.quits.isEmpty());
    }

    // The end of the desktop session goes through the same close as the close box.
    void endOfSession_data()
    {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<bool>("mayAsk");
        QTest::addColumn<bool>("promptShown");
        QTest::addColumn<bool>("sessionEnds");
        QTest::newRow("nothing unsaved") << false << false << false << true;
        QTest::newRow("unsaved, the user saves") << true << true << true << true;
        QTest::newRow("unsaved, the user may not be asked") << true << false << false << false;
    }
    void endOfSession()
    {
        QFETCH(bool, unsaved);
        QFETCH(bool, mayAsk);
        QFETCH(bool, promptShown);
        QFETCH(bool, sessionEnds);
        ShellFixture f;
        QVERIFY(f.start());
        QVERIFY(f.showActive());
        if (unsaved)
            typeScore(f.window(), 0, QStringLiteral("3"));
        bool shown = false;
        whenThePromptShows([](FinestraRegistra &p) { answer(p, Answer::Save); }, &shown);
        QCOMPARE(closeForEndOfSession([mayAsk] { return mayAsk; }), sessionEnds);
        QCOMPARE(shown, promptShown);
        QCOMPARE(f.quits, sessionEnds ? QList<int>{0} : QList<int>{});
        QCOMPARE(f.fileLines().at(7), promptShown ? QStringLiteral("3") : QString());
    }
};

VANTOR_TEST(TestClosing)
#include "test_closing.moc"
