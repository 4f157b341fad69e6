// Start-up cost of the program against a bare Qt window, in the same run:
// the time from process start to the window's first paint, and the resident
// memory once it is shown. Each child process starts one window, reports and
// ends; the parent alternates the kinds and prints medians and ratios. The
// bare windows are startup_bare beside this program, which links Qt Widgets
// only, as an empty Qt program does; the main window is this program's.
//   startup_bench [runs]        (default 15 runs of each)
#include "app/program_windows_ui.h"
#include "app/single_instance.h"
#include "app/startup_ui.h"
#include "bench/first_paint.h"
#include "common/ui/application_ui.h"
#include "common/ui/window_registry_ui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {


// The program's main window, started as the program starts it.
int child(int argc, char** argv)
{
    prepareRuntimeFolder();
    FontConfigurationAhead fonts;
    QApplication app(argc, argv);
    setUpApplication();
    fonts.wait();
    registerProgramWindows();
    QWidget* w = openWindow(u"Форма1"_s);
    FirstPaint watcher;
    w->installEventFilter(&watcher);
    w->show();
    w->update();
    return app.exec();
}

struct Sample {
    double ms;
    long kib;
};

Sample runOnce(const QString& program, const QString& kind)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(program, {kind});
    p.waitForFinished(30000);
    const double ms = t.nsecsElapsed() / 1e6;
    const QByteArray out = p.readAllStandardOutput();
    const int at = out.indexOf("shown ");
    const long kib = at >= 0 ? out.mid(at + 6).trimmed().toLong() : 0;
    return {ms, kib};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "main") == 0)
        return child(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const QString self = QCoreApplication::applicationFilePath();
    const QString bare = QCoreApplication::applicationDirPath() + u"/startup_bare"_s;
    std::vector<double> bareMs, labelMs, mainMs, bareKib, mainKib;
    for (int i = 0; i < runs; ++i) {
        const Sample b = runOnce(bare, u"bare"_s);
        const Sample l = runOnce(bare, u"label"_s);
        const Sample m = runOnce(self, u"main"_s);
        bareMs.push_back(b.ms);
        labelMs.push_back(l.ms);
        mainMs.push_back(m.ms);
        bareKib.push_back(double(b.kib));
        mainKib.push_back(double(m.kib));
    }
    const double tb = median(bareMs), tl = median(labelMs), tm = median(mainMs);
    const double mb = median(bareKib), mm = median(mainKib);
    std::printf("start to first paint: bare window %.1f ms, main window %.1f ms, ratio %.2f (target <= 1.30)\n", tb, tm,
                tb > 0 ? tm / tb : 0.0);
    std::printf("  for reference: bare window with one label %.1f ms, main window / labelled window %.2f\n", tl,
                tl > 0 ? tm / tl : 0.0);
    std::printf("resident memory: bare window %.0f KiB, main window %.0f KiB, ratio %.2f (target <= 1.40)\n", mb, mm,
                mb > 0 ? mm / mb : 0.0);
    return 0;
}
