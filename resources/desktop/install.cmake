# The program's desktop entry, its icon, and the document type of its ".tdb" results files.
set(VANTOR_DESKTOP_DIR ${CMAKE_CURRENT_LIST_DIR})
install(FILES ${VANTOR_DESKTOP_DIR}/vantor2008.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VANTOR_DESKTOP_DIR}/vantor2008.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${VANTOR_DESKTOP_DIR}/vantor2008.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
# Installed straight onto a system (no staging DESTDIR): make the type known at once.
install(CODE "
    find_program(VANTOR_UPDATE_MIME update-mime-database)
    if(VANTOR_UPDATE_MIME AND \"\$ENV{DESTDIR}\" STREQUAL \"\")
        execute_process(COMMAND \${VANTOR_UPDATE_MIME}
                        \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/mime\")
    endif()
")
