// The heap a window keeps after it is closed: every window of the registry
// is opened, painted (its icon too) and closed many times in one session,
// and the heap in use (glibc's count of the bytes handed out) is read after
// a warm-up and after the counted openings, each time once the closed
// window is deleted and Qt's pixmap cache emptied. A closed window gives
// back what it took, so the growth per opening stays near 0 bytes however
// many openings a session makes. The switch from the main window to the
// line calculator and back, by their keys, is measured the same way.
// Run without a list of windows and without QT_SCALE_FACTOR, it measures
// the main window and the switch again at 200 %, in a run of its own (the
// scale is read as the application starts): on the offscreen platform's
// screen of 800×600 the main window is then narrower than its menus, and
// its menu bar shows the arrow for the rest. An arrow made anew for every
// opening kept some 250 bytes per opening there, without end: Qt's pixmap
// cache filled up to its limit with the arrows of some 5000 openings (16 MB
// of heap) and kept a name for every arrow it had ever held.
// Exits with 1 when a window keeps more than the level per opening.
//   window_memory_bench [openings] [warm-up] [window...]
//   (default 500 openings after 50; every window, then the switch
//   Форма1<->Форма46; then both at 200 %)
#include "app/program_windows_ui.h"
#include "app/single_instance.h"
#include "common/ui/application_ui.h"
#include "common/ui/window_registry_ui.h"

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Growth per opening up to this is level: what the heap's own bookkeeping
// and Qt's hash tables settle into. A window that kept what it drew left
// 500 bytes and more per opening.
constexpr double kLevelBytes = 256;

// Lets the closed windows go and reads the heap in use.
size_t settledHeap()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    QPixmapCache::clear();
    return mallinfo2().uordblks;
}

void closeAll()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            w->close();
    }
}

// The window's first paint, and its icon drawn as a desktop's title bar
// asks for it (the offscreen platform does not).
void paintWithIcon(QWidget* window)
{
    window->repaint();
    for (const int side : {16, 32})
        window->windowIcon().pixmap(QSize(side, side));
}

// One opening of a window, its first paint and its closing.
void openAndClose(const QString& className)
{
    QWidget* w = openWindow(className);
    paintWithIcon(w);
    QCoreApplication::processEvents();
    w->close();
}

// A left click on a control, as the pointer makes it.
void click(QWidget* control)
{
    const QPointF at = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}

// From the main window to the line calculator by its key "Строка", and
// back by the line calculator's key of the main window.
void switchToLineCalculatorAndBack()
{
    QWidget* main = openWindow(u"Форма1"_s);
    paintWithIcon(main);
    click(main->findChild<QWidget*>(u"Строка"_s));
    QCoreApplication::processEvents();
    QWidget* line = existingWindow(u"Форма46"_s);
    paintWithIcon(line);
    click(line->findChild<QWidget*>(u"кн_1_1"_s));
    QCoreApplication::processEvents();
}

struct Growth {
    QString name;
    double bytesPerOpening;
};

Growth measure(const QString& name, const std::function<void()>& once, int openings, int warmUp)
{
    for (int i = 0; i < warmUp; ++i)
        once();
    const size_t before = settledHeap();
    for (int i = 0; i < openings; ++i)
        once();
    const size_t after = settledHeap();
    const double perOpening = (double(after) - double(before)) / openings;
    std::printf("%s %9.0f B per opening\n", qPrintable(name.leftJustified(20)), perOpening);
    std::fflush(stdout);
    return {name, perOpening};
}

// The main window and the switch measured again at 200 % by this program
// run anew; whether they stayed level.
bool levelAtTwiceTheScale(int openings, int warmUp, const QString& switchName)
{
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_SCALE_FACTOR"_s, u"2"_s);
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QString::number(openings), QString::number(warmUp), u"Форма1"_s, switchName});
    run.waitForFinished(-1);
    return run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    prepareRuntimeFolder();
    QApplication app(argc, argv);
    setUpApplication();
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    registerProgramWindows();

    const QStringList arguments = app.arguments();
    const int openings = arguments.size() > 1 ? std::max(1, arguments[1].toInt()) : 500;
    const int warmUp = arguments.size() > 2 ? std::max(0, arguments[2].toInt()) : 50;
    const QStringList only = arguments.mid(3);

    // A message a window shows (none is expected) is answered, so that the
    // run goes on; the count is printed at the end.
    int messages = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&messages] {
        if (QWidget* message = QApplication::activeModalWidget()) {
            ++messages;
            message->close();
        }
    });
    answer.start(100);

    std::printf("heap kept per opening after %d openings (%d to warm up) at %g×, %.0f B or less is level\n",
                openings, warmUp, app.devicePixelRatio(), kLevelBytes);
    std::vector<Growth> growths;
    for (const WindowEntry& e : windowEntries()) {
        if (!only.isEmpty() && !only.contains(e.className))
            continue;
        closeAll();
        settledHeap();
        growths.push_back(measure(e.className, [&] { openAndClose(e.className); }, openings, warmUp));
    }
    const QString switchName = u"Форма1<->Форма46"_s;
    if (only.isEmpty() || only.contains(switchName)) {
        closeAll();
        growths.push_back(measure(switchName, switchToLineCalculatorAndBack, openings, warmUp));
    }
    closeAll();

    std::sort(growths.begin(), growths.end(),
              [](const Growth& a, const Growth& b) { return a.bytesPerOpening > b.bytesPerOpening; });
    QStringList growing;
    for (const Growth& g : growths) {
        if (g.bytesPerOpening > kLevelBytes)
            growing << g.name;
    }
    if (messages > 0)
        std::printf("%d messages answered\n", messages);
    if (!growths.empty())
        std::printf("largest %s %.0f B per opening\n", qPrintable(growths.front().name), growths.front().bytesPerOpening);
    std::printf("%lld of %zu above %.0f B per opening%s%s\n", growing.size(), growths.size(), kLevelBytes,
                growing.isEmpty() ? "" : ": ", qPrintable(growing.join(u", "_s)));
    std::fflush(stdout);
    bool level = growing.isEmpty();
    if (only.isEmpty() && !qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        level = levelAtTwiceTheScale(openings, warmUp, switchName) && level;
    return level ? 0 : 1;
}
