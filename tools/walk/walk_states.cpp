/*
 * Runs the tests' search of window states as a Qt test and writes what it finds to a file.
 * writeStates executes StatesSearch through QTest::qExec, which collects one tab-joined line per
 * state (its window, then its steps), and writes those lines once the run is over. searchStates is
 * the entry point used when the walker is started as the search: it records messages and hands the
 * remaining arguments to the test runner.
 */
#include "walk_states.h"

#include "tests/app/window_states.h"
#include "tests/support/test_core.h"

#include <QFile>
#include <QTest>

#include <cstring>
#include <vector>

namespace {

class StatesSearch : public QObject {
    Q_OBJECT

public:
    explicit StatesSearch(QStringList& lines) : m_lines(lines) { }

private slots:
    void search()
    {
        const QList<window_states::State>& states = window_states::statesBeyondOpening();
        // When the search's checks fail, no lines are collected, and the file is still written,
        // empty.
        if (QTest::currentTestFailed())
            return;
        for (const window_states::State& state : states)
            m_lines << (QStringList { state.window } + state.reach).join(u'\t');
    }

private:
    QStringList& m_lines;
};

} // namespace

namespace walk {

int writeStates(const char* program, const char* file)
{
    QStringList lines;
    StatesSearch search(lines);
    // Only a failed step is told, on the standard output.
    const int status = QTest::qExec(&search, {QString::fromLocal8Bit(program), QStringLiteral("-silent")});
    QFile out(QString::fromLocal8Bit(file));
    // The file is opened only after the run; if it cannot be opened, 2 replaces the test status.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return 2;
    for (const QString& line : lines)
        out.write(line.toUtf8() + '\n');
    return status;
}

bool isTheStatesSearch(const char* mode) { return !std::strcmp(mode, window_states::kSearchClass); }

int searchStates(int argc, char** argv)
{
    // A pick that prints is cancelled in its dialog, and its messages are
    // recorded, not shown.
    testing_support::recordMessages();
    std::vector<char*> args(argv, argv + argc);
    // Drops argv[1], the mode that chose the search, so the runner sees only the program name and
    // its own options; argc must be at least 2.
    args.erase(args.begin() + 1);
    const int count = int(args.size());
    // The list ends in a null pointer as argv does, but count leaves that pointer out.
    args.push_back(nullptr);
    return testing_support::runTestClasses(window_states::kSearchClass, count, args.data());
}

} // namespace walk

#include "walk_states.moc"
