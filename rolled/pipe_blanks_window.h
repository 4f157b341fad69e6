#pragma once
// Pipe blanks for machining: the kind of blank fills the grade and diameter
// lists, the diameter the wall list, and every change of grade, size, mode,
// length (or mass) or count recomputes the mass (or length) and the
// designation.
#include "rolled/pipe_blanks.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class TopmostPin;

class Трубы_заготовки : public QWidget {
public:
    Трубы_заготовки();

    // Lists the grades of the chosen kind and selects the first.
    void Metall();
    // Lists the diameters of the chosen kind and selects the first.
    void Diametr();
    // Lists the walls of the chosen diameter and selects the thinnest.
    void Stenka();
    // Computes the result and the designation from the controls.
    void AA();

private:
    void createControls();
    void connectControls();
    void load();

    BlankKind kind() const;
    void chooseKind();
    // Mass from length (true) or length from mass.
    void chooseMode(bool massFromLength);

    QListWidget* m_diameters = nullptr; // Список1
    QListWidget* m_walls = nullptr; // Список2
    QRadioButton* m_hot = nullptr; // Опция1
    QRadioButton* m_cold = nullptr; // Опция2
    QComboBox* m_grade = nullptr; // Комбо1
    QRadioButton* m_massMode = nullptr; // Опция3
    QRadioButton* m_lengthMode = nullptr; // Опция4
    QLabel* m_amountCaption = nullptr; // Метка4
    QLabel* m_resultCaption = nullptr; // Метка19
    QLineEdit* m_amount = nullptr; // L
    QLineEdit* m_count = nullptr; // K
    QLineEdit* m_designation = nullptr; // Текст13
    QLineEdit* m_result = nullptr; // Текст12
    TopmostPin* m_pin = nullptr;
};
