/*
 * Runs several QtTest classes in one program. run() takes a first argument that does not start
 * with '-' as a class name and removes it from the arguments; without one, it picks every class.
 * For each chosen class, runClass builds a fresh application object and test object over a private
 * copy of the arguments, runs QTest::qExec, and adds up the failures.
 */
#include "ui/common/tests/qttestprogram.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <vector>

namespace quillon::testprogram {
namespace {

// What QTEST_MAIN (or QTEST_GUILESS_MAIN) does for one test class.
int runClass(const TestClass &testClass, int argc, char **argv)
{
    std::unique_ptr<QCoreApplication> app;
    if (testClass.application == Application::Widgets)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    app->setAttribute(Qt::AA_Use96Dpi, true);
    // `test` is declared after `app`, so it is destroyed first and never outlives its application
    // object.
    const std::unique_ptr<QObject> test = testClass.make();
    return QTest::qExec(test.get(), argc, argv);
}

} // namespace

int run(int argc, char *argv[], std::initializer_list<TestClass> classes)
{
    std::vector<char *> args(argv, argv + argc);
    std::vector<const TestClass *> chosen;
    // For example, "common_tests prompter_test -v2" runs only prompter_test, with the arguments
    // "common_tests -v2".
    if (argc > 1 && argv[1][0] != '-') {
        for (const TestClass &testClass : classes) {
            if (std::strcmp(testClass.name, argv[1]) == 0)
                chosen.push_back(&testClass);
        }
        if (chosen.empty()) {
            std::fprintf(stderr, "%s: no test class named %s; the program holds:\n", argv[0], argv[1]);
            for (const TestClass &testClass : classes)
                std::fprintf(stderr, "  %s\n", testClass.name);
            // Exit status 2 for an unknown name, after listing the names the program holds.
            return 2;
        }
        args.erase(args.begin() + 1);
    } else {
        for (const TestClass &testClass : classes)
            chosen.push_back(&testClass);
    }
    int failures = 0;
    for (const TestClass *testClass : chosen) {
        std::vector<char *> classArgs = args; // QApplication may take its own options out
        int classArgc = static_cast<int>(classArgs.size());
        // The null entry goes after the count, so classArgv[classArgc] is null as it is in main's
        // argv.
        classArgs.push_back(nullptr);
        failures += runClass(*testClass, classArgc, classArgs.data());
    }
    // An exit status keeps only 8 bits, so 256 failures would otherwise read as success.
    return failures > 255 ? 255 : failures;
}

} // namespace quillon::testprogram
