# `cmake --install` lays the game out as a Linux desktop expects: the command
# in bin/, its launcher entry in share/applications/ and its icon in the
# hicolor theme. The game draws everything in code, so there are no data files.
include(GNUInstallDirs)
install(TARGETS lapakria RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/dist/lapakria.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/lapakria.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
