#pragma once
// Wood screws: the standard chosen by its option, picture or caption, the
// diameter, length, execution, material and quantity; the drawing of the
// standard and execution with the head sizes on it, the designation and the
// mass, recomputed at every choice. The controls are the form
// wood_screws_window.ui; the lists and results follow
// fasteners/screws/wood_screws.h.
#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>

#include "fasteners/screws/wood_screws.h"

class QRadioButton;

namespace Ui {
class ФормаШурупы;
}

class ФормаШурупы : public QWidget {
public:
    ФормаШурупы();
    ~ФормаШурупы() override;

    // The computation: every result control from the outcome.
    void AA();

private:
    void fillLists();
    void connectControls();
    void load();

    std::array<QRadioButton*, 4> options() const; // О1144 … О11473
    WoodScrewStandard standard() const;

    // Diam and the cascade below it.
    void standardClicked();
    // Param, Dlina, Ispol: the lengths of the diameter, then the first one.
    void diameterClicked();
    // The executions the length offers, the first one chosen.
    void lengthClicked();
    // Kartinka, AA.
    void executionClicked();

    std::unique_ptr<Ui::ФормаШурупы> m_ui;
    std::array<QPixmap, kWoodScrewSketches> m_sketches;
};
