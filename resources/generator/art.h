// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/picture_list.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <initializer_list>

// Drawing helpers shared by the picture generator's artwork. Every picture is drawn at its
// natural size: nothing is scaled when the program shows it, so the pixels here are the ones
// on screen.
namespace art {

using Draw = void (*)(QPainter &, QSize);

// Bands across the whole picture, top to bottom or left to right. Weights give the bands'
// relative sizes; boundaries fall on whole pixels so the stripes stay crisp.
void horizontalBands(QPainter &p, QSize size, std::initializer_list<QColor> colours,
                     std::initializer_list<int> weights = {});
void verticalBands(QPainter &p, QSize size, std::initializer_list<QColor> colours,
                   std::initializer_list<int> weights = {});

// A five-pointed star (or any count of points) as a closed path; the first point looks up.
QPainterPath star(QPointF centre, double outer, double innerRatio = 0.382, int points = 5,
                  double rotationDegrees = 0);

// Whole-pixel rectangle fill, so small emblems stay sharp.
void block(QPainter &p, int x, int y, int w, int h, const QColor &colour);

// A thin frame over a flag, so white flags still show their edge on a white box.
void flagEdge(QPainter &p, QSize size);

// The football's black-and-white panels inside a circle.
void football(QPainter &p, QPointF centre, double radius, const QColor &light, const QColor &dark);

// A globe with meridians and parallels.
void globe(QPainter &p, QPointF centre, double radius, const QColor &sea, const QColor &grid);

// The artwork of each picture, named after it.
#define VANTOR_ARTWORK_DRAW(Name, id, width, height, look) void Name(QPainter &, QSize);
VANTOR_FOR_EACH_PICTURE(VANTOR_ARTWORK_DRAW)
#undef VANTOR_ARTWORK_DRAW

} // namespace art
