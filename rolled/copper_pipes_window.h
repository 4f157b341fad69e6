#pragma once
#include "rolled/copper_pipes.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class LeadLines;
class QRadioButton;
class TopmostPin;

// Copper and brass pipes: mass from length or length from mass, and the
// designation built on the standard's scheme, shown as a labelled diagram.
class Трубы_медные : public QWidget {
public:
    explicit Трубы_медные(QWidget* parent = nullptr);

    // Fill the grade, diameter and wall lists and choose their first entry.
    void Mater();
    void Diametr();
    void Stenka1();
    void Stenka2();
    // Mass or length, and the designation.
    void AA();

private:
    void createControls();
    void createDiagram();
    void connectControls();
    void load();

    void chooseMethod();
    void chooseGrade();
    void chooseDiameter();
    void choosePrecision();
    void chooseState();
    void chooseLengthCode();
    void chooseSpecial();
    // Mass from length (true) or length from mass.
    void chooseMode(bool massFromLength);

    void fillWalls(CopperMethod table);
    CopperMethod method() const;
    QLabel* diagramBox(const QString& name, const QString& text, QRgb colour, int left, int width);

    QGroupBox* Рамка1 = nullptr;
    QRadioButton* Опция1 = nullptr;
    QRadioButton* Опция2 = nullptr;
    TopmostPin* Рисунок3 = nullptr;

    QLabel* Метка2 = nullptr;
    QLabel* Метка14 = nullptr;
    QLabel* Метка15 = nullptr;
    QLabel* Метка16 = nullptr;
    QComboBox* Комбо2 = nullptr;
    QLabel* Метка20 = nullptr;
    QComboBox* Комбо3 = nullptr;
    QLabel* Метка19 = nullptr;
    QComboBox* Комбо4 = nullptr;
    QLabel* Метка17 = nullptr;
    QLabel* Метка1 = nullptr;
    QComboBox* Комбо1 = nullptr;
    QFrame* Форма47 = nullptr;
    QLabel* Метка21 = nullptr;
    QComboBox* Комбо5 = nullptr;
    QLabel* Метка22 = nullptr;

    QLabel* Метка3 = nullptr;
    QListWidget* Список1 = nullptr;
    QLabel* Метка4 = nullptr;
    QListWidget* Список2 = nullptr;
    QGroupBox* Рамка2 = nullptr;
    QRadioButton* Опция4 = nullptr;
    QRadioButton* Опция5 = nullptr;
    QLabel* Метка24 = nullptr;
    QLineEdit* L = nullptr;
    QLabel* Метка23 = nullptr;
    QLineEdit* K = nullptr;
    QLineEdit* Текст1 = nullptr;
    QLabel* Метка25 = nullptr;
    QLineEdit* Текст12 = nullptr;
    QPushButton* Комманда2 = nullptr;

    LeadLines* m_leadLines = nullptr;
};
