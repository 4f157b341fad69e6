#pragma once
// Oxygen-cutting allowances: every choice of steel group, method, thickness
// and sheet size shows the allowance, the deviation and the marking
// allowance at once.
#include <QWidget>

#include <memory>

namespace Ui {
class CuttingAllowancesWindow;
}

class CuttingAllowancesWindow : public QWidget {
public:
    CuttingAllowancesWindow();
    ~CuttingAllowancesWindow() override; // defined where Ui::CuttingAllowancesWindow is complete

private:
    void compute();

    std::unique_ptr<Ui::CuttingAllowancesWindow> m_ui;
};
