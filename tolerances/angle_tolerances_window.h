#pragma once
// Angle tolerances: an interval of lengths and a degree of accuracy chosen
// from two lists give the tolerance text of that pair.
#include <QWidget>

#include <memory>

namespace Ui {
class Форма62;
}

class Форма62 : public QWidget {
public:
    Форма62();
    ~Форма62() override; // defined where Ui::Форма62 is complete

    // Looks the chosen pair up and shows its tolerance.
    void BB();

private:
    std::unique_ptr<Ui::Форма62> m_ui;
};
