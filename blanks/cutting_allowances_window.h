#pragma once
// Oxygen-cutting allowances: every choice of steel group, method, thickness
// and sheet size shows the allowance, the deviation and the marking
// allowance at once.
#include <QWidget>

#include <memory>

namespace Ui {
class Форма57;
}

class Форма57 : public QWidget {
public:
    Форма57();
    ~Форма57() override; // defined where Ui::Форма57 is complete

private:
    void AAA();

    std::unique_ptr<Ui::Форма57> m_ui;
};
