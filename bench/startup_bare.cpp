// The reference windows of startup_bench, a program of their own that links
// Qt Widgets only, as an empty Qt program would: "bare" an empty window of
// the main window's size, "label" the same with one line of text (which
// pays for the font database like every window that shows text). Prints
// "shown <resident KiB>" at the first paint and ends; with a second argument
// "stay" it stays open until it is ended, for bench/startup-xvfb.sh, which
// watches for the window on the display and measures the memory itself.
#include "bench/first_paint.h"

#include <QApplication>
#include <QLabel>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.resize(524, 243);
    if (argc > 1 && qstrcmp(argv[1], "label") == 0)
        (new QLabel(u"0"_s, &w))->move(10, 10);
    FirstPaint watcher;
    if (argc < 3 || qstrcmp(argv[2], "stay") != 0)
        w.installEventFilter(&watcher);
    w.show();
    w.update();
    return app.exec();
}
