# SPDX-FileCopyrightText: 2026 The Vantor 2008 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's desktop entry, its icon, its AppStream description, and the document type of
# its results files, known by their content (for their icon and name in file managers; the
# program opens none).
set(VANTOR_DESKTOP_DIR ${CMAKE_CURRENT_LIST_DIR})
install(FILES ${VANTOR_DESKTOP_DIR}/vantor2008.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VANTOR_DESKTOP_DIR}/vantor2008.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${VANTOR_DESKTOP_DIR}/vantor2008.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${VANTOR_DESKTOP_DIR}/org.vantor.vantor2008.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Installed straight onto a system (no staging DESTDIR): make the type and the entry known at
# once. A packager's staged install leaves that to the package's own triggers.
install(CODE "
    if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
        find_program(VANTOR_UPDATE_MIME update-mime-database)
        if(VANTOR_UPDATE_MIME)
            execute_process(COMMAND \${VANTOR_UPDATE_MIME}
                            \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/mime\")
        endif()
        find_program(VANTOR_UPDATE_DESKTOP update-desktop-database)
        if(VANTOR_UPDATE_DESKTOP)
            execute_process(COMMAND \${VANTOR_UPDATE_DESKTOP} -q
                            \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
        endif()
    endif()
")
