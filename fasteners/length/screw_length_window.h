#pragma once
// Screw length calculator: the user picks one of eight screws by its
// picture or number, the thread, the material group and, for a screw with a
// washer, the washer, and types the thickness A of the clamped part; the
// window shows the washer thickness and the engagement depth on the screw's
// sketch, the largest A and the screw's designation. The controls are the
// form screw_length_window.ui; the computation is computeScrewLength
// (fasteners/length/screw_length.h).
#include "common/ui/list_chain_ui.h"

#include <QWidget>

#include <array>
#include <memory>

class ClickableLabel;

namespace Ui {
class ScrewLengthWindow;
}

class ScrewLengthWindow : public QWidget {
public:
    ScrewLengthWindow();
    ~ScrewLengthWindow() override;

private:
    void fillLists();
    void connectControls();
    void load();

    void chooseScrew(int screw); // click on Метка1(i) or Изображение1(i)
    void showScrew(); // the chosen screw's frame, caption colour and sketch
    void refillThreads(); // the chosen screw's threads, the first selected
    void chooseWasher(); // Комбо2
    void chooseGroup(); // Комбо3
    // The kind of the washer standard and the description of the material
    // group, as their lists' texts name them (none for a text of no entry).
    void showWasherKind();
    void showGroup();
    void showWasher();
    void compute();
    void clearResults();

    std::array<ClickableLabel*, 8> captions() const; // Метка1(0..7)
    std::array<ClickableLabel*, 8> pictures() const; // Изображение1(0..7)

    int m_screw = 0;
    std::unique_ptr<Ui::ScrewLengthWindow> m_ui;
    // The screw chosen by its picture or number fills the thread list.
    ListChain m_lists { this, [this] { compute(); } };
    ListLink m_screwLink;
};
