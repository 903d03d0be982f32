# Widget tests (QtTest) grouped in one program per folder. Linking a program against Qt Widgets
# takes about as long as compiling a test file, so a folder's test files share one program; ctest
# still has one entry per test file, which runs only that file's test class:
#
#   quillon_qt_test_program(<program> LIBS <target>... SOURCES main.cpp [<shared file>...])
#   quillon_qt_test(<program> <name> [PREFIX <ctest prefix>] [TIMEOUT <seconds>])
#
# The folder's main.cpp lists the program's test classes by test file name and hands them to
# quillon::testprogram::run (ui/common/tests/qttestprogram.h), which runs the one named by its first
# argument. quillon_qt_test adds <name>.cpp to the program and the ctest entry <prefix><name>
# (`<program> <name>`), run without a screen (QT_QPA_PLATFORM=offscreen), 60 s unless TIMEOUT says
# otherwise. A test file that is not listed in main.cpp fails its ctest entry with the list of
# names the program holds.

function(quillon_qt_test_program program)
  cmake_parse_arguments(PARSE_ARGV 1 PROGRAM "" "" "LIBS;SOURCES")
  add_executable(${program} ${PROGRAM_SOURCES})
  target_link_libraries(${program} PRIVATE ${PROGRAM_LIBS} quillon_qt_testprogram Qt6::Widgets Qt6::Test)
  quillon_precompile(${program} WIDGET_TESTS)
  # Test files compile in unity batches like the libraries: a file-local helper takes a name no
  # other test file of its folder uses (or moves into the folder's fixture).
  quillon_without_testcase_folders(${program})
endfunction()

function(quillon_qt_test program name)
  cmake_parse_arguments(PARSE_ARGV 2 TEST "" "PREFIX;TIMEOUT" "")
  if(NOT TEST_TIMEOUT)
    set(TEST_TIMEOUT 60)
  endif()
  target_sources(${program} PRIVATE ${name}.cpp)
  add_test(NAME ${TEST_PREFIX}${name} COMMAND ${program} ${name})
  set_tests_properties(${TEST_PREFIX}${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                                                       TIMEOUT ${TEST_TIMEOUT})
endfunction()
