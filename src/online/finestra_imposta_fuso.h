// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "request_window.h"

#include <QByteArray>

class Canvas;
class GroupBox;
class Graphics;
class HandlerTable;
class PopupMenu;
class PushButton;
class StaticText;
class TextField;

// The time-zone setting window: the user types the difference to venue time in hours, or
// picks a zone and has it looked up on the converter page; OK stores it, shows it in the main
// window and shifts every kick-off time by it. Cancel and the close box store nothing. A
// lookup runs on the request machinery the request windows share, and dies with the window.
class FinestraImpostaFuso : public RequestWindow, public OneInstance<FinestraImpostaFuso>
{
    Q_OBJECT

public:
    FinestraImpostaFuso();

    static const HandlerTable &handlerTable();

    // The difference in hours as the program writes every number: "-6", "5.5", "0".
    static QString hoursText(double seconds);
    // OK's rule: a text written exactly as hoursText writes its value (a decimal comma or a
    // point), whose seconds a double holds. Any size goes: a typed difference is the user's, and a
    // shift that leaves the calendar leaves the kick-off times as they are.
    static bool acceptsDifference(const QString &text);

    // The converter's address for a zone: the zone goes into the query percent-encoded, so
    // that "Etc/GMT+5" does not arrive as "Etc/GMT 5".
    static QString converterRequestUrl(const QString &address, const QString &zone);

    void GroupBox1_Open(GroupBox &box);
    void TestoProgressione_Open(StaticText &label);
    void Timer1_Action();
    void BottoneAnnulla_Open(PushButton &button);
    void BottoneAnnulla_Action(PushButton &button);
    void BottoneCalcola_Open(PushButton &button);
    void BottoneCalcola_Action(PushButton &button);
    void Canvas1_Paint(Canvas &canvas, Graphics &g);
    void Messaggio_Open(StaticText &label);
    void MenuTimeZones_Open(PopupMenu &menu);
    void MenuTimeZones_Change(PopupMenu &menu);
    void StaticText1_Open(StaticText &label);
    void EditFieldDiff_TextChange(TextField &field);
    void EditFieldDiff_Open(TextField &field);
    void BottoneOK_Action(PushButton &button);
    void StaticText2_Open(StaticText &label);
    void StaticText3_Open(StaticText &label);
    void HttpSocketFuso_ReceiveProgress(qint64 received, qint64 total, const QByteArray &piece);
    void HttpSocketFuso_Error(int code);
    void HttpSocketFuso_Connected();
    void HttpSocketFuso_PageReceived(const QString &url, int status, const HttpHeaders &headers,
                                     const QByteArray &content);

    // The converter's reply: its difference proposed in the field, or the error line with the
    // status as its code; either way the lookup is over.
    void showConverterReply(int status, const QByteArray &body);

    void Event_Open() override;

protected:
    void Layout() override;
    void CreateControls() override;

private:
    // Resolved when the window is made.
    PopupMenu *m_zones = nullptr;      // MenuTimeZones
    TextField *m_difference = nullptr; // EditFieldDiff
    PushButton *m_compute = nullptr;   // BottoneCalcola
    PushButton *m_ok = nullptr;        // BottoneOK
    StaticText *m_found = nullptr;     // NotaDifferenza
    // The difference the last lookup put in the field, as written there.
    QString m_foundHours;
};
