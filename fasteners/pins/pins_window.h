#pragma once
// Pins of six standards: the standard chosen by its option, picture or
// number, its execution or type, a diameter and a length from its lists, a
// coating and a count give the drawing with its dimension labels, the
// accuracy class, the designation and the mass, recomputed at every change.
// The controls are the form pins_window.ui; the tables, the label layout and
// the computation are fasteners/pins/pins.h.
#include "fasteners/pins/pins.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QRadioButton;

namespace Ui {
class PinsWindow;
}

class PinsWindow : public QWidget {
public:
    PinsWindow();
    ~PinsWindow() override;

    // The lists in the order they follow one another, and the entries
    // nothing depends on (coating, count).
    enum class List { Standard, Execution, Diameters, Lengths, Entry };
    // Refills the lists from the one changed on, in that order, then
    // computes once: a standard refills its executions and coatings, the
    // execution its drawing and labels, then the diameters and lengths.
    void refresh(List from);

    // Drawing, title, standard label, executions and coatings of the chosen
    // standard; execution 1 is chosen.
    void showStandard();
    // Fills the diameters of the standard and chooses the first.
    void refillDiameters();
    // Fills the lengths of the diameter and chooses the shortest.
    void refillLengths();
    // Shows and places the drawing's labels and writes the class.
    void placeDimensionsAndClass();
    // The computation: labels, designation and mass from the outcome.
    void compute();

private:
    void connectControls();
    void load();

    int standard() const;
    void chooseStandard(int standard);
    // The drawing of the chosen execution and its labels.
    void showExecution();
    void showDrawing(int drawing);

    std::array<QLabel*, kPinLabels> dimensionLabels() const; // М1 to М8
    std::array<QRadioButton*, kPinStandards> standardOptions() const; // Опция1(0) to Опция1(5)

    std::unique_ptr<Ui::PinsWindow> m_ui;
    std::array<QPixmap, kPinDrawings> m_drawings;
};
