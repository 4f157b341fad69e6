#pragma once
// Stud length calculator: the nominal length of a stud for a joint, from the
// thickness A of the clamped parts, the nuts and washers and three thread
// pitches beyond each nut, rounded up to the stud length series. The
// controls are the form stud_length_window.ui; the computation is
// computeStudLength (fasteners/length/stud_length.h).
#include <QWidget>

class QComboBox;

#include <memory>

namespace Ui {
class StudLengthWindow;
}

class StudLengthWindow : public QWidget {
public:
    StudLengthWindow();
    ~StudLengthWindow() override;

    // The computation: reads the lists and A, writes every label it
    // computes and empties the rest.
    void compute();
    // Puts the record of the chosen standard and thread into Параметры.
    void showStudRecord();

private:
    void connectControls();
    void load();

    void chooseJoint(bool through);
    // What follows the changed list: the thread refills both nut lists and
    // the record, the standard the record; a nut or washer list shows the
    // kind of its entry. None: an entry nothing depends on.
    void refill(QComboBox* changed);
    // refill, then computes once.
    void refresh(QComboBox* changed);

    std::unique_ptr<Ui::StudLengthWindow> m_ui;
};
