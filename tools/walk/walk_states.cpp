#include "walk_states.h"

#include "tests/app/window_states.h"

#include <QFile>
#include <QTest>

namespace {

class StatesSearch : public QObject {
    Q_OBJECT

public:
    explicit StatesSearch(QStringList& lines) : m_lines(lines) { }

private slots:
    void search()
    {
        // A pick that prints is cancelled in its dialog, and its messages
        // are recorded, not shown.
        testing_support::recordMessages();
        for (const window_states::State& state : window_states::statesBeyondOpening())
            m_lines << (QStringList {state.window} + state.reach).join(u'\t');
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
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return 2;
    for (const QString& line : lines)
        out.write(line.toUtf8() + '\n');
    return status;
}

} // namespace walk

#include "walk_states.moc"
