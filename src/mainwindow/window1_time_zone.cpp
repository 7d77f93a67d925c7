// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two time-zone rows (groups page and knock-out page) and the conversion of the kick-off
// labels of the page in view into the user's time.
#include "window1.h"

#include "app/app.h"
#include "data/leading_number.h"
#include "data/results_layout.h"
#include "data/settings_line.h"
#include "online/finestra_imposta_fuso.h"
#include "platform/bevel_button.h"
#include "platform/static_text.h"
#include "platform/text_field.h"
#include "schedule/kick_off_time.h"

#include <QScopedValueRollback>

// Pages 1 and 3 show the knock-out dates; the statistics page has no kick-off to convert.
// The sources are never rewritten, so conversions do not add up.
void Window1::ConvertiOrarioIncontri()
{
    const App &a = app();
    const int page = pageInView();
    const int g = a.GruppoAttivo;
    if (page == 0 && results::validGroup(g)) {
        const auto month = [&a](const QString &name) { return a.NumeroMese(name); };
        for (int k = 0; k < results::kMatchesPerGroup; ++k) {
            const QString &line = a.Riga[results::matchLine(g, k)];
            const QDateTime shifted =
                shiftedInstant(parseKickOffLine(line, month), a.TimeZoneSecondsDiff);
            m_ui.matchLabels[3 * k]->setText(groupKickOffText(shifted, citySuffix(line)));
        }
    }
    if (page == 1 || page == 3) {
        for (int i = 0; i < results::kKnockOutDates; ++i) {
            const QString &source = TestoDatatabelloneMemoria[i];
            const QDateTime shifted =
                shiftedInstant(parseKnockOutDateLabel(source), a.TimeZoneSecondsDiff);
            m_ui.dateLabels[i]->setText(knockOutDateText(shifted, citySuffix(source)));
        }
    }
}

// Both fields show the one difference, in hours.
void Window1::CampoDiffFuso_Open(TextField &field)
{
    App &a = app();
    const QScopedValueRollback hold(a.SospendiSensibilitaCampoFuso, true);
    field.setText(decimalText(a.TimeZoneSecondsDiff / 3600));
}

// A typed difference counts at once, on both pages, a decimal comma as a point; the settings
// line takes it up, with a point, when it is next rebuilt.
void Window1::CampoDiffFuso_TextChange(TextField &field)
{
    App &a = app();
    if (a.SospendiSensibilitaCampoFuso)
        return;
    a.TimeZoneSecondsDiff = typedHours(field.text()) * 3600;
    a.DatiModificati = true;
    {
        const QScopedValueRollback hold(a.SospendiSensibilitaCampoFuso, true);
        m_ui.timeZoneFields[field.index() == 0 ? 1 : 0]->setText(field.text());
    }
    ConvertiOrarioIncontri();
}

void Window1::TestoDifferenzaFuso_Open(StaticText &label)
{
    if (app().inEnglish())
        label.setText(QStringLiteral("Timezone Difference (hours):"));
}

void Window1::tastoImpostaFuso_Open(BevelButton &)
{
}

// Opens the time-zone window, which comes with the online services' code.
void Window1::tastoImpostaFuso_Action(BevelButton &)
{
    FinestraImpostaFuso::instance().show();
}
