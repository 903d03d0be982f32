# Installation (`cmake --install build --prefix DIR`) and the Debian package (`make package`):
# the application, quillon-cli, the virtual radio, the desktop entry with its icons, the AppStream
# metainfo and the HTML manual.
include(GNUInstallDirs)

set(quillon_programs quillon-cli)
if(TARGET quillon)
  list(APPEND quillon_programs quillon)
endif()
if(TARGET quillon-radio-sim)
  list(APPEND quillon_programs quillon-radio-sim)
endif()
install(TARGETS ${quillon_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(TARGET quillon)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/quillon.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/com.zerith.Quillon.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size 16 32 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/ui/main/resources/quillon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME quillon.png)
  endforeach()
endif()
if(EXISTS ${PROJECT_SOURCE_DIR}/docs/manual)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/manual/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillon/manual)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillon)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VENDOR Zerith)
set(CPACK_PACKAGE_CONTACT "Quillon maintainers <quillon@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Programming software for a 128-channel FM two-way radio")
set(CPACK_PACKAGE_DESCRIPTION "Reads the radio's memory over a serial cable, edits channels, \
signalling and radio-wide settings in English or Chinese, keeps the memory in data files and \
writes it back. Includes quillon-cli and the virtual radio quillon-radio-sim.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quillon)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

# The package's contents, checked with dpkg -c. It builds an unstripped, uncompressed package
# without the dependency scan in a scratch folder (about a second); label "package".
find_program(QUILLON_DPKG_DEB dpkg-deb)
if(QUILLON_DPKG_DEB AND TARGET quillon AND TARGET quillon-radio-sim)
  add_test(NAME package_contents
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DDPKG_DEB=${QUILLON_DPKG_DEB}
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckPackage.cmake)
  set_tests_properties(package_contents PROPERTIES LABELS package TIMEOUT 120)
endif()
