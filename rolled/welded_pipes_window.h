#pragma once
// Electric-welded steel pipes of four standards: the standard fills the
// diameter list, the diameter the wall list, and every change of size, mode,
// length (or mass) or count recomputes the mass (or length) and the
// designation.
#include "rolled/welded_pipes.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class TopmostPin;

class Трубы_свар : public QWidget {
public:
    Трубы_свар();

    // Computes the result and the designation from the controls.
    void AA();
    // Lists the diameters of the chosen standard and selects the first.
    void Diam();
    // Lists the walls of the chosen diameter and selects the thinnest.
    void Stenka();

private:
    void createControls();
    void connectControls();
    void load();

    WeldedStandard standard() const;
    void chooseStandard();
    // Mass from length (true) or length from mass.
    void chooseMode(bool massFromLength);

    QListWidget* m_diameters = nullptr; // Комбо7
    QListWidget* m_walls = nullptr; // Комбо8
    QRadioButton* m_standards[4] = {}; // Опция1, Опция2, Опция3, Опция6
    QRadioButton* m_massMode = nullptr; // Опция4
    QRadioButton* m_lengthMode = nullptr; // Опция5
    QLabel* m_amountCaption = nullptr; // Метка4
    QLabel* m_resultCaption = nullptr; // Метка19
    QLineEdit* m_amount = nullptr; // L
    QLineEdit* m_count = nullptr; // K
    QLineEdit* m_designation = nullptr; // Текст13
    QLineEdit* m_result = nullptr; // Текст12
    TopmostPin* m_pin = nullptr;
};
