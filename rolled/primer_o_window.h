#pragma once
// Designation examples of hot-rolled bar and shaped steel: a coloured diagram
// of the designation, lists that look up product standards, grades and
// groups, and worked examples with their written form. Nothing is computed.
#include <QWidget>

class QComboBox;
class QLabel;
class TopmostPin;

class Primer_o : public QWidget {
public:
    Primer_o();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createControls();
    void placeControls();
    void connectControls();
    void load();

    void productClicked();
    void groupClicked();
    void exampleClicked();

    QLabel* Метка1 = nullptr;
    TopmostPin* m_pin = nullptr;
    QComboBox* Комбо1 = nullptr;
    QComboBox* Комбо2 = nullptr;
    QComboBox* Комбо3 = nullptr;
    QComboBox* Комбо4 = nullptr;
    QLabel* Метка15 = nullptr;
    QLabel* Метка16 = nullptr;
    QLabel* Метка20 = nullptr;
    QList<QLabel*> m_pictures; // Изображение1 to Изображение5
};
