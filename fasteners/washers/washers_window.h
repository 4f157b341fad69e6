#pragma once
// Washers: twelve standards chosen by their pictures, the size, execution,
// accuracy class or type, the material grade and a count; the sketch of the
// washer with its dimensions written over it, the designation and the mass,
// recomputed at every change. The sketch prints. The controls are the form
// washers_window.ui; the lists and results follow fasteners/washers/washers.h.
#include "fasteners/washers/washers.h"

#include <QWidget>

#include <array>
#include <memory>

class QLabel;

namespace Ui {
class WashersWindow;
}

class WashersWindow : public QWidget {
public:
    WashersWindow();
    ~WashersWindow() override;

private:
    void fillLists();
    void connectControls();
    void load();

    // Takes a choice the engine settled, shows it and computes once. Every
    // pick hands itself to the choice (fasteners/washers/washers.h), which
    // settles every list anew, whichever way they depend on one another (an
    // execution refills the sizes before it).
    void settle(WashersChoice choice);
    // Shows the settled choice: the lists, their visibility and the marked
    // standard.
    void showChoice();
    // The computation: every result control from the outcome.
    void compute();
    void print();

    std::array<QLabel*, kWasherStandards> standardPictures() const; // И1(0..11)
    std::array<QLabel*, kWasherStandards> standardCaptions() const; // Метка1(0..11)
    std::array<QLabel*, kWasherLabels> dimensionLabels() const; // Метка9(0..7)

    std::unique_ptr<Ui::WashersWindow> m_ui;
    WashersChoice m_choice;
};
