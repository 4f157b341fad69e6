#pragma once
// Bolt length calculator: the user picks the bolt standard, the thread, the
// joint (screwed into a part or through with a nut), the washers, the nut
// and the material group, and types the thickness A of the clamped parts;
// the window shows the thicknesses and heights it used, the largest A and
// the bolt's designation. The controls are the form bolt_length_window.ui;
// the computation is computeBoltLength (fasteners/length/bolt_length.h).
#include "fasteners/length/bolt_length.h"

#include <QWidget>

#include <memory>

class QComboBox;

namespace Ui {
class BoltLengthWindow;
}

class BoltLengthWindow : public QWidget {
public:
    BoltLengthWindow();
    ~BoltLengthWindow() override;

private:
    void fillLists();
    void connectControls();
    void load();

    // The lists in the order they follow one another: the standard's
    // threads, the thread's nuts; the washers, the group and the entries
    // nothing depends on stand apart.
    enum class List { Standard, Thread, Nut, HeadWasher, NutWasher, Group, Entry };
    // Refills the lists after the changed one and shows what it describes.
    void refill(List from);
    // refill, then computes once.
    void refresh(List from);
    // The joint's pictures and the lists and labels of its side.
    void showJoint(BoltJoint joint);
    void compute();
    void clearResults();

    BoltJoint m_joint = BoltJoint::IntoPart;
    std::unique_ptr<Ui::BoltLengthWindow> m_ui;
};
