#pragma once
// Thread exit of metric fasteners: side, pitch and the run-out, undercut and
// groove lists choose the captions over two sketches (computeThreadExit,
// fasteners/thread_exit/thread_exit.h). The controls are the form thread_exit_window.ui.
#include <QWidget>

#include <memory>

namespace Ui {
class ThreadExitWindow;
}

class ThreadExitWindow : public QWidget {
public:
    ThreadExitWindow();
    ~ThreadExitWindow() override;

    // The six captions from the choices on screen.
    void compute();

private:
    void connectControls();
    void load();
    // The side's sketches, run-out lengths and groove list; the run-out
    // starts again at "нормальный".
    void chooseSide();
    void clearCaptions();

    std::unique_ptr<Ui::ThreadExitWindow> m_ui;
};
