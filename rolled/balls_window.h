#pragma once
// Grinding balls: a conventional size puts its nominal diameter into the
// diameter box (or the user types one); with a count the window gives the
// mass, with a mass the number of balls and their exact mass, and always the
// designation of the size and hardness group.
#include "rolled/balls.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TopmostPin;

class Шары : public QWidget {
public:
    Шары();

    // Recomputes the results and the designation from the controls.
    void AA();

private:
    void createControls();
    void connectControls();
    void load();

    void massModeClicked();
    void countModeClicked();
    void groupClicked();
    void sizeClicked();

    QLabel* Метка3 = nullptr;
    TopmostPin* m_pin = nullptr;
    QGroupBox* Рамка1 = nullptr;
    QRadioButton* Опция1 = nullptr;
    QRadioButton* Опция2 = nullptr;
    QLabel* Метка1 = nullptr;
    QComboBox* Комбо1 = nullptr;
    QLabel* Метка2 = nullptr;
    QLabel* Метка4 = nullptr;
    QListWidget* Список1 = nullptr;
    QLabel* Метка8 = nullptr;
    QLineEdit* Текст5 = nullptr;
    QLabel* Метка5 = nullptr;
    QLineEdit* Текст1 = nullptr;
    QLabel* Метка7 = nullptr;
    QLineEdit* Текст3 = nullptr;
    QLabel* Метка9 = nullptr;
    QLineEdit* Текст6 = nullptr;
    QPushButton* Комманда2 = nullptr;
    QLineEdit* Текст4 = nullptr;
};
