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

    // Mass or length, and the designation.
    void compute();

private:
    void fillLists();
    void connectControls();
    void load();

    // Fill the grade and wall lists and choose their first entry.
    void fillGrades();
    void fillWalls();
    // The diameters of the method and grade; the chosen diameter stays where
    // the list has it when `keepChosen` (after a grade change).
    Refilled fillDiameters(bool keepChosen);
    // The explanation of a code list's choice.
    void showPrecision();
    void showState();
    void showLengthCode();
    void showSpecial();
    // Mass from length (true) or length from mass.
    void chooseMode(bool massFromLength);

    CopperMethod method() const;

    std::unique_ptr<Ui::CopperPipesWindow> m_ui;
    // The lists hang one on another: method, grade list, diameter list, wall
    // list; apart from them the length code fills the special code list.
    ListChain m_lists { this, [this] { compute(); } };
    ListLink m_gradeLink;
    ListChain m_codeLists { this, [this] { compute(); } };
    ListLink m_lengthCodeLink;
    ListLink m_specialCodeLink;
};
