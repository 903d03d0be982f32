#include "ui/common/tests/qttestprogram.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace quillon::testprogram {
namespace {

std::vector<TestFile> &testFiles()
{
    static std::vector<TestFile> files;
    return files;
}

QString testName(const TestFile &file)
{
    return QFileInfo(QString::fromLocal8Bit(file.path)).completeBaseName();
}

// What QTEST_MAIN does for one test class, with the application object of its own.
int runTestFile(const TestFile &file, int argc, char **argv)
{
    file.initMain();
    std::unique_ptr<QCoreApplication> app;
    if (file.application == Application::Widgets)
        app = std::make_unique<QApplication>(argc, argv);
    else if (file.application == Application::Core)
        app = std::make_unique<QCoreApplication>(argc, argv);
    if (app)
        app->setAttribute(Qt::AA_Use96Dpi, true);
    const std::unique_ptr<QObject> test(file.create());
    QTest::setMainSourcePath(file.path);
    return QTest::qExec(test.get(), argc, argv);
}

} // namespace

bool addTestFile(const TestFile &file)
{
    testFiles().push_back(file);
    return true;
}

} // namespace quillon::testprogram

// program [TEST] [QtTest options]: TEST is a test file's name without extension; without it every
// test file runs. The options (test functions, -o, -v2 ...) go to QTest::qExec.
int main(int argc, char *argv[])
{
    using namespace quillon::testprogram;
    std::vector<char *> args(argv, argv + argc);
    std::vector<const TestFile *> chosen;
    if (argc > 1 && argv[1][0] != '-') {
        for (const TestFile &file : testFiles()) {
            if (testName(file) == QString::fromLocal8Bit(argv[1]))
                chosen.push_back(&file);
        }
        if (chosen.empty()) {
            std::fprintf(stderr, "%s: no test file named %s; the program holds:\n", argv[0], argv[1]);
            for (const TestFile &file : testFiles())
                std::fprintf(stderr, "  %s\n", qPrintable(testName(file)));
            return 2;
        }
        args.erase(args.begin() + 1);
    } else {
        for (const TestFile &file : testFiles())
            chosen.push_back(&file);
    }
    int failures = 0;
    for (const TestFile *file : chosen) {
        std::vector<char *> fileArgs = args; // QApplication may take its own options out
        int fileArgc = static_cast<int>(fileArgs.size());
        fileArgs.push_back(nullptr);
        failures += runTestFile(*file, fileArgc, fileArgs.data());
    }
    return failures > 255 ? 255 : failures;
}
