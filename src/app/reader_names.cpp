// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader_names.h"

#include "app.h"
#include "platform/check_box.h"
#include "platform/group_box.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QHash>
#include <optional>

namespace {

// What the caption shows, as a name: without the colon that ends it on the window.
QString captionWords(Control *caption)
{
    // A caption that is not a label, a box or a check box gives an empty name, which still
    // replaces the kind's name below.
    QString words;
    if (auto *label = dynamic_cast<StaticText *>(caption))
        words = label->text();
    else if (auto *box = dynamic_cast<GroupBox *>(caption))
        words = box->caption();
    else if (auto *check = dynamic_cast<CheckBox *>(caption))
        words = check->caption();
    words = words.trimmed();
    // Trimming before and after the chop turns "Points :" into "Points" and "Name::" into "Name".
    while (words.endsWith(QLatin1Char(':')))
        words.chop(1);
    return words.trimmed();
}

// The name a control of that kind has without a caption; nullopt where it keeps its own.
std::optional<QString> nameOfKind(Kind kind)
{
    const App &a = app();
    switch (kind) {
    case Kind::ProgressBar:
        return a.inLanguage(QStringLiteral("Progress"), QStringLiteral("Avanzamento"));
    case Kind::ChasingArrows:
        return a.inLanguage(QStringLiteral("Busy"), QStringLiteral("Occupato"));
    case Kind::Canvas:
    case Kind::Line:
    case Kind::Rectangle:
    case Kind::Separator:
        // An empty name, not nullopt: these controls are set to say nothing rather than keep their
        // own name.
        return QString();
    default:
        return std::nullopt;
    }
}

} // namespace

void nameTextlessControls(Window &window, std::span<const ReaderCaption> captions)
{
    // QHash::insert replaces, so a later pair naming the same control wins over an earlier one.
    QHash<Control *, QString> named;
    for (const ReaderCaption &pair : captions) {
        Control *control = window.find(QString::fromUtf8(pair.control));
        Control *caption = window.find(QString::fromUtf8(pair.caption));
        // A pair whose control or caption is not on this window is skipped.
        if (!control || !caption)
            continue;
        named.insert(control, captionWords(caption));
        if (auto *label = dynamic_cast<StaticText *>(caption))
            label->setLabelFor(*control);
    }
    for (const auto &control : window.controls()) {
        const auto it = named.constFind(control.get());
        const std::optional<QString> name =
            it != named.cend() ? std::optional<QString>(*it) : nameOfKind(control->kind());
        if (name)
            control->widget()->setAccessibleName(*name);
    }
}
