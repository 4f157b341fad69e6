// Opening each window of the registry for the first time: creation, load
// step, show and first paint. Prints every window, the median and the
// slowest (target: every window within one 60 Hz frame, 16 ms).
#include "app/program_windows_ui.h"
#include "app/single_instance.h"
#include "common/ui/application_ui.h"
#include "common/ui/window_registry_ui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class PaintSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    prepareRuntimeFolder();
    QApplication app(argc, argv);
    setUpApplication();
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    registerProgramWindows();
    // Warm the platform (fonts, style) with the main window first.
    openWindow(u"Форма1"_s);
    QCoreApplication::processEvents();

    std::vector<std::pair<double, QString>> times;
    for (const WindowEntry& e : windowEntries()) {
        if (e.className == u"Форма1"_s)
            continue;
        PaintSeen paint;
        QElapsedTimer t;
        t.start();
        QWidget* w = openWindow(e.className);
        w->installEventFilter(&paint);
        while (!paint.seen && t.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        times.emplace_back(t.nsecsElapsed() / 1e6, e.className);
        w->removeEventFilter(&paint);
        w->close();
        QCoreApplication::processEvents();
    }
    if (times.empty()) {
        std::printf("no calculation window is built yet\n");
        return 0;
    }
    for (const auto& [ms, name] : times)
        std::printf("%-20s %7.2f ms\n", qPrintable(name), ms);
    std::sort(times.begin(), times.end());
    const auto& slowest = times.back();
    std::printf("median %.2f ms, slowest %s %.2f ms (target <= 16 ms)\n", times[times.size() / 2].first,
                qPrintable(slowest.second), slowest.first);
    return 0;
}
