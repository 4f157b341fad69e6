#pragma once
// General tolerances of form and position: the kind of tolerance sets the
// interval list and the notes; the interval and the degree then give the
// value in millimetres.
#include <QWidget>

#include <memory>

namespace Ui {
class Форма63;
}

class Форма63 : public QWidget {
public:
    Форма63();
    ~Форма63() override; // defined where Ui::Форма63 is complete

    // Kind state and notes of the kind shown.
    void Index();
    // The interval list of the kind state, its first entry shown.
    void Interwal();
    // The value of the shown interval and degree.
    void Dopusk3();

private:
    void chooseKind();

    std::unique_ptr<Ui::Форма63> m_ui;
};
