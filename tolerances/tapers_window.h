#pragma once
// Standard tapers: the chosen taper's full angle and angle to the side, its
// uses, a one-line description to copy, and either angle to register X.
#include "common/ui/send_to_x_ui.h"
#include "tolerances/tapers.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TapersWindow;
}

class TapersWindow : public QWidget {
public:
    TapersWindow();
    ~TapersWindow() override; // defined where Ui::TapersWindow is complete

private:
    // The chosen taper's angles and uses.
    void compute();
    void copyDescription();
    // What a double click on the full angle's box or the side angle's sends.
    AngleForX angle(bool full) const;

    std::unique_ptr<Ui::TapersWindow> m_ui;
    TaperOutcome m_computed;
};
