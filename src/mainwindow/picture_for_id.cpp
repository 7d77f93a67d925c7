/*
 * Forwards a numeric picture identifier to the picture registry and returns its image.
 */
#include "picture_for_id.h"

#include "data/pictures.h"

QImage pictureForId(int id)
{
    return pictures::picture(id);
}
