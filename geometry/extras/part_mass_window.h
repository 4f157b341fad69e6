#pragma once
#include "geometry/extras/part_mass.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class PartMassWindow;
}

// Mass of a part built up from elements: the mass of one element of the
// chosen kind, material and size, and the running total of the part.
class PartMassWindow : public QWidget {
public:
    PartMassWindow();
    ~PartMassWindow() override;

    // Captions and shown boxes of the chosen kind; the focus into the first
    // dimension.
    void showKindInputs();
    // The mass of one element.
    void compute();

private:
    void connectControls();
    void load();
    void chooseKind(int kind);
    // "+" and "-": the running total with what `change` makes of it.
    void changeTotal(TotalOutcome (*change)(const TotalInput&));
    void clearTotal();
    void openTurnedPart();

    int m_elementType = 0;
    // The element mass and the total as computed, with the texts written
    // for them: "+" and "-" go on from these, not from the rounded texts.
    std::optional<ComputedValue> m_mass;
    std::optional<ComputedValue> m_total;
    std::unique_ptr<Ui::PartMassWindow> m_ui;
};
