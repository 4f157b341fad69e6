#include "tests/support/test_core.h"

#include "common/settings_file.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace testing_support {

namespace {
// Both live until the test program ends and are removed then.
std::unique_ptr<QTemporaryDir> g_runtime;
std::unique_ptr<QTemporaryDir> g_settings;

std::unique_ptr<QTemporaryDir> temporaryFolder()
{
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid())
        qFatal("no temporary folder for the tests: %s", qPrintable(dir->errorString()));
    return dir;
}
} // namespace

void prepareProcess()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QTemporaryDir makes the folder readable by its owner only, as a
    // runtime folder must be; programs the tests start inherit it.
    g_runtime = temporaryFolder();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(g_runtime->path()));
}

void setUpCore()
{
    const QByteArray locale = qgetenv("LARBEN_TEST_LOCALE");
    QLocale::setDefault(locale.isEmpty() ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale(QString::fromLatin1(locale)));
    // The C library's numbers follow the same locale, as the application
    // object sets them from a Russian desktop's environment (printf then
    // writes "1,5").
    const char* numeric = locale.isEmpty() ? "ru_RU.UTF-8" : "C";
    if (!std::setlocale(LC_NUMERIC, numeric))
        qFatal("the C library has no %s locale (tools/install-deps.sh makes it)", numeric);
    g_settings = temporaryFolder();
    SettingsFile::setFolder(g_settings->path());
}

QString settingsFolder()
{
    return g_settings->path();
}

QString runtimeFolder()
{
    return g_runtime->path();
}

namespace {
std::map<std::string, TestClassRun>& testClasses()
{
    static std::map<std::string, TestClassRun> classes;
    return classes;
}
} // namespace

bool registerTestClass(const char* name, TestClassRun run)
{
    if (!testClasses().emplace(name, run).second) {
        std::fprintf(stderr, "test class %s entered twice\n", name);
        std::abort();
    }
    return true;
}

int runTestClasses(const char* name, int argc, char** argv)
{
    if (name) {
        const auto found = testClasses().find(name);
        if (found == testClasses().end()) {
            std::fprintf(stderr, "no test class %s in this program; it holds:\n", name);
            for (const auto& entry : testClasses())
                std::fprintf(stderr, "  %s\n", entry.first.c_str());
            return 1;
        }
        return found->second(argc, argv);
    }
    int failures = 0;
    for (const auto& entry : testClasses())
        failures += entry.second(argc, argv);
    return failures;
}

} // namespace testing_support
