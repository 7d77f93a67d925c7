# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails the configure step when a C++ source or header below DIR is in none of the lists
# given (absolute paths): a file that no target names would otherwise drop out of the build
# without a word. The look-up runs again at each build, so a new file is caught at once.
function(vantor_require_listed dir)
    file(GLOB_RECURSE present CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    set(listed ${ARGN})
    list(REMOVE_ITEM present ${listed})
    if(present)
        list(JOIN present "\n  " unlisted)
        message(FATAL_ERROR "Sources in no list of ${dir}/CMakeLists.txt:\n  ${unlisted}")
    endif()
endfunction()
