# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build, stripped, into a fresh prefix under WORK_DIR and checks what the desktop
# finds there. Run as: cmake -DBUILD_DIR=... -DWORK_DIR=... -P check_install.cmake
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --strip
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(expected
    bin/vantor2008
    share/applications/vantor2008.desktop
    share/icons/hicolor/scalable/apps/vantor2008.svg
    share/mime/packages/vantor2008.xml
    share/metainfo/org.vantor.vantor2008.metainfo.xml
    # The databases the install refreshes when it goes straight onto a system.
    share/applications/mimeinfo.cache
    share/mime/mime.cache)
foreach(file IN LISTS expected)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

file(READ ${prefix}/share/applications/vantor2008.desktop entry)
if(entry MATCHES "MimeType=")
    message(FATAL_ERROR "the desktop entry claims a document type the program does not open")
endif()

find_program(READELF readelf REQUIRED)
execute_process(COMMAND ${READELF} -S ${prefix}/bin/vantor2008 OUTPUT_VARIABLE sections
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "readelf cannot read the installed program")
endif()
if(sections MATCHES "\\.debug_info" OR sections MATCHES "\\.symtab")
    message(FATAL_ERROR "the installed program is not stripped")
endif()
