#pragma once

// Several QtTest classes in one program. A folder's widget tests are linked into one program (a
// link of Qt Widgets costs about as much as compiling a test file), and each test file keeps its
// own entry in ctest (cmake/QtTests.cmake):
//
//     channels_tests channeltable_test     runs the test class of channeltable_test.cpp
//     channels_tests                        runs every test class of the program, one after another
//
// Each test file ends with a function that makes its test class,
//
//     std::unique_ptr<QObject> makeChannelTableTest() { return std::make_unique<ChannelTableTest>(); }
//
// and the folder's main.cpp lists them by test file name and calls run():
//
//     std::unique_ptr<QObject> makeChannelTableTest();
//     ...
//     int main(int argc, char *argv[])
//     {
//         return quillon::testprogram::run(argc, argv, {
//             {"channeltable_test", makeChannelTableTest},
//             ...
//         });
//     }

#include <QObject>

#include <initializer_list>
#include <memory>

namespace quillon::testprogram {

/// The application object a test class runs with: QApplication, as QTEST_MAIN gives it, or
/// QCoreApplication, as QTEST_GUILESS_MAIN gives it.
enum class Application { Widgets, Core };

struct TestClass {
    const char *name;                    ///< the test file's name without extension
    std::unique_ptr<QObject> (*make)();  ///< makes the test class
    Application application = Application::Widgets;
};

/// program [TEST] [QtTest options]: runs the test class named TEST, or every class of `classes`
/// without it; the options (test functions, -o, -v2 ...) go to QTest::qExec. Returns what main
/// returns: the number of failed test functions (at most 255), 2 for an unknown TEST.
int run(int argc, char *argv[], std::initializer_list<TestClass> classes);

} // namespace quillon::testprogram
