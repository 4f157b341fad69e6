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
        // The walker's own process searches, on the walk's screen: its
        // lines of states, without those of the windows' openings.
        testing_support::recordMessages();
        const std::optional<QStringList> lines = window_states::searchHere();
        QVERIFY2(lines, "a step of the search failed");
        for (const QString& line : *lines) {
            if (!line.startsWith(u'\t'))
                m_lines << line;
        }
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
