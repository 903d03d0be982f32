# Builds the Debian package of BUILD_DIR into a scratch folder and checks with `dpkg-deb -c` that
# it holds the programs with their manual pages, the desktop entry, the icon, the data-file MIME
# type, the metainfo, the manual, the copyright file and the changelog.
# Usage: cmake -DBUILD_DIR=... -DDPKG_DEB=... -P CheckPackage.cmake
set(scratch ${BUILD_DIR}/package-check)
file(REMOVE_RECURSE ${scratch})
# Only the list of files is checked: no compression, no stripping and no dependency scan
# (dpkg-shlibdeps alone takes most of the time of `make package`).
execute_process(COMMAND cpack --config ${BUILD_DIR}/CPackConfig.cmake -B ${scratch}
                        -D CPACK_DEBIAN_COMPRESSION_TYPE=none -D CPACK_STRIP_FILES=OFF
                        -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF
                WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB packages ${scratch}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${scratch}, found: ${packages}")
endif()
execute_process(COMMAND ${DPKG_DEB} -c ${packages} RESULT_VARIABLE status OUTPUT_VARIABLE listing)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -c failed on ${packages}")
endif()
set(expected
    ./usr/bin/quillon
    ./usr/bin/quillon-cli
    ./usr/bin/quillon-radio-sim
    ./usr/share/applications/quillon.desktop
    ./usr/share/icons/hicolor/256x256/apps/quillon.png
    ./usr/share/icons/hicolor/32x32/apps/quillon.png
    ./usr/share/metainfo/com.zerith.Quillon.metainfo.xml
    ./usr/share/mime/packages/quillon.xml
    ./usr/share/man/man1/quillon.1.gz
    ./usr/share/man/man1/quillon-cli.1.gz
    ./usr/share/man/man1/quillon-radio-sim.1.gz
    ./usr/share/doc/quillon/copyright
    ./usr/share/doc/quillon/changelog.gz
    ./usr/share/doc/quillon/manual/en/index.html
    ./usr/share/doc/quillon/manual/zh/index.html)
set(missing "")
foreach(path IN LISTS expected)
  string(FIND "${listing}" " ${path}\n" at)
  if(at EQUAL -1)
    list(APPEND missing ${path})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "missing from the package: ${missing}\n--- dpkg -c:\n${listing}")
endif()
file(REMOVE_RECURSE ${scratch})
message(STATUS "package holds every expected file")
