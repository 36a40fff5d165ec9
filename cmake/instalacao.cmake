# `cmake --install build [--prefix P]` and `cpack -G DEB`: the programs in
# bin/, the default world, art and sounds in share/quadrela (found from the
# executable, so any prefix works without rebuilding), the desktop entry, its
# icon and the AppStream metainfo. Saves and options go to the player's own
# data folder at run time (src/data/pastas.h).
include(GNUInstallDirs)

foreach(programa quadrela quadrela-cli)
  if(TARGET ${programa})
    target_compile_definitions(${programa} PRIVATE QUADRELA_VERSAO="${PROJECT_VERSION}")
    install(TARGETS ${programa} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

if(QUADRELA_GAMEDATA)
  # Only what the build generated: never a developer's sav/ or quadrela.ini
  # lying in build/bin, nor the generators' stamp and manifest files.
  set(dados ${CMAKE_BINARY_DIR}/bin/teams)
  if(QUADRELA_UI)
    list(APPEND dados ${CMAKE_BINARY_DIR}/bin/img ${CMAKE_BINARY_DIR}/bin/sons)
  endif()
  install(DIRECTORY ${dados} DESTINATION ${CMAKE_INSTALL_DATADIR}/quadrela
          PATTERN ".*" EXCLUDE)
endif()

if(QUADRELA_UI)
  install(FILES ${PROJECT_SOURCE_DIR}/dist/quadrela.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${PROJECT_SOURCE_DIR}/dist/quadrela.metainfo.xml
                 ${CMAKE_BINARY_DIR}/dist/io.github.quadrela.Quadrela2012.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/dist/io.github.quadrela.Quadrela2012.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icones/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endif()

set(CPACK_PACKAGE_NAME quadrela)
set(CPACK_PACKAGE_VENDOR "Quadrela 2012")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Football (soccer) club-management game, in Brazilian Portuguese")
set(CPACK_PACKAGE_DESCRIPTION
    "One to six people take turns at one computer, each managing a club through seasons of leagues, cups, continental and national-team tournaments, transfers, finances and saved games. Includes quadrela-cli, the game without a screen.")
set(CPACK_PACKAGE_CONTACT "Quadrela 2012 <quadrela@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the programs link (the Qt packages carry their plugins) and a
# font: Qt draws no text on a system without one. Listed by hand because
# CPack's own dpkg-shlibdeps step runs `file` on each of the thousands of
# crests and shirts; the package test checks this list against
# dpkg-shlibdeps run on the two programs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.36), libstdc++6 (>= 12), libgcc-s1, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6multimedia6 (>= 6.4), libqt6charts6 (>= 6.4), fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
