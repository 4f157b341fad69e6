#pragma once
// Shared fixture, core half. Every test program gets a runtime folder of its
// own (XDG_RUNTIME_DIR), so it never meets a running copy of the program or
// its lock, and a private settings folder; the locale is Russian (decimal
// comma) unless LARBEN_TEST_LOCALE names another. Engine tests include only
// this half and link only their folder's core library; window tests include
// tests/support/test_support.h.
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTest>

namespace testing_support {

// Before the application object: the platform (offscreen unless
// QT_QPA_PLATFORM names another) and the private runtime folder.
void prepareProcess();
// After it: the locale and the private settings folder.
void setUpCore();

// The temporary folder that holds the settings file during the tests.
QString settingsFolder();
// The temporary folder that XDG_RUNTIME_DIR names during the tests (the
// single-copy lock lives there).
QString runtimeFolder();

// Switches the default locale for one check and puts the previous one back.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_previous); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    QLocale m_previous;
};

} // namespace testing_support

// Test programs hold the test classes of one folder and kind (engine
// tests, window tests). Each test file ends with LARBEN_TEST_MAIN(Class),
// which enters its class in the program's list; the program runs the class
// named first on its command line (every class in turn without one; the
// other arguments go to Qt Test), so CTest runs each class as a test of its
// own. The program's main (tests/support/test_main.cpp) makes the
// application object of its kind and the fixture's set-up.
namespace testing_support {

using TestClassRun = int (*)(int argc, char** argv);
// Enters a test class; its name must be unique in the program.
bool registerTestClass(const char* name, TestClassRun run);
// Runs the named class (every class when name is null) with Qt Test's
// arguments; returns the number of failures.
int runTestClasses(const char* name, int argc, char** argv);

} // namespace testing_support

#define LARBEN_TEST_MAIN(TestObject)                                                                               \
    namespace {                                                                                                    \
    int larbenRun##TestObject(int argc, char** argv)                                                               \
    {                                                                                                              \
        TestObject tc;                                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                                      \
    }                                                                                                              \
    const bool larbenEntered##TestObject = testing_support::registerTestClass(#TestObject, &larbenRun##TestObject); \
    }
