# Checks that the sources name their texts (text::FileModifiedSaveNow) instead of giving a base id
# of text/strings.tsv as a number. It fails on
#   - a number that is a base id of the table given to a text lookup: UiText(1102), Text(1102),
#     tr(1102, language), say(1102, ...);
#   - a local constant holding a base id: `constexpr int kBackupsTitleText = 9320;` with an id of
#     our own range (9000 and up), or any base id when the name says it is a text (kOkText,
#     kWindowTitle, kSaveButton ...).
# Tests are not checked: they pin the numbering of the table, which must never change.
#
# Run as: cmake -DSOURCE_DIR=<dir> -DTABLE=<strings.tsv> [-DFOLDERS=ui;cli;...] -P CheckTextIds.cmake
cmake_minimum_required(VERSION 3.21)
if(NOT SOURCE_DIR OR NOT TABLE)
  message(FATAL_ERROR "SOURCE_DIR and TABLE must be set")
endif()
if(NOT FOLDERS)
  set(FOLDERS ui cli model files link settings tools text)
endif()

file(STRINGS ${TABLE} rows REGEX "^[0-9]+\t")
set(ids "")
foreach(row IN LISTS rows)
  string(REGEX MATCH "^[0-9]+" id "${row}")
  list(APPEND ids ${id})
endforeach()

set(number "([0-9][0-9][0-9][0-9][0-9]?)")
set(call_form "(^|[^A-Za-z0-9_])(UiText|Text|tr|say|Say)\\([ \t]*${number}[^0-9]")
set(constant_form "^[ \t]*(static[ \t]+|inline[ \t]+)*constexpr[ \t]+int[ \t]+(k[A-Za-z0-9_]+)[ \t]*=[ \t]*${number}[ \t]*(,|$)")
set(textish_name "(Text|TextId|Title|Caption|Label|Heading|Question|Message|Button|Prompt|Tooltip)$")

set(sources "")
foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND sources ${found})
endforeach()
list(FILTER sources EXCLUDE REGEX "(^|/)tests/")

set(faults "")
foreach(source IN LISTS sources)
  # Lines that mention a four- or five-digit number; the rest cannot hold an id. Semicolons and
  # square brackets would cut or join CMake list items, so they become commas and parentheses.
  file(READ ${SOURCE_DIR}/${source} content)
  string(REPLACE ";" "," content "${content}")
  string(REPLACE "[" "(" content "${content}")
  string(REPLACE "]" ")" content "${content}")
  string(REGEX MATCHALL "[^\n]*[0-9][0-9][0-9][0-9][^\n]*" lines "${content}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "//.*$" "" code "${line}")
    set(fault "")
    # Every call in the line, one after another.
    set(rest "${code}")
    while(rest MATCHES "${call_form}")
      set(id "${CMAKE_MATCH_3}")
      if(id IN_LIST ids)
        set(fault "text id ${id} given as a number")
        break()
      endif()
      string(FIND "${rest}" "${CMAKE_MATCH_2}(" at)
      math(EXPR at "${at} + 1")
      string(SUBSTRING "${rest}" ${at} -1 rest)
    endwhile()
    if(NOT fault AND code MATCHES "${constant_form}")
      set(name "${CMAKE_MATCH_2}")
      set(id "${CMAKE_MATCH_3}")
      if(id IN_LIST ids AND (id GREATER_EQUAL 9000 OR name MATCHES "${textish_name}"))
        set(fault "text id ${id} kept in a constant of its own")
      endif()
    endif()
    if(fault)
      string(STRIP "${line}" shown)
      list(APPEND faults "${source}: ${fault}: ${shown}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Name the text (text::Name from text/textids.h; every row of text/strings.tsv has a name):\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} source files name their texts")
