#pragma once
// The hot-rolled channels window: five series of sizes, the chosen size's
// dimensions on a sketch, and the mass of pieces of a length or the length
// of pieces of a mass.
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TopmostPin;
enum class ChannelSeries;

class Форма16 : public QWidget {
public:
    Форма16();

    // Fills the dimension fields of the chosen size and computes M.
    void AA();
    // Shows the series' sketch, empties the size list and every field.
    void Очистить();

private:
    void createControls();
    void connectControls();
    void load();
    void chooseMode();
    void chooseSeries();
    ChannelSeries series() const;

    QRadioButton* Опция1;
    QRadioButton* Опция2;
    QRadioButton* Опция3;
    QRadioButton* Опция4;
    QRadioButton* Опция5;
    QRadioButton* Опция6;
    QRadioButton* Опция7;
    QLabel* Рисунок1;
    QLabel* Рисунок2;
    QLineEdit* h;
    QLineEdit* bs;
    QLineEdit* t;
    QLineEdit* s;
    QLineEdit* R1;
    QLineEdit* r;
    QLineEdit* b;
    QComboBox* N;
    QLabel* Метка7;
    QLineEdit* L;
    QLineEdit* K;
    QLabel* Метка1;
    QLineEdit* M;
    TopmostPin* m_pin;
};
