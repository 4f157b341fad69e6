#pragma once
// Bent angles: kind of angle and steel class choose the size list; a picked
// size shows its dimensions on the sketch, its area, and the mass of a number
// of pieces of a given length or the length of each piece for a total mass.
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TopmostPin;

class Форма42 : public QWidget {
public:
    Форма42();

    // Recomputes the window from its controls.
    void AA();
    // Fill the size list for one kind and class and show "не выбрано".
    void Г1();
    void Г2();
    void Г3();
    void Г4();

private:
    void createControls();
    void connectControls();
    void load();

    void fillSizes(const QStringList& rows);
    void massFromLengthClicked();
    void lengthFromMassClicked();
    void equalLegsClicked();
    void unequalLegsClicked();
    void lowStrengthClicked();
    void highStrengthClicked();

    QWidget* Рамка1 = nullptr;
    QRadioButton* Опция1 = nullptr;
    QRadioButton* Опция2 = nullptr;
    QWidget* Рамка2 = nullptr;
    QRadioButton* Опция3 = nullptr;
    QRadioButton* Опция4 = nullptr;
    QWidget* Рамка3 = nullptr;
    QRadioButton* Опция5 = nullptr;
    QRadioButton* Опция6 = nullptr;
    QLabel* Рисунок1 = nullptr;
    QLineEdit* b1 = nullptr;
    QLineEdit* s = nullptr;
    QLineEdit* R1 = nullptr;
    QLineEdit* b = nullptr;
    QLabel* Метка1 = nullptr;
    QComboBox* N = nullptr;
    QLabel* Метка2 = nullptr;
    QLineEdit* L = nullptr;
    QLabel* Метка8 = nullptr;
    QLineEdit* K = nullptr;
    QLabel* Метка6 = nullptr;
    QLineEdit* FF = nullptr;
    QLabel* Метка3 = nullptr;
    QLineEdit* MM = nullptr;
    QPushButton* Комманда2 = nullptr;
    TopmostPin* m_pin = nullptr;
};
