#pragma once
// The bent channels window: equal- and unequal-flange channels of two steel
// classes; the chosen size row's dimensions on a sketch, the section's area,
// and the mass of pieces of a length or the length of pieces of a mass.
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TopmostPin;
enum class BentChannelList;

class Форма25 : public QWidget {
public:
    Форма25();

    // Each refills the size list with its rows and chooses the first one.
    void Г1();
    void Г2();
    void Г3();
    void Г4();

private:
    void createControls();
    void connectControls();
    void load();
    void fillSizes(BentChannelList list);
    void Raschet();
    void chooseMode();
    void chooseEqualFlange();
    void chooseUnequalFlange();
    void chooseSteel();

    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QRadioButton* Опция3;
    QRadioButton* Опция4;
    QRadioButton* Опция5;
    QRadioButton* Опция6;
    QLabel* Метка1;
    QLabel* Метка2;
    QLabel* Метка7;
    QComboBox* N;
    QLineEdit* L;
    QLineEdit* K;
    QLineEdit* FF;
    QLineEdit* MM;
    QLabel* Рисунок2;
    QLabel* Рисунок4;
    QLineEdit* h;
    QLineEdit* b1;
    QLineEdit* S;
    QLineEdit* R1;
    QLineEdit* b;
    TopmostPin* m_pin;
};
