#pragma once
// Pins of six standards: the standard chosen by its option, picture or
// number, its execution or type, a diameter and a length from its lists, a
// coating and a count give the drawing with its dimension labels, the
// accuracy class, the designation and the mass, recomputed at every change.
// The controls are the form pins_window.ui; the tables, the label layout and
// the computation are fasteners/pins/pins.h.
#include "fasteners/pins/pins.h"

#include "common/ui/list_chain_ui.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QRadioButton;

namespace Ui {
class PinsWindow;
}

class PinsWindow : public QWidget {
public:
    PinsWindow();
    ~PinsWindow() override;

    // The computation: labels, designation and mass from the outcome.
    void compute();

private:
    void connectControls();
    void load();

    // The chosen option and execution entry turned into their standard and
    // execution, once; no execution while the list's text names no entry.
    PinStandard standard() const;
    std::optional<PinExecution> execution() const;
    // A click on the picture or number of the option at that place.
    void chooseStandard(int option);
    // Drawing, title, standard label, executions and coatings of the chosen
    // standard; execution 1 is chosen.
    void showStandard();
    // The drawing of the chosen execution and its labels.
    void showExecution();
    // Shows and places the drawing's labels and writes the class.
    void placeDimensionsAndClass();
    // The drawing of the execution, with the leaders of the labels that
    // show a caption.
    void showDrawing();
    // Fills the diameters of the standard and chooses the first.
    void refillDiameters();
    // Fills the lengths of the diameter and chooses the shortest.
    void refillLengths();

    std::array<QLabel*, kPinLabels> dimensionLabels() const; // М1 to М8
    std::array<QRadioButton*, kPinStandards> standardOptions() const; // Опция1(0) to Опция1(5)

    std::unique_ptr<Ui::PinsWindow> m_ui;
    // The lists in the order they hang on one another: the standard's
    // option, its executions, its sizes (a click on the chosen standard's
    // picture starts from them), its diameters and the diameter's lengths.
    // An execution changes the drawing and keeps the sizes.
    ListChain m_lists { this, [this] { compute(); } };
    ListLink m_executionLink;
    ListLink m_sizesLink;
    int m_drawing = 0; // the last execution's, kept for a text of no execution
};
