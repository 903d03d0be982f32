# Precompiled headers. Most translation units include the same Qt Widgets, QtTest or GoogleTest
# headers, which take far longer to parse than the file's own code; each kind of target parses
# them once instead:
#
#   quillon_precompile(<target> <kind>)
#
#   WIDGETS       libraries of the desktop application (Qt Widgets)
#   WIDGET_TESTS  widget test programs (Qt Widgets and QtTest; cmake/QtTests.cmake)
#   GTEST         GoogleTest programs
#
# A compiler takes a precompiled header only when it was made with the same code options (-fPIC
# for libraries, -fPIE for programs) and the same macros, so each kind has a small holder target of
# its own, linked to the same Qt modules as the least of its users, and the targets of that kind
# reuse the holder's header. Users may define more macros than the holder (QT_PRINTSUPPORT_LIB, a
# test's data folder) as long as the headers do not look at them. With
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON everything builds without them.

set(QUILLON_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)

set(QUILLON_PCH_STD <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string> <utility>
                    <vector>)
set(QUILLON_PCH_WIDGETS
    ${QUILLON_PCH_STD}
    <QAbstractTableModel> <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGridLayout>
    <QGroupBox> <QHBoxLayout> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QList> <QMap> <QMenu>
    <QMouseEvent> <QObject> <QPainter> <QPointer> <QPushButton> <QScrollBar> <QString> <QStringList>
    <QStyledItemDelegate> <QTableView> <QTimer> <QTreeWidget> <QVBoxLayout> <QWidget>)

# QtTest gives each program its folders as macros (QT_TESTCASE_BUILDDIR, QT_TESTCASE_SOURCEDIR, for
# QFINDTESTDATA, which no test uses). They differ from folder to folder and the QtTest headers look
# at them, so the widget test programs and their holder go without them.
function(quillon_without_testcase_folders target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /UQT_TESTCASE_BUILDDIR /UQT_TESTCASE_SOURCEDIR)
  else()
    target_compile_options(${target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
  endif()
endfunction()

# The test programs' own code is compiled without optimisation: it halves their compile time, and
# the tests spend their time in the application's libraries (optimised as the build type says) or
# waiting on the virtual radio. The holders of their precompiled headers are compiled alike, since
# a header made with optimisation is not taken without it. -DQUILLON_OPTIMIZE_TESTS=ON compiles
# them as the build type says.
option(QUILLON_OPTIMIZE_TESTS "Compile the test programs' own code with the build type's optimisation" OFF)
function(quillon_test_code target)
  if(NOT QUILLON_OPTIMIZE_TESTS AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # Without optimisation the C library's _FORTIFY_SOURCE checks (which packaging flags may ask
    # for) would only warn.
    target_compile_options(${target} PRIVATE -O0 -U_FORTIFY_SOURCE)
  endif()
endfunction()

if(QUILLON_BUILD_GUI)
# Libraries: -fPIC, Qt Core, Gui and Widgets.
add_library(quillon_pch_widgets STATIC ${QUILLON_PCH_DIR}/holder.cpp)
target_link_libraries(quillon_pch_widgets PRIVATE Qt6::Widgets)
target_precompile_headers(quillon_pch_widgets PRIVATE ${QUILLON_PCH_WIDGETS})

# Widget test programs: -fPIE, and QtTest as well.
add_executable(quillon_pch_widget_tests ${QUILLON_PCH_DIR}/holder_main.cpp)
target_link_libraries(quillon_pch_widget_tests PRIVATE Qt6::Widgets Qt6::Test)
quillon_without_testcase_folders(quillon_pch_widget_tests)
quillon_test_code(quillon_pch_widget_tests)
target_precompile_headers(quillon_pch_widget_tests PRIVATE
    ${QUILLON_PCH_WIDGETS} <QSignalSpy> <QTest>)
endif()

# GoogleTest programs. Qt asks the programs that use it for -fPIC (after CMake's -fPIE); the others
# are compiled so as well, so that one header serves both.
function(quillon_gtest_code_model target)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  if(NOT MSVC)
    target_compile_options(${target} PRIVATE -fPIC)
  endif()
endfunction()
add_executable(quillon_pch_gtest ${QUILLON_PCH_DIR}/holder_main.cpp)
target_link_libraries(quillon_pch_gtest PRIVATE GTest::gtest)
quillon_gtest_code_model(quillon_pch_gtest)
quillon_test_code(quillon_pch_gtest)
target_precompile_headers(quillon_pch_gtest PRIVATE ${QUILLON_PCH_STD} <gtest/gtest.h>)

function(quillon_precompile target kind)
  if(kind STREQUAL "WIDGETS")
    target_precompile_headers(${target} REUSE_FROM quillon_pch_widgets)
  elseif(kind STREQUAL "WIDGET_TESTS")
    quillon_test_code(${target})
    target_precompile_headers(${target} REUSE_FROM quillon_pch_widget_tests)
  elseif(kind STREQUAL "GTEST")
    quillon_gtest_code_model(${target})
    quillon_test_code(${target})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # In a batch every file but the first counts as included, and GCC then warns that a test
      # derives from a fixture in the file's anonymous namespace, which is what test files do.
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    target_precompile_headers(${target} REUSE_FROM quillon_pch_gtest)
  else()
    message(FATAL_ERROR "quillon_precompile: unknown kind ${kind}")
  endif()
endfunction()
