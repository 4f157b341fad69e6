#pragma once
// Standard tapers: the chosen taper's full angle and angle to the side, its
// uses, a one-line description to copy, and either angle to register X.
#include "common/ui/send_to_x_ui.h"
#include "tolerances/tapers.h"

#include <QWidget>

#include <memory>

namespace Ui {
class Форма11;
}

class Форма11 : public QWidget {
public:
    Форма11();
    ~Форма11() override; // defined where Ui::Форма11 is complete

private:
    void taperChosen();
    void copyDescription();
    // What a double click on the full angle's box or the side angle's sends.
    AngleForX angle(bool full) const;

    std::unique_ptr<Ui::Форма11> m_ui;
    TaperOutcome m_computed;
};
