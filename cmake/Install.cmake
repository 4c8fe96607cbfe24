# Where `cmake --install` puts the game, in the layout that Linux desktops expect of a game, and the Debian package
# that CPack makes of the same files.
include(GNUInstallDirs)

set(SOLVARY_ID org.solvary.Solvary)
set(SOLVARY_GAMES_DIR games CACHE STRING "Where the executable goes, relative to the prefix")
set(SOLVARY_DATA_DIR ${CMAKE_INSTALL_DATADIR}/solvary)
# The executable finds its assets by this path from its own folder, so that the installation can move as a whole.
file(RELATIVE_PATH SOLVARY_INSTALLED_ASSETS /${SOLVARY_GAMES_DIR} /${SOLVARY_DATA_DIR})

set(SOLVARY_ICONS ${CMAKE_BINARY_DIR}/icons)
set(SOLVARY_ICON_SIDES 16 24 32 48 64 128 256 512)

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(configured ${CMAKE_BINARY_DIR}/packaging)
foreach(file ${SOLVARY_ID}.metainfo.xml solvary.6 changelog)
    configure_file(${packaging}/${file} ${configured}/${file} @ONLY)
endforeach()
# Debian wants the change log and the manual page compressed, reproducibly.
foreach(file solvary.6 changelog)
    execute_process(COMMAND gzip -9nf ${configured}/${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/art DESTINATION ${SOLVARY_DATA_DIR} PATTERN README.md EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/assets/settings.json ${SOLVARY_ASSETS}/db.sqlite DESTINATION ${SOLVARY_DATA_DIR})
install(DIRECTORY ${SOLVARY_ASSETS}/sounds DESTINATION ${SOLVARY_DATA_DIR})

install(FILES ${packaging}/${SOLVARY_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${configured}/${SOLVARY_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${SOLVARY_ICONS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${PROJECT_SOURCE_DIR}/assets/art/ui/app_icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${SOLVARY_ID}.svg)
install(FILES ${configured}/solvary.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging}/copyright ${configured}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/solvary)

set(CPACK_PACKAGE_NAME solvary)
set(CPACK_PACKAGE_VENDOR "Solvary developers")
set(CPACK_PACKAGE_CONTACT "Solvary developers <developers@solvary.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number puzzle: drag and merge blocks on a hexagonal board")
set(CPACK_PACKAGE_DESCRIPTION "\
Drag numbered blocks onto a hexagonal board: three equal blocks that touch
merge into the next number, four or more into the one after, and merges that
follow from a merge multiply the score. The game ends when no tile is free.
It plays offline and needs no account, key or server.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY solvary)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the game loads while it runs, which the libraries it links do not name: the OpenGL and EGL drivers, curl for
# the first request, the mixer for sound, and the fonts and the flags that it draws.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libgl1, libegl1, libgl1-mesa-dri, libcurl4, libsdl2-mixer-2.0-0, fonts-dosis, fonts-dejavu-core,\
 iso-flags-png-320x240")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
