#pragma once
// Bent angles: kind of angle and steel class choose the size list; a picked
// size shows its dimensions on the sketch, its area, and the mass of a number
// of pieces of a given length or the length of each piece for a total mass.
#include <QWidget>

#include <memory>

namespace Ui {
class Форма42;
}

class Форма42 : public QWidget {
public:
    Форма42();
    ~Форма42() override;

    // Recomputes the window from its controls.
    void AA();
    // Fill the size list for one kind and class and show "не выбрано".
    void Г1();
    void Г2();
    void Г3();
    void Г4();

private:
    void connectControls();
    void load();

    void fillSizes(const QStringList& rows);
    void massFromLengthClicked();
    void lengthFromMassClicked();
    void equalLegsClicked();
    void unequalLegsClicked();
    void lowStrengthClicked();
    void highStrengthClicked();

    std::unique_ptr<Ui::Форма42> m_ui;
};
