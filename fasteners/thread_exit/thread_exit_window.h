#pragma once
// Thread exit of metric fasteners: side, pitch and the run-out, undercut and
// groove lists choose the captions over two sketches (computeThreadExit,
// fasteners/thread_exit/thread_exit.h). The controls are the form thread_exit_window.ui.
#include "common/ui/list_chain_ui.h"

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
    // The first side, the outer thread, is chosen.
    bool external() const;
    // The side's sketches and groove list.
    void showSide();
    void refillRunOuts();
    void clearCaptions();

    std::unique_ptr<Ui::ThreadExitWindow> m_ui;
    // The chain: the side fills the run-out lengths, which start again at
    // "нормальный". The pitch, undercut and groove lists stand apart.
    ListChain m_lists { this, [this] { compute(); } };
    ListLink m_sideLink;
};
