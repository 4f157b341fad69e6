#pragma once
// Bolt length calculator: the user picks the bolt standard, the thread, the
// joint (screwed into a part or through with a nut), the washers, the nut
// and the material group, and types the thickness A of the clamped parts;
// the window shows the thicknesses and heights it used, the largest A and
// the bolt's designation. The controls are the form bolt_length_window.ui;
// the computation is computeBoltLength (fasteners/bolt_length.h).
#include "fasteners/length/bolt_length.h"

#include <QWidget>

#include <memory>

class QComboBox;

namespace Ui {
class raschet_bolt;
}

class raschet_bolt : public QWidget {
public:
    raschet_bolt();
    ~raschet_bolt() override;

private:
    void fillLists();
    void connectControls();
    void load();

    void standardClicked(); // Комбо1
    void threadClicked(); // DD
    void nutClicked(); // Комбо5
    void washerClicked(QComboBox* list); // Комбо2, Комбо4
    void groupClicked(); // Комбо3
    void chooseJoint(BoltJoint joint);
    void AA();
    void clearResults();

    BoltJoint m_joint = BoltJoint::IntoPart;
    std::unique_ptr<Ui::raschet_bolt> m_ui;
};
