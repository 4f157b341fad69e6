// The reference windows of startup_bench, a program of their own that links
// Qt Widgets only, as an empty Qt program would: "bare" an empty window of
// the main window's size, "label" the same with one line of text (which
// pays for the font database like every window that shows text). Prints
// "shown <resident KiB>" at the first paint and ends.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

long residentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, [] {
                std::printf("shown %ld\n", residentKiB());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.resize(524, 243);
    if (argc > 1 && qstrcmp(argv[1], "label") == 0)
        (new QLabel(u"0"_s, &w))->move(10, 10);
    FirstPaint watcher;
    w.installEventFilter(&watcher);
    w.show();
    w.update();
    return app.exec();
}
