# Installation (`cmake --install build --prefix DIR`) and the Debian package (`make package`):
# the application, quillon-cli, the virtual radio, their manual pages, the desktop entry with its
# icons, the data-file MIME type, the AppStream metainfo, the HTML manual, the copyright file and
# the changelog.
include(GNUInstallDirs)

# Who answers for the package, and where users find Quillon: the package's Maintainer and
# Homepage, the copyright file, the changelog and the AppStream metainfo take them from here.
set(QUILLON_MAINTAINER "Quillon maintainers <maintainers@quillon.example>" CACHE STRING
    "Maintainer of the Debian package, as \"Name <address>\"")
set(QUILLON_HOMEPAGE "https://quillon.example/" CACHE STRING "Home page of Quillon")
string(TIMESTAMP QUILLON_COPYRIGHT_YEAR "%Y" UTC)
set(packaging_dir ${PROJECT_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${packaging_dir}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${packaging_dir}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/com.zerith.Quillon.metainfo.xml.in
               ${packaging_dir}/com.zerith.Quillon.metainfo.xml @ONLY)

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
  install(FILES ${packaging_dir}/com.zerith.Quillon.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # The data-file type that the desktop entry declares, so that a file manager opens a .dat in Quillon.
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/quillon-mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME quillon.xml)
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
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${packaging_dir}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillon)

# Manual pages, written by each program (--man) from the tables of its --help, and the changelog,
# compressed as Debian wants them (gzip -9n: the same bytes at every build).
find_program(QUILLON_GZIP gzip)
if(QUILLON_GZIP)
  set(compressed "")
  foreach(program IN LISTS quillon_programs)
    set(page ${packaging_dir}/${program}.1)
    add_custom_command(OUTPUT ${page}.gz
                       COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DOUTPUT=${page}
                               -P ${PROJECT_SOURCE_DIR}/cmake/WriteManPage.cmake
                       COMMAND ${QUILLON_GZIP} -9nf ${page}
                       DEPENDS ${program} ${PROJECT_SOURCE_DIR}/cmake/WriteManPage.cmake
                       COMMENT "Manual page ${program}(1)" VERBATIM)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    list(APPEND compressed ${page}.gz)
  endforeach()
  add_custom_command(OUTPUT ${packaging_dir}/changelog.gz
                     COMMAND ${QUILLON_GZIP} -9nkf ${packaging_dir}/changelog
                     DEPENDS ${packaging_dir}/changelog VERBATIM)
  install(FILES ${packaging_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillon)
  add_custom_target(quillon_package_files ALL DEPENDS ${compressed} ${packaging_dir}/changelog.gz)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VENDOR Zerith)
set(CPACK_PACKAGE_CONTACT "${QUILLON_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUILLON_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Programming software for a 128-channel FM two-way radio")
# Lines of at most 80 characters; CPack indents them for the control file.
set(CPACK_PACKAGE_DESCRIPTION "Quillon reads the 4096-byte memory of the radio over a serial programming
cable, edits its 128 channels, the signalling tables (DTMF, 2-Tone, 5-Tone,
MSK, PTT ID) and the radio-wide settings in English or Chinese, keeps the
memory in data files (*.dat) and writes it back to the radio.

The package also holds quillon-cli, which does the same file and transfer work
from a command line, and quillon-radio-sim, a virtual radio on a
pseudo-terminal for trying transfers without hardware.")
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

# The desktop entry, the metainfo and the data-file type, and the manual pages; label "package".
if(TARGET quillon)
  add_test(NAME package_desktop_files
           COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBUILD_DIR=${PROJECT_BINARY_DIR}
                   -DCLI=$<TARGET_FILE:quillon-cli> -P ${PROJECT_SOURCE_DIR}/cmake/CheckDesktopFiles.cmake)
  set_tests_properties(package_desktop_files PROPERTIES LABELS package TIMEOUT 120)
endif()
find_program(QUILLON_MAN man)
if(QUILLON_MAN)
  set(programs "")
  foreach(program IN LISTS quillon_programs)
    list(APPEND programs $<TARGET_FILE:${program}>)
  endforeach()
  add_test(NAME package_manual_pages
           COMMAND ${CMAKE_COMMAND} "-DPROGRAMS=${programs}" -DMAN=${QUILLON_MAN}
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckManPages.cmake)
  set_tests_properties(package_manual_pages PROPERTIES LABELS package TIMEOUT 120)
endif()
