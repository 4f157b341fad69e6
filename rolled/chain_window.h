#pragma once
// Round-link chain: the link's dimensions and one given quantity (mass,
// length or number of links) give the chain's links, mass and length at
// once; when they give nothing, a "?" button tells why.
#include "rolled/chain.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TopmostPin;

class Цепь_к : public QWidget {
public:
    Цепь_к();

    // Captions of the given quantity and of the results for the mode.
    void Расчет();
    // Recomputes the results, or shows the "?" of a chain without result.
    void AA();

private:
    void createControls();
    void connectControls();
    void load();

    void countModeClicked();
    void explain();
    ChainMode mode() const;
    ChainInput input() const;

    QLabel* Изображение1 = nullptr;
    QGroupBox* Рамка1 = nullptr;
    QRadioButton* Опция1 = nullptr;
    QRadioButton* Опция2 = nullptr;
    QRadioButton* Опция3 = nullptr;
    TopmostPin* m_pin = nullptr;
    QLabel* Метка9 = nullptr;
    QComboBox* Комбо1 = nullptr;
    QGroupBox* Рамка2 = nullptr;
    QLineEdit* Текст1 = nullptr;
    QLabel* Метка1 = nullptr;
    QLineEdit* Текст2 = nullptr;
    QLabel* Метка2 = nullptr;
    QLineEdit* Текст3 = nullptr;
    QLabel* Метка3 = nullptr;
    QLineEdit* Текст4 = nullptr;
    QLabel* Метка4 = nullptr;
    QGroupBox* Рамка3 = nullptr;
    QLineEdit* Текст5 = nullptr;
    QLabel* Метка7 = nullptr;
    QLineEdit* Текст6 = nullptr;
    QLabel* Метка6 = nullptr;
    QLineEdit* Текст7 = nullptr;
    QLabel* Метка5 = nullptr;
    QPushButton* Комманда1 = nullptr;
};
