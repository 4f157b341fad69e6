#pragma once
// Conical thread of valves and gas cylinders: a reference card whose size
// list chooses the texts beside the sketch (valveThreadCaptions,
// threads/valve_thread.h). The controls are the form valve_thread_window.ui.
#include <QWidget>

#include <memory>

namespace Ui {
class ValveThreadWindow;
}

class ValveThreadWindow : public QWidget {
public:
    ValveThreadWindow();
    ~ValveThreadWindow() override;

    // The texts of the chosen size.
    void compute();

private:
    std::unique_ptr<Ui::ValveThreadWindow> m_ui;
};
