// The main of every merged test program: the application object of the
// program's kind (LARBEN_TEST_WIDGETS for window tests), the fixture's
// set-up, then the test class named by the first argument (every class
// without one). It is compiled once for the engine tests and once for the
// window tests; each window test program brings its own registrar.
#ifdef LARBEN_TEST_WIDGETS
#include "tests/support/test_support.h"
#else
#include "tests/support/test_core.h"
#endif

#include <vector>

int main(int argc, char** argv)
{
    testing_support::prepareProcess();
    std::vector<char*> args(argv, argv + argc);
    const char* chosen = nullptr;
    if (argc > 1 && argv[1][0] != '-') {
        chosen = argv[1];
        args.erase(args.begin() + 1);
    }
    int count = int(args.size());
    args.push_back(nullptr);
#ifdef LARBEN_TEST_WIDGETS
    QApplication app(count, args.data());
    testing_support::setUp();
    testing_support::registerTestedWindows();
#else
    QCoreApplication app(count, args.data());
    testing_support::setUpCore();
#endif
    return testing_support::runTestClasses(chosen, count, args.data());
}
