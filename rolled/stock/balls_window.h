#pragma once
// Grinding balls: a conventional size puts its nominal diameter into the
// diameter box (or the user types one); with a count the window gives the
// mass, with a mass the number of balls and their exact mass, and always the
// designation of the size and hardness group.
#include "rolled/stock/balls.h"

#include <QWidget>

#include <memory>

namespace Ui {
class Шары;
}

class Шары : public QWidget {
public:
    Шары();
    ~Шары() override; // defined where Ui::Шары is complete

    // Recomputes the results and the designation from the controls.
    void AA();

private:
    void fillLists();
    void connectControls();
    void load();

    void massModeClicked();
    void countModeClicked();
    void groupClicked();
    void sizeClicked();

    std::unique_ptr<Ui::Шары> m_ui;
};
