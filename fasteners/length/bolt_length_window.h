#pragma once
// Bolt length calculator: the user picks the bolt standard, the thread, the
// joint (screwed into a part or through with a nut), the washers, the nut
// and the material group, and types the thickness A of the clamped parts;
// the window shows the thicknesses and heights it used, the largest A and
// the bolt's designation. The controls are the form bolt_length_window.ui;
// the computation is computeBoltLength (fasteners/length/bolt_length.h).
#include "fasteners/length/bolt_length.h"

#include "common/ui/list_chain_ui.h"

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

    // The chain: the standard's threads, the thread's nuts. The washers and
    // the group stand apart.
    void refillThreads();
    // The thread's nuts, from the first, with the nut's kind.
    void refillNuts();
    // What the chosen entry names: the kind of bolt, nut or washer as the
    // list's tooltip, the group's description beside it.
    void showStandardKind();
    void showNutKind();
    void showWasherKind(QComboBox* washers);
    void showGroup();
    // The joint's pictures and the lists and labels of its side.
    void showJoint(BoltJoint joint);
    void compute();
    void clearResults();

    BoltJoint m_joint = BoltJoint::IntoPart;
    std::unique_ptr<Ui::BoltLengthWindow> m_ui;
    ListChain m_lists { this, [this] { compute(); } };
};
