#pragma once
// Reinforced 45° buttress thread: a diameter, one of its two pitches and the
// side choose the profile dimensions on the sketch and the designation
// (computeButtress, threads/buttress_thread.h). The controls are the form
// buttress_thread_window.ui.
#include <QWidget>

#include <memory>

namespace Ui {
class Rez_up45;
}

class Rez_up45 : public QWidget {
public:
    Rez_up45();
    ~Rez_up45() override;

    // Every caption from the chosen diameter, pitch and side.
    void AA();
    // Refills the pitch list for the chosen diameter and chooses the larger
    // pitch, which recomputes.
    void Шаг();

private:
    void connectControls();
    void load();
    void chooseSide();

    std::unique_ptr<Ui::Rez_up45> m_ui;
};
