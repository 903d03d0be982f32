# Checks what the desktop learns from the package: the desktop entry and the metainfo validate, and
# with the package's MIME type a data file made by quillon-cli is a Quillon data file by its
# content, with or without its .dat name, while other files are not, a text file named *.dat
# included. Tools that are missing are skipped.
# Usage: cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DCLI=... -P CheckDesktopFiles.cmake
set(scratch ${BUILD_DIR}/desktop-check)
file(REMOVE_RECURSE ${scratch})
file(MAKE_DIRECTORY ${scratch}/mime/packages)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command} failed:\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  run(${DESKTOP_FILE_VALIDATE} ${SOURCE_DIR}/packaging/quillon.desktop)
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  run(${APPSTREAMCLI} validate --no-net ${BUILD_DIR}/packaging/com.zerith.Quillon.metainfo.xml)
endif()

# The desktop entry opens the type that the MIME file defines.
file(READ ${SOURCE_DIR}/packaging/quillon.desktop desktop)
file(READ ${SOURCE_DIR}/packaging/quillon-mime.xml mime)
string(REGEX MATCH "mime-type type=\"([^\"]+)\"" found "${mime}")
set(type ${CMAKE_MATCH_1})
if(NOT desktop MATCHES "\nMimeType=([^\n]*;)?${type};")
  message(FATAL_ERROR "the desktop entry does not declare ${type}")
endif()

find_program(UPDATE_MIME_DATABASE update-mime-database)
find_program(GIO gio)
if(UPDATE_MIME_DATABASE AND GIO)
  configure_file(${SOURCE_DIR}/packaging/quillon-mime.xml ${scratch}/mime/packages/quillon.xml COPYONLY)
  run(${UPDATE_MIME_DATABASE} ${scratch}/mime)
  run(${CLI} new ${scratch}/club.dat)
  configure_file(${scratch}/club.dat ${scratch}/club-without-extension COPYONLY)
  configure_file(${BUILD_DIR}/packaging/copyright ${scratch}/not-a-data-file COPYONLY)
  configure_file(${BUILD_DIR}/packaging/copyright ${scratch}/text.dat COPYONLY)
  foreach(check "club.dat=${type}" "club-without-extension=${type}" "not-a-data-file=!${type}"
                "text.dat=!${type}")
    string(REGEX MATCH "^([^=]+)=(!?)(.*)$" parts "${check}")
    set(file ${CMAKE_MATCH_1})
    set(negated "${CMAKE_MATCH_2}")
    set(expected ${CMAKE_MATCH_3})
    run(${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${scratch} XDG_DATA_HOME=${scratch}/none
        ${GIO} info -a standard::content-type ${scratch}/${file})
    string(REGEX MATCH "content-type: ([^\n]*)" found "${output}")
    set(actual "${CMAKE_MATCH_1}")
    if((negated AND actual STREQUAL expected) OR (NOT negated AND NOT actual STREQUAL expected))
      message(FATAL_ERROR "${file}: content type ${actual}, expected ${negated}${expected}")
    endif()
  endforeach()
endif()
file(REMOVE_RECURSE ${scratch})
message(STATUS "desktop entry, metainfo and data-file type check out")
