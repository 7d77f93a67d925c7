// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "request_window.h"

class Canvas;
class Graphics;
class HandlerTable;
class PushButton;
class StaticText;

// The online results update window: asks whether to fetch the latest results, names the proxy
// in use, runs the request (RequestWindow) and puts an accepted results file in place of the
// local results, keeping the local settings; it then offers a newer program version and
// closes. A refused reply changes nothing and leaves the window open for a retry.
class FinestraAggiornaDB : public RequestWindow, public OneInstance<FinestraAggiornaDB>
{
    Q_OBJECT

public:
    FinestraAggiornaDB();

    static const HandlerTable &handlerTable();

    void TestoProgressione_Open(StaticText &label);
    void Timer1_Action();
    void BottoneAnnulla_Open(PushButton &button);
    void BottoneAnnulla_Action(PushButton &button);
    void BottoneOK_Action(PushButton &button);
    void Canvas1_Paint(Canvas &canvas, Graphics &g);
    void Messaggio_Open(StaticText &label);
    void StaticText1_Open(StaticText &label);
    void StaticText2_Open(StaticText &label);
    void NotaPassword_Open(StaticText &label);
    void HttpSocketUpdate_Connected();
    void HttpSocketUpdate_ReceiveProgress(qint64 received, qint64 total, const QByteArray &piece);
    void HttpSocketUpdate_Error(int code);
    void HttpSocketUpdate_PageReceived(const QString &url, int status, const HttpHeaders &headers,
                                       const QByteArray &content);

    void Event_Open() override;

    // Our own: the credential store answered; the note beside the proxy line follows.
    void showPasswordState();

protected:
    void Layout() override;
    void CreateControls() override;

private:
    void applyResults(const QStringList &lines);
    void refreshPageInView();
    void offerNewerVersion();
};
