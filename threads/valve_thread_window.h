#pragma once
// Conical thread of valves and gas cylinders: a reference card whose size
// list chooses the texts beside the sketch (valveThreadCaptions,
// threads/valve_thread.h). The controls are the form valve_thread_window.ui.
#include <QWidget>

#include <memory>

namespace Ui {
class Rez_KW;
}

class Rez_KW : public QWidget {
public:
    Rez_KW();
    ~Rez_KW() override;

    // The texts of the chosen size.
    void AA();

private:
    std::unique_ptr<Ui::Rez_KW> m_ui;
};
