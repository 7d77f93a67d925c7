// SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/picture_list.h"

// The program's pictures by their numeric identifier in the resources.
enum class PictureId : int {
#define VANTOR_PICTURE_ID(Name, id, width, height, look) Name = id,
    VANTOR_FOR_EACH_PICTURE(VANTOR_PICTURE_ID)
#undef VANTOR_PICTURE_ID
};
