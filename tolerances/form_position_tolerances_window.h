#pragma once
// Tolerances of form and position: the kind of tolerance sets the interval
// list, the table and the window's height with its notes; interval and
// degree then give the value in micrometres or millimetres.
#include <QWidget>

#include <memory>

namespace Ui {
class Форма64;
}

class Форма64 : public QWidget {
public:
    Форма64();
    ~Форма64() override; // defined where Ui::Форма64 is complete

    // Kind state of the kind shown (none changes for a text that names no
    // kind).
    void Index();
    // The interval list of the kind state, its first entry shown.
    void Interwal();
    // Height and notes of the kind state's table.
    void Prim();
    // The value and unit of the shown interval and degree.
    void lookUp();

protected:
    bool event(QEvent* event) override;

private:
    void chooseKind();
    void chooseIntervalOrDegree();
    void applyHeight();

    std::unique_ptr<Ui::Форма64> m_ui;
};
