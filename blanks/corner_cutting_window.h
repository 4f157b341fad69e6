#pragma once
// Corner cutting of a square blank: the chamfer shows on the sketch as the
// side is typed.
#include <QWidget>

#include <memory>

namespace Ui {
class Faski;
}

class Faski : public QWidget {
public:
    Faski();
    ~Faski() override; // defined where Ui::Faski is complete

private:
    void sideChanged();

    std::unique_ptr<Ui::Faski> m_ui;
};
