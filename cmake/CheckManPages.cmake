# Formats each program's manual page (--man) with man and fails on any warning of the formatter,
# as lintian does.
# Usage: cmake -DPROGRAMS="a;b" -DMAN=... -P CheckManPages.cmake
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ${program} --man RESULT_VARIABLE status OUTPUT_VARIABLE page ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR page STREQUAL "")
    message(FATAL_ERROR "${program} --man failed (${status}): ${errors}")
  endif()
  get_filename_component(name ${program} NAME)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.1 "${page}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
                          ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z ${CMAKE_CURRENT_BINARY_DIR}/${name}.1
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE warnings)
  file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}.1)
  if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "${name}(1) does not format cleanly:\n${warnings}")
  endif()
endforeach()
message(STATUS "every manual page formats without warnings")
