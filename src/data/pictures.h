// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/picture_ids.h"

#include <QImage>
#include <QString>

// The program's named pictures. Each is read from the resources on first use, kept until the
// final clean-up and handed out shared, never copied. A picture that cannot be found is a null
// image: the control that shows it stays empty, and the next call looks again.
namespace pictures {

// The picture with this identifier; a null image for an identifier that names no picture.
QImage picture(PictureId id);
QImage picture(int id);

// True for the seven pictures whose white areas are drawn see-through.
bool isTransparent(PictureId id);

// Drops every cached picture, in identifier order; the final clean-up's step.
void releaseAll();

// Where the pictures are read from: the program's resources unless a test points it at a
// folder of "<identifier>.png" (or ".bmp") files. An empty folder restores the resources.
void setSourceFolder(const QString &folder);

// One accessor a picture, named after it: pictures::Splash2008().
#define VANTOR_PICTURE_ACCESSOR(Name, id, width, height, look)                                     \
    inline QImage Name()                                                                           \
    {                                                                                              \
        return picture(PictureId::Name);                                                           \
    }
VANTOR_FOR_EACH_PICTURE(VANTOR_PICTURE_ACCESSOR)
#undef VANTOR_PICTURE_ACCESSOR

} // namespace pictures
