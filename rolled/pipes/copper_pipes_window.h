#pragma once
#include "rolled/pipes/copper_pipes.h"

#include <QWidget>

#include <memory>

namespace Ui {
class Трубы_медные;
}

// Copper and brass pipes: mass from length or length from mass, and the
// designation built on the standard's scheme, shown as a labelled diagram.
class Трубы_медные : public QWidget {
public:
    explicit Трубы_медные(QWidget* parent = nullptr);
    ~Трубы_медные() override;

    // Fill the grade, diameter and wall lists and choose their first entry.
    void Mater();
    void Diametr();
    void Stenka1();
    void Stenka2();
    // Mass or length, and the designation.
    void AA();

private:
    void fillLists();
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

    std::unique_ptr<Ui::Трубы_медные> m_ui;
};
