#pragma once
// Corner cutting of a square blank: the chamfer shows on the sketch as the
// side is typed.
#include <QWidget>

#include <memory>

namespace Ui {
class CornerCuttingWindow;
}

class CornerCuttingWindow : public QWidget {
public:
    CornerCuttingWindow();
    ~CornerCuttingWindow() override; // defined where Ui::CornerCuttingWindow is complete

private:
    void compute();

    std::unique_ptr<Ui::CornerCuttingWindow> m_ui;
};
