#pragma once
// Angle tolerances: an interval of lengths and a degree of accuracy chosen
// from two lists give the tolerance text of that pair.
#include <QWidget>

#include <memory>

namespace Ui {
class AngleTolerancesWindow;
}

class AngleTolerancesWindow : public QWidget {
public:
    AngleTolerancesWindow();
    ~AngleTolerancesWindow() override; // defined where Ui::AngleTolerancesWindow is complete

    // Looks the chosen pair up and shows its tolerance.
    void compute();

private:
    std::unique_ptr<Ui::AngleTolerancesWindow> m_ui;
};
