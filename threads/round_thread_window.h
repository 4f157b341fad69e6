#pragma once
// Round thread: a diameter and the side choose the profile dimensions on the
// sketch and the designation (computeRoundThread, threads/round_thread.h).
// The controls are the form round_thread_window.ui.
#include <QWidget>

#include <memory>

namespace Ui {
class Rez_krug;
}

class Rez_krug : public QWidget {
public:
    Rez_krug();
    ~Rez_krug() override;

    // Every caption from the chosen diameter and side.
    void AA();

private:
    void connectControls();
    void load();
    void chooseSide();

    std::unique_ptr<Ui::Rez_krug> m_ui;
};
