#pragma once
#include "rolled/stainless_pipes.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TopmostPin;

// Pipes of corrosion-resistant steel by three standards: mass from length or
// length from mass, and the designation.
class Форма29 : public QWidget {
public:
    explicit Форма29(QWidget* parent = nullptr);

    // Fills the grade box for the chosen standard and sets the start grade.
    void Stal();
    // Fills the diameter list for the chosen standard and chooses the first.
    void Diam();
    // Fills the wall list for the chosen diameter (and welded grade) and
    // chooses the thinnest wall.
    void Stenka();
    // Density, mass or length, designation.
    void AA();

private:
    void createControls();
    void connectControls();
    void load();

    // Mass from length (true) or length from mass.
    void chooseMode(bool massFromLength);
    void chooseStandard();
    void chooseDiameter();
    void chooseGrade();

    StainlessStandard standard() const;

    QLabel* Метка2 = nullptr;
    QListWidget* Список1 = nullptr;
    QLabel* Метка3 = nullptr;
    QListWidget* Список2 = nullptr;
    QGroupBox* Рамка2 = nullptr;
    QRadioButton* Опция3 = nullptr;
    QRadioButton* Опция4 = nullptr;
    QRadioButton* Опция5 = nullptr;
    TopmostPin* Рисунок3 = nullptr;
    QGroupBox* Рамка1 = nullptr;
    QRadioButton* Опция1 = nullptr;
    QRadioButton* Опция2 = nullptr;
    QLabel* Метка4 = nullptr;
    QComboBox* Комбо1 = nullptr;
    QLabel* Метка5 = nullptr;
    QLineEdit* Текст1 = nullptr;
    QLabel* Метка6 = nullptr;
    QLineEdit* Текст2 = nullptr;
    QFrame* Строка1 = nullptr;
    QFrame* Строка2 = nullptr;
    QLabel* Метка7 = nullptr;
    QLineEdit* Текст3 = nullptr;
    QLineEdit* Текст4 = nullptr;
    QPushButton* Комманда1 = nullptr;
};
