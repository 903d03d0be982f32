#pragma once

// Several QtTest files in one program. A folder's widget tests are linked into one program (a
// link of Qt Widgets with debug information costs as much as compiling a test file); each test
// file keeps its QTEST_MAIN and its own entry in ctest:
//
//     channels_tests channeltable_test     runs channeltable_test.cpp's test class
//     channels_tests                        runs every test class of the program, one after another
//
// This header is put in front of every file of such a program (cmake/QtTests.cmake): QTEST_MAIN
// (and QTEST_GUILESS_MAIN, QTEST_APPLESS_MAIN) then adds the file's test class to the program's list
// instead of defining main(), which qttestprogram.cpp defines once. A test name is the file's name without folder and extension.

#include <QObject>
#include <QTest>

namespace quillon::testprogram {

/// The application object a test class runs with, as QTEST_MAIN, QTEST_GUILESS_MAIN and
/// QTEST_APPLESS_MAIN make it.
enum class Application { Widgets, Core, None };

struct TestFile {
    const char *path;  ///< __FILE__ of the test file
    Application application;
    void (*initMain)(); ///< the class's initMain, run before the application object exists
    QObject *(*create)();
};

/// Adds a test file to the program; returns true (for a static initialiser).
bool addTestFile(const TestFile &file);

} // namespace quillon::testprogram

// The registration's name is made unique with __COUNTER__, so that test files compiled together in
// one batch each register their own class.
#define QUILLON_TEST_CONCAT_(a, b) a##b
#define QUILLON_TEST_CONCAT(a, b) QUILLON_TEST_CONCAT_(a, b)
#define QUILLON_TEST_FILE(TestObject, kind)                                                                \
    namespace {                                                                                             \
    [[maybe_unused]] const bool QUILLON_TEST_CONCAT(quillonTestFileAdded, __COUNTER__) =                    \
        ::quillon::testprogram::addTestFile(                                                                \
        {__FILE__, ::quillon::testprogram::Application::kind,                                               \
         [] { QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); },                         \
         []() -> QObject * { return new TestObject; }});                                                    \
    }

#undef QTEST_MAIN
#define QTEST_MAIN(TestObject) QUILLON_TEST_FILE(TestObject, Widgets)
#undef QTEST_GUILESS_MAIN
#define QTEST_GUILESS_MAIN(TestObject) QUILLON_TEST_FILE(TestObject, Core)
#undef QTEST_APPLESS_MAIN
#define QTEST_APPLESS_MAIN(TestObject) QUILLON_TEST_FILE(TestObject, None)
