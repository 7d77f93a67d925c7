#pragma once

#include <QImage>

// The program's picture with that numeric identifier, loaded once; no picture when the
// resources hold none.
QImage pictureForId(int id);
