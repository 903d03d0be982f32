# Checks the direction of includes between the faces of the desktop application: ui/main may
# include every folder; every other folder under ui/ includes only itself and ui/common, so no file
# outside ui/main includes ui/main/ and nothing under ui/common includes a face's folder. A face's
# tests may also drive another face (not ui/main) where the two meet. Run as: cmake -DUI_DIR=<source>/ui -P CheckUiIncludes.cmake
if(NOT UI_DIR)
  message(FATAL_ERROR "UI_DIR not set")
endif()

file(GLOB_RECURSE sources RELATIVE ${UI_DIR} ${UI_DIR}/*.h ${UI_DIR}/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
  file(STRINGS ${UI_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]ui/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<](ui/[^\">]*)[\">].*$" "\\1" included "${line}")
    string(REGEX REPLACE "/.*$" "" folder "${source}")
    string(REGEX REPLACE "^ui/([^/]*)/.*$" "\\1" target "${included}")
    if(folder STREQUAL "main" OR target STREQUAL folder OR target STREQUAL "common")
      continue()
    endif()
    if(target STREQUAL "main" OR folder STREQUAL "common" OR NOT source MATCHES "/tests/")
      list(APPEND faults "ui/${source} includes ${included}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the direction of the faces:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files under ui/ include in the right direction")
