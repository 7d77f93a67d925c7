#pragma once

#include <QImage>

// The program's picture with that numeric identifier, as the picture registry keeps it; no
// picture when the resources hold none.
QImage pictureForId(int id);
