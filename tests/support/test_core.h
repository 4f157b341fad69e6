#pragma once
// Shared fixture, core half. Every test program gets a runtime folder of its
// own (XDG_RUNTIME_DIR), so it never meets a running copy of the program or
// its lock, and a private settings folder; the locale is Russian (decimal
// comma) unless LARBEN_TEST_LOCALE names another. Engine tests include only
// this half and link only their folder's core library; window tests include
// tests/support/test_support.h.
#include <QCoreApplication>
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

} // namespace testing_support

// The test program's main: the application object of the given kind, the
// fixture's set-up steps, then the test object's slots.
#define LARBEN_TEST_MAIN_WITH(Application, setUpSteps, TestObject)                                                \
    int main(int argc, char** argv)                                                                                \
    {                                                                                                              \
        testing_support::prepareProcess();                                                                         \
        Application app(argc, argv);                                                                               \
        setUpSteps;                                                                                                \
        TestObject tc;                                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                                      \
    }

#define LARBEN_TEST_MAIN(TestObject) LARBEN_TEST_MAIN_WITH(QCoreApplication, testing_support::setUpCore(), TestObject)
