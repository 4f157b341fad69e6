#pragma once
#include "rolled/pipes/copper_pipes.h"

#include "common/ui/list_chain_ui.h"

#include <QWidget>

#include <memory>

namespace Ui {
class CopperPipesWindow;
}

// Copper and brass pipes: mass from length or length from mass, and the
// designation built on the standard's scheme, shown as a labelled diagram.
class CopperPipesWindow : public QWidget {
public:
    explicit CopperPipesWindow(QWidget* parent = nullptr);
    ~CopperPipesWindow() override;

    // The lists hang one on another: method, grade list, diameter list, wall
    // list. A change refills the lists after the changed one, in that order,
    // and computes once.
    enum class List { Method, Grade, Diameter, Wall };
    void refresh(List from);

    // Fill the grade, diameter and wall lists and choose their first entry;
    // they do not compute.
    void fillGrades();
    void fillDiameters();
    // The walls of the chosen diameter in the table of a method.
    void fillWalls(CopperMethod table);
    // Mass or length, and the designation.
    void compute();

private:
    void fillLists();
    void connectControls();
    void load();

    // A grade change keeps the chosen diameter where the new grade has it;
    // true when the diameter list or its choice changed.
    bool keepDiameter(long diameter);
    void choosePrecision();
    void chooseState();
    void chooseLengthCode();
    void chooseSpecial();
    // Mass from length (true) or length from mass.
    void chooseMode(bool massFromLength);

    CopperMethod method() const;

    std::unique_ptr<Ui::CopperPipesWindow> m_ui;
};
