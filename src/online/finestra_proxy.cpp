// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "finestra_proxy.h"

#include "app/app.h"
#include "app/reader_names.h"
#include "data/pictures.h"
#include "platform/canvas.h"
#include "platform/check_box.h"
#include "platform/control_creation.h"
#include "platform/control_refs.h"
#include "platform/graphics.h"
#include "platform/handler_table.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/text.h"
#include "platform/text_field.h"

namespace {

// One entry per control, created in place order. The three fields start disabled: the Open
// handlers enable a field only when App holds a value for it, and ProxyChk_Action enables all
// three. NoticeText starts hidden and only updateNotice shows it. Every event listed here has a
// handler named Control_Event in handlerTable, and StaticText3, GroupBox1 and NoticeText list
// none.
constexpr ControlDesign kControls[] = {
    {.place = 1,
     .kind = Kind::GroupBox,
     .name = "GroupBox1",
     .rect = {62, 65, 324, 135},
     .parent = "",
     .text = " ",
     .textSize = 12,
     .events = {}},
    {.place = 2,
     .kind = Kind::StaticText,
     .name = "Messaggio",
     .rect = {62, 9, 324, 57},
     .parent = "",
     .text = "Se ti connetti ad Internet tramite un server proxy inserisci qui il suo indirizzo "
             "ed il nome e la password per l'autenticazione.",
     .textSize = 12,
     .bold = true,
     .multiline = true,
     .events = {Ev::Open}},
    {.place = 3,
     .kind = Kind::PushButton,
     .name = "BottoneAnnulla",
     .rect = {224, 217, 70, 20},
     .parent = "",
     .text = "Annulla",
     .textSize = 12,
     .events = {Ev::Open, Ev::Action}},
    {.place = 4,
     .kind = Kind::PushButton,
     .name = "BottoneSi",
     .rect = {309, 217, 70, 20},
     .parent = "",
     .text = "OK",
     .textSize = 12,
     .isDefault = true,
     .events = {Ev::Action}},
    {.place = 5,
     .kind = Kind::Canvas,
     .name = "Canvas1",
     .rect = {14, 16, 32, 32},
     .parent = "",
     .picture = pictures::InternetBig,
     .events = {Ev::Paint}},
    {.place = 6,
     .kind = Kind::TextField,
     .name = "ProxyField",
     .rect = {137, 91, 240, 21},
     .parent = "GroupBox1",
     .enabled = false,
     .textSize = 12,
     .events = {Ev::Open, Ev::TextChange}},
    {.place = 7,
     .kind = Kind::StaticText,
     .name = "StaticText1",
     .rect = {137, 110, 220, 20},
     .parent = "GroupBox1",
     .text = "Esempio: proxy.example.org:7045",
     .textSize = 10,
     .events = {Ev::Open}},
    {.place = 8,
     .kind = Kind::TextField,
     .name = "UsernameField",
     .rect = {206, 135, 170, 21},
     .parent = "GroupBox1",
     .enabled = false,
     .textSize = 12,
     .events = {Ev::Open, Ev::TextChange}},
    {.place = 9,
     .kind = Kind::TextField,
     .name = "PasswordField",
     .rect = {206, 166, 170, 21},
     .parent = "GroupBox1",
     .enabled = false,
     .textSize = 12,
     .password = true,
     .events = {Ev::Open}},
    {.place = 10,
     .kind = Kind::StaticText,
     .name = "StaticText2",
     .rect = {103, 136, 100, 20},
     .parent = "GroupBox1",
     .text = "Utente:",
     .textSize = 12,
     .align = Align::Right,
     .events = {Ev::Open}},
    {.place = 11,
     .kind = Kind::StaticText,
     .name = "StaticText3",
     .rect = {103, 167, 100, 20},
     .parent = "GroupBox1",
     .text = "Password:",
     .textSize = 12,
     .align = Align::Right,
     .events = {}},
    {.place = 12,
     .kind = Kind::CheckBox,
     .name = "ProxyChk",
     .rect = {72, 64, 87, 20},
     .parent = "",
     .text = "Usa Proxy:",
     .textSize = 12,
     .events = {Ev::Open, Ev::Action}},
    {.place = 13,
     .kind = Kind::StaticText,
     .name = "StaticText4",
     .rect = {33, 92, 100, 20},
     .parent = "",
     .text = "Indirizzo:",
     .textSize = 12,
     .align = Align::Right,
     .events = {Ev::Open}},
    // Our own: why OK is disabled, or that the password lasts for this run only.
    {.place = 14,
     .kind = Kind::StaticText,
     .name = "NoticeText",
     .rect = {14, 203, 204, 40},
     .parent = "",
     .visible = false,
     .textSize = 10,
     .textColor = 0xA00000,
     .multiline = true,
     .events = {}},
};

// The fields by their captions; the box under "Use Proxy:" by the check box heading it.
constexpr ReaderCaption kReaderCaptions[] = {
    {"ProxyField", "StaticText4"},
    {"UsernameField", "StaticText2"},
    {"PasswordField", "StaticText3"},
    {"GroupBox1", "ProxyChk"},
};

} // namespace

// The table is a function-local static, so it is built on the first call and then shared by every
// window of this class. CreateControls hands it to createControls.
const HandlerTable &FinestraProxy::handlerTable()
{
    // Each entry ties a handler to its control and event by name. A handler left out here goes
    // unserved even when kControls lists its event.
    static const HandlerTable table{
        VANTOR_HANDLER(FinestraProxy, Messaggio_Open),
        VANTOR_HANDLER(FinestraProxy, BottoneAnnulla_Open),
        VANTOR_HANDLER(FinestraProxy, BottoneAnnulla_Action),
        VANTOR_HANDLER(FinestraProxy, BottoneSi_Action),
        VANTOR_HANDLER(FinestraProxy, Canvas1_Paint),
        VANTOR_HANDLER(FinestraProxy, ProxyField_Open),
        VANTOR_HANDLER(FinestraProxy, StaticText1_Open),
        VANTOR_HANDLER(FinestraProxy, UsernameField_Open),
        VANTOR_HANDLER(FinestraProxy, PasswordField_Open),
        VANTOR_HANDLER(FinestraProxy, StaticText2_Open),
        VANTOR_HANDLER(FinestraProxy, ProxyChk_Open),
        VANTOR_HANDLER(FinestraProxy, ProxyChk_Action),
        VANTOR_HANDLER(FinestraProxy, StaticText4_Open),
        VANTOR_HANDLER(FinestraProxy, ProxyField_TextChange),
        VANTOR_HANDLER(FinestraProxy, UsernameField_TextChange),
    };
    return table;
}

// The separator counts anywhere in the text, not only as a whole field. For example, a server of
// "a<->b" is refused, and so is "host:80" followed by a line break.
bool FinestraProxy::breaksSettingsLine(const QString &text)
{
    // A NUL or another control character would be saved, and the file then read as damaged.
    return text.contains(QLatin1String(App::kSeparator)) || holdsControlCharacter(text);
}

// With no close box and a modal frame, the window only closes through Annulla or an accepted OK.
void FinestraProxy::Layout()
{
    WindowDesign design;
    design.title = QStringLiteral("Impostazioni Proxy...");
    design.width = 399;
    design.height = 246;
    design.frame = WindowFrame::MovableModal;
    design.closeButton = false;
    applyDesign(design);
}

void FinestraProxy::CreateControls()
{
    // The controls must exist before ControlRefs can bind them by name, so this call comes first.
    createControls(*this, kControls, handlerTable());
    ControlRefs refs(*this);
    refs.bind(m_server, "ProxyField");
    refs.bind(m_user, "UsernameField");
    refs.bind(m_password, "PasswordField");
    refs.bind(m_useProxy, "ProxyChk");
    refs.bind(m_ok, "BottoneSi");
    refs.bind(m_notice, "NoticeText");
    refs.requireAll("FinestraProxy");
    // The flag is only ever set, never cleared. It makes showPasswordState leave alone a password
    // field the user has edited, even one edited back to empty.
    connect(m_password, &TextField::userEdited, this, [this] { m_passwordTyped = true; });
}

void FinestraProxy::Messaggio_Open(StaticText &label)
{
    // Italian is the design text. Only English replaces it here, and the same pattern holds for
    // the other caption handlers.
    if (app().inEnglish())
        label.setText(QStringLiteral("If you connect to the internet using a proxy server, insert "
                                     "its address, port and if required, your username ad "
                                     "password."));
}

void FinestraProxy::BottoneAnnulla_Open(PushButton &button)
{
    if (app().inEnglish())
        button.setCaption(QStringLiteral("Cancel"));
}

void FinestraProxy::BottoneAnnulla_Action(PushButton &)
{
    // Closes without writing to App. Edits made while the window was open, including the cleared
    // fields from unticking, are dropped.
    close();
}

// Whatever the fields hold is stored, the box unticked or not: an empty server means no proxy.
void FinestraProxy::BottoneSi_Action(PushButton &)
{
    const QString server = m_server->text();
    const QString user = m_user->text();
    // This repeats the check that keeps OK disabled, so a refused server or user name never
    // reaches App and the window stays open. The password is not checked.
    if (breaksSettingsLine(server) || breaksSettingsLine(user))
        return;
    App &a = app();
    a.ProxyServer = server;
    a.ProxyUserName = user;
    // The password is stored whether the field is enabled or not. With the box unticked, all three
    // fields are empty.
    a.ProxyPassword = m_password->text();
    // The flag is set even when nothing changed, so that the next save writes the values out.
    a.DatiModificati = true;
    close();
}

void FinestraProxy::Canvas1_Paint(Canvas &, Graphics &g)
{
    // The picture is drawn at the canvas origin. The canvas is 32 by 32, as in kControls.
    g.drawPicture(pictures::InternetBig(), 0, 0);
}

// Only a stored server ticks the box, and ticking it enables all three fields.
void FinestraProxy::ProxyField_Open(TextField &field)
{
    const QString &server = app().ProxyServer;
    // With no stored server, the field stays disabled and the box unticked, even when a user name
    // or password is stored.
    if (server.isEmpty())
        return;
    field.setText(server);
    field.setEnabled(true);
    // This is the only place the box is ticked on opening.
    m_useProxy->setValue(true);
}

void FinestraProxy::StaticText1_Open(StaticText &label)
{
    if (app().inEnglish())
        label.setText(QStringLiteral("Example: proxy.example.org:7045"));
}

void FinestraProxy::UsernameField_Open(TextField &field)
{
    const QString &user = app().ProxyUserName;
    // Filled independently of the server. A stored user with an empty server gives an enabled user
    // field under an unticked box.
    if (user.isEmpty())
        return;
    field.setText(user);
    field.setEnabled(true);
}

void FinestraProxy::PasswordField_Open(TextField &field)
{
    const QString &password = app().ProxyPassword;
    // The password shown here is App's value at opening time. showPasswordState can fill the field
    // later if the credential store answers after this.
    if (password.isEmpty())
        return;
    field.setText(password);
    field.setEnabled(true);
}

void FinestraProxy::StaticText2_Open(StaticText &label)
{
    if (app().inEnglish())
        label.setText(QStringLiteral("Username:"));
}

void FinestraProxy::ProxyChk_Open(CheckBox &box)
{
    if (app().inEnglish())
        box.setCaption(QStringLiteral("Use Proxy:"));
}

// Unticking empties the fields only; App keeps its values until OK.
void FinestraProxy::ProxyChk_Action(CheckBox &box)
{
    // Enabling follows the box in both directions. The fields are emptied only on unticking, so
    // ticking again shows empty fields rather than the stored values.
    for (TextField *field : {m_server, m_user, m_password})
        field->setEnabled(box.value());
    if (!box.value()) {
        for (TextField *field : {m_server, m_user, m_password})
            field->setText(QString());
    }
}

void FinestraProxy::StaticText4_Open(StaticText &label)
{
    if (app().inEnglish())
        label.setText(QStringLiteral("Address:"));
}

void FinestraProxy::ProxyField_TextChange(TextField &)
{
    // Every edit of the server re-evaluates whether OK may be pressed. The password field has no
    // such handler because its text is never checked.
    updateNotice();
}

void FinestraProxy::UsernameField_TextChange(TextField &)
{
    updateNotice();
}

void FinestraProxy::Event_Open()
{
    if (app().inEnglish())
        setTitle(QStringLiteral("Proxy Settings...:"));
    // kReaderCaptions pairs each field with the caption it takes its name from, and the group box
    // with the check box.
    nameTextlessControls(*this, kReaderCaptions);
    // Called here so that OK's state and the notice are right before any typing, for example to
    // show the password notice from the start.
    updateNotice();
}

// A refused server or user name matters now, so its line comes before the one about the store.
void FinestraProxy::updateNotice()
{
    PushButton *ok = m_ok;
    StaticText *notice = m_notice;
    const TextField *server = m_server;
    const TextField *user = m_user;
    App &a = app();
    // Judged on the live texts. A server "host:80" with a trailing tab disables OK at once, and
    // removing the tab enables it again on the next edit.
    const bool refused = breaksSettingsLine(server->text()) || breaksSettingsLine(user->text());
    ok->setEnabled(!refused);
    // The refusal line takes priority, because OK is blocked until it is resolved.
    if (refused) {
        notice->setText(a.inLanguage(
            QStringLiteral("The address and the user name cannot hold \"<->\", a line break or "
                           "another control character."),
            QStringLiteral("L'indirizzo e il nome utente non possono contenere \"<->\", un a "
                           "capo o un altro carattere di controllo.")));
        notice->setVisible(true);
    } else if (const QString said = a.passwordNotice(); !said.isEmpty()) {
        notice->setText(said);
        notice->setVisible(true);
    } else {
        // Hiding leaves the last text in place. It is replaced before the notice is shown again.
        notice->setVisible(false);
    }
}

void FinestraProxy::showPasswordState()
{
    const App &a = app();
    // Every condition must hold. The proxy box must be ticked, the field empty and untouched, and
    // the server and user texts unchanged from App's. For example, after the user retypes the
    // server, a late answer from the store no longer fills the password.
    if (!a.ProxyPassword.isEmpty() && !m_passwordTyped && m_password->text().isEmpty() &&
        m_useProxy->value() && m_server->text() == a.ProxyServer &&
        m_user->text() == a.ProxyUserName) {
        m_password->setText(a.ProxyPassword);
        m_password->setEnabled(true);
    }
    // Called even when no fill happens, because the store's answer can change what passwordNotice
    // reports.
    updateNotice();
}
