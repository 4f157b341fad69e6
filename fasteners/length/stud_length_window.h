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
    // The standard's kind and record.
    void showStandard();
    // The thread's nuts in both nut lists, from the first, with their kind.
    // The thread is the only list that fills others; the standard, the nuts
    // and the washers stand apart.
    void refillNuts();

    std::unique_ptr<Ui::StudLengthWindow> m_ui;
};
