#pragma once
// Grinding balls: a conventional size puts its nominal diameter into the
// diameter box (or the user types one); with a count the window gives the
// mass, with a mass the number of balls and their exact mass, and always the
// designation of the size and hardness group.
#include "rolled/stock/balls.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class BallsWindow;
}

class BallsWindow : public QWidget {
public:
    BallsWindow();
    ~BallsWindow() override; // defined where Ui::BallsWindow is complete

    // Recomputes the results and the designation from the controls.
    void compute();

private:
    void fillLists();
    void connectControls();
    void load();

    void massModeClicked();
    void countModeClicked();
    // The group's description, and the computation.
    void chooseGroup();
    // A size chosen puts its diameter into the diameter box and computes
    // once.
    void chooseSize();
    std::optional<QString> sizeDiameter() const;

    std::unique_ptr<Ui::BallsWindow> m_ui;
};
