// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "static_text.h"

#include "event_widget.h"
#include "screen_reader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace {

const char *const kAnnounced = "vantorAnnounced";
const char *const kHeard = "vantorHeard";

// An announced status as a screen reader sees it: a notification, named by the text it was
// last told of. Readers speak a notification when it shows, wherever the focus is.
class AnnouncedStatusView : public QAccessibleWidget
{
public:
    explicit AnnouncedStatusView(QLabel *label)
        : QAccessibleWidget(label, QAccessible::Notification), m_label(label)
    {
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && m_label->accessibleName().isEmpty()) {
            const QVariant heard = m_label->property(kHeard);
            return heard.isValid() ? heard.toString() : m_label->text();
        }
        return QAccessibleWidget::text(kind);
    }

private:
    QLabel *m_label;
};

QAccessibleInterface *announcedStatusView(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    return label && label->property(kAnnounced).toBool() ? new AnnouncedStatusView(label) : nullptr;
}

} // namespace

StaticText::StaticText(QString name, int index) : Control(std::move(name), index)
{
    m_label = new EventWidget<QLabel>(*this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(m_label);
    nameWidget(*this, false);
    setTextColor(Qt::black);
}

bool StaticText::supports(Ev event) const
{
    return event == Ev::Open || event == Ev::MouseDown || event == Ev::MouseUp;
}

QString StaticText::text() const
{
    return m_text;
}

void StaticText::setText(const QString &text)
{
    // The same text again needs no new fit: nothing it depends on changed.
    if (text == m_text)
        return;
    m_text = text;
    if (m_shownTextHeld)
        m_shownTextPending = true;
    else
        showText();
    emit textChanged();
}

void StaticText::announceChanges()
{
    static const bool viewInstalled = [] {
        QAccessible::installFactory(&announcedStatusView);
        return true;
    }();
    Q_UNUSED(viewInstalled);
    m_announced = true;
    m_label->setProperty(kAnnounced, true);
    m_tellLater = new QTimer(this);
    m_tellLater->setSingleShot(true);
    connect(m_tellLater, &QTimer::timeout, this, &StaticText::announce);
    // Shown, it is told of by the toolkit itself, with the text it has then.
    m_label->installEventFilter(this);
    // A plain label's view made before (its text set by the design) gives way to the new kind.
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(m_label);
    if (view && view->role() != QAccessible::Notification)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(view));
}

void StaticText::releaseShownText()
{
    m_shownTextHeld = false;
    if (std::exchange(m_shownTextPending, false))
        showText();
}

void StaticText::showText()
{
    // The program's texts break lines with a carriage return, which Qt does not draw as one.
    QString shown = m_text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_label->setText(shown);
    fontChanged();
    if (m_announced)
        announce();
}

// A text that changes on screen is shown anew: a hidden one is told when it shows.
void StaticText::announce()
{
    if (!m_label->isVisible() || m_label->text() == m_label->property(kHeard).toString())
        return;
    const qint64 since = m_toldAt.isValid() ? m_toldAt.elapsed() : kAnnounceSpacing;
    if (since < kAnnounceSpacing) {
        if (!m_tellLater->isActive())
            m_tellLater->start(int(kAnnounceSpacing - since));
        return;
    }
    setHeard(m_label->text());
    QAccessibleEvent shows(m_label, QAccessible::ObjectShow);
    ScreenReader::current().tell(shows);
}

void StaticText::setHeard(const QString &text)
{
    m_label->setProperty(kHeard, text);
    m_toldAt.start();
}

bool StaticText::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label && event->type() == QEvent::Show) {
        m_tellLater->stop();
        setHeard(m_label->text());
    } else if (watched == m_label && event->type() == QEvent::Hide) {
        m_tellLater->stop();
    }
    return Control::eventFilter(watched, event);
}

void StaticText::setWidth(int width)
{
    Control::setWidth(width);
    fontChanged();
}

void StaticText::setBounds(int left, int top, int width, int height)
{
    Control::setBounds(left, top, width, height);
    fontChanged();
}

namespace {

// Width the text needs on one line; a wrapping label needs only its longest word.
int neededWidth(const QFont &font, const QString &text, bool wraps)
{
    const QFontMetrics metrics(font);
    if (!wraps)
        return metrics.horizontalAdvance(text);
    int widest = 0;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &word : text.split(blanks, Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// The advances of the characters below U+0300 in a font, each measured once for the font: the
// fit of a label sums them at every change of its text, and a font's advances do not change.
struct Advances
{
    QFont font;
    std::vector<float> widths;

    qreal of(QChar ch)
    {
        float &advance = widths[ch.unicode()];
        if (advance < 0)
            advance = float(QFontMetricsF(font).horizontalAdvance(ch));
        return advance;
    }
};

Advances &advancesOf(const QFont &font)
{
    static std::deque<Advances> fonts; // grows without moving what it holds
    static Advances *last = nullptr;
    if (!last || !(last->font == font)) {
        const auto known = std::find_if(fonts.begin(), fonts.end(),
                                        [&](const Advances &a) { return a.font == font; });
        if (known != fonts.end()) {
            last = &*known;
        } else {
            fonts.push_back({font, std::vector<float>(0x300, -1.0f)});
            last = &fonts.back();
        }
    }
    return *last;
}

// An upper bound of the width the text needs: the sum of its characters' own advances, which
// shaping only narrows (kerning) for the scripts of the designs, plus a pixel of slack. Most
// labels fit well within it and are never shaped before they are painted.
bool surelyFits(const QFont &font, const QString &text, int width)
{
    Advances &advances = advancesOf(font);
    qreal sum = 1;
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x0300) // beyond Latin: leave it to the shaper
            return false;
        sum += advances.of(ch);
        if (sum > width)
            return false;
    }
    return true;
}

} // namespace

void StaticText::applyFont()
{
    QFont font = designFont();
    if (m_label && !m_label->text().isEmpty()) {
        const QString text = m_label->text();
        const bool wraps = m_label->wordWrap();
        const int width = m_label->width();
        // At most a few pixels smaller: enough for the designs, never unreadable.
        int size = QFontInfo(font).pixelSize();
        const int smallest = std::max(7, size - 3);
        // A text that fits on one line fits, words and all, when it wraps.
        if (!surelyFits(font, text, width)) {
            while (size > smallest && neededWidth(font, text, wraps) > width) {
                font.setPixelSize(size - 1);
                size = QFontInfo(font).pixelSize();
            }
        }
    }
    // A new text that fits in the font the label has keeps it: setting the same font again
    // still costs the widget a round of its font's propagation.
    if (!m_label->testAttribute(Qt::WA_SetFont) || !(m_label->font() == font))
        m_label->setFont(font);
    placeInBand();
}

void StaticText::setLabelFor(Control &control)
{
    m_label->setBuddy(control.widget());
}

void StaticText::setTextBand(int top, int height)
{
    m_bandTop = top;
    m_bandHeight = height;
    // A held design places the text when its font is set.
    if (!designHeld())
        placeInBand();
}

// The label draws its first line's baseline one ascent below its top margin: the margin is
// chosen so that the ink of the text, from its highest to its lowest point, is centred in the
// band, and never above it.
void StaticText::placeInBand()
{
    if (!m_label || m_bandHeight <= 0 || m_label->wordWrap())
        return;
    const QFontMetrics metrics(m_label->font());
    const QString text = m_label->text().isEmpty() ? QStringLiteral("0") : m_label->text();
    const QRect ink = metrics.tightBoundingRect(text);
    const int inkTop = m_bandTop + std::max(0, (m_bandHeight - ink.height()) / 2);
    const int baseline = inkTop - ink.top();
    m_label->setContentsMargins(0, std::max(0, baseline - metrics.ascent()), 0, 0);
}

void StaticText::setTextAlign(Align align)
{
    m_align = align;
    m_label->setAlignment(horizontalAlignment(align) | Qt::AlignTop);
}

void StaticText::setTextColor(const QColor &colour)
{
    // A design repeats the colour the label was made with: nothing to hand down again.
    if (colour == m_textColor && m_label->testAttribute(Qt::WA_SetPalette))
        return;
    m_textColor = colour;
    m_textColorHeld = designHeld();
    if (!m_textColorHeld)
        applyTextColor();
}

void StaticText::applyTextColor()
{
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, m_textColor);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, m_textColor.lighter(160));
    m_label->setPalette(palette);
}

void StaticText::designReleased()
{
    if (std::exchange(m_textColorHeld, false))
        applyTextColor();
}

bool StaticText::multiline() const
{
    return m_label->wordWrap();
}

void StaticText::setMultiline(bool multiline)
{
    m_label->setWordWrap(multiline);
    fontChanged();
}
