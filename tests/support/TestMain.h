#pragma once

#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace Corvane::Test {

// A deterministic environment: offscreen platform, a private settings folder, test-mode
// standard paths and a fixed locale. Call before the application object exists.
inline void prepareEnvironment()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    static QTemporaryDir runtimeDir; // made with mode 0700, as Qt wants it
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    // Test mode alone would put settings into ~/.qttest, shared by every run; the settings
    // file belongs in the private folder, where child processes find it too.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configHome.path());
    QLocale::setDefault(QLocale::c());
}

// Qt 6.4's crash handler re-enters itself without end on a fatal signal in any but the first
// qExec of a process, which turns a crash into a hang; it is switched off, so that a crash
// ends the run at once.
template<typename Test> int runTest(int argc, char **argv)
{
    static char noCrashHandler[] = "-nocrashhandler";
    std::vector<char *> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, noCrashHandler);
    arguments.push_back(nullptr);
    Test test;
    return QTest::qExec(&test, int(arguments.size()) - 1, arguments.data());
}

// The test classes of an executable: each test source registers its class with
// TESSARY_REGISTER_TEST, and the executable's main runs them all.
struct RegisteredTest
{
    const char *name;
    int (*run)(int argc, char **argv);
};

inline std::vector<RegisteredTest> &registeredTests()
{
    static std::vector<RegisteredTest> tests;
    return tests;
}

struct TestRegistration
{
    TestRegistration(const char *name, int (*run)(int, char **))
    {
        registeredTests().push_back({name, run});
    }
};

// Runs the registered classes in the order of their names; the exit status counts the failed
// ones. A first argument that names a class ("SearchWidgetTest", or "SearchWidgetTest::layout"
// for one function) runs that class alone, with the function and the other arguments.
inline int runRegisteredTests(int argc, char **argv)
{
    std::vector<RegisteredTest> tests = registeredTests();
    std::sort(tests.begin(), tests.end(),
              [](const RegisteredTest &left, const RegisteredTest &right) {
                  return std::strcmp(left.name, right.name) < 0;
              });
    const QByteArray first = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const QByteArray className
        = first.left(first.indexOf("::") < 0 ? first.size() : first.indexOf("::"));
    for (const RegisteredTest &test : tests) {
        if (className != test.name)
            continue;
        std::vector<char *> arguments(argv, argv + argc);
        QByteArray function = first.mid(className.size() + 2);
        if (function.isEmpty())
            arguments.erase(arguments.begin() + 1);
        else
            arguments[1] = function.data();
        return test.run(int(arguments.size()), arguments.data());
    }
    int failed = 0;
    for (const RegisteredTest &test : tests)
        failed += test.run(argc, argv);
    return failed;
}

} // namespace Corvane::Test

// Registers a QObject test class of this executable; put it in the class's source file.
#define TESSARY_REGISTER_TEST(TestClass)                                                           \
    static const Corvane::Test::TestRegistration tessaryRegistration##TestClass(                   \
        #TestClass, &Corvane::Test::runTest<TestClass>)

// main() for a test executable running its registered test classes under `App`.
#define TESSARY_TEST_MAIN(App)                                                                     \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        Corvane::Test::prepareEnvironment();                                                       \
        App application(argc, argv);                                                               \
        return Corvane::Test::runRegisteredTests(argc, argv);                                      \
    }
