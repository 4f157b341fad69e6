#pragma once
// The I-beams window: beam sizes on a sketch, the cross-section area, and
// the mass of pieces of a length or the length of pieces of a mass.
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TopmostPin;

class Dwutawr_1 : public QWidget {
public:
    Dwutawr_1();

    // Recomputes the window from its controls.
    void AA();

private:
    void createControls();
    void connectControls();
    void load();
    void chooseMassFromLength();
    void chooseLengthFromMass();

    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QLabel* Метка8;
    QLineEdit* L;
    QLineEdit* K;
    QComboBox* Комбо1;
    QLabel* Метка9;
    QLineEdit* Текст1;
    QLineEdit* Текст2;
    QLabel* Метка1;
    QLabel* Метка2;
    QLabel* Метка3;
    QLabel* Метка4;
    QLabel* Метка5;
    QLabel* Метка10;
    QLabel* Метка11;
    TopmostPin* m_pin;
};
