#pragma once
// Round thread: a diameter and the side choose the profile dimensions on the
// sketch and the designation (computeRoundThread, threads/round_thread.h).
// The controls are the form round_thread_window.ui.
#include <QWidget>

#include <memory>

namespace Ui {
class RoundThreadWindow;
}

class RoundThreadWindow : public QWidget {
public:
    RoundThreadWindow();
    ~RoundThreadWindow() override;

    // Every caption from the chosen diameter and side.
    void compute();

private:
    void connectControls();
    void load();
    void chooseSide();

    std::unique_ptr<Ui::RoundThreadWindow> m_ui;
};
