// The search of the window states in a process of its own: the test
// program run as "<program> WindowStatesSearch" by the first check that
// reads the states (window_states::beyondOpening()), on the search's own
// screen, writes what it finds to the file LARBEN_STATES_FILE names; a step
// that fails fails the run, which then writes nothing. Not a check of its
// own: run without that file, it does nothing.
#include "tests/app/window_states.h"

#include <QSaveFile>
#include <QTest>

namespace window_states_search {

class WindowStatesSearch : public QObject {
    Q_OBJECT

private slots:
    void search()
    {
        const std::optional<QStringList> lines = window_states::searchHere();
        QVERIFY2(lines, "a step of the search failed: the states are not kept");
        QSaveFile file(qEnvironmentVariable(window_states::kSearchFile));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write(lines->join(u'\n').toUtf8() + '\n');
        QVERIFY(file.commit());
    }
};

int run(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty(window_states::kSearchFile))
        return 0;
    WindowStatesSearch search;
    return QTest::qExec(&search, argc, argv);
}

const bool entered = testing_support::registerTestClass(window_states::kSearchClass, &run);

} // namespace window_states_search

#include "window_states_search.moc"
