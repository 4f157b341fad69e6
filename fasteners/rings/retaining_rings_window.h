#pragma once
// Retaining rings for shafts and for holes: the chosen kind, diameter,
// execution, variant, class and steel give the dimensions over three
// drawings (plan view, section, groove), the designation and the mass of a
// count of rings. The controls are the form retaining_rings_window.ui; the
// lists and drawings follow fasteners/rings/retaining_rings.h, the results
// computeRings.
#include "common/ui/list_chain_ui.h"
#include "fasteners/rings/rings_types.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

namespace Ui {
class RetainingRingsWindow;
}

class QLabel;
enum class RingKind;
enum class RingExecution;
enum class RingVariant;

class RetainingRingsWindow : public QWidget {
public:
    RetainingRingsWindow();
    ~RetainingRingsWindow() override;

    // The computation: labels, their visibility, designation and mass.
    void compute();
    // Chooses the three drawings.
    void showDrawings();

private:
    void fillLists();
    void connectControls();
    void load();

    // The chain: the kind fills the diameters, the diameter the variants
    // (with the drawings). The execution, the class and the steel stand
    // apart.
    // Fills the diameter list of the chosen kind and selects the first.
    void refillDiameters();
    // Fills the variant list for the chosen diameter, selects "1" and
    // chooses the drawings.
    void refillVariants();

    // The entries the kind, execution and variant lists name, turned into
    // their enums once; none while a list's text names no entry.
    std::optional<RingKind> kind() const;
    std::optional<RingExecution> execution() const;
    std::optional<RingVariant> variant() const;
    std::array<QLabel*, kRingLabels> valueLabels() const; // Метка9 to Метка21
    void showDrawing(QLabel* image, int drawing);

    std::unique_ptr<Ui::RetainingRingsWindow> m_ui;
    ListChain m_lists { this, [this] { compute(); } };
    std::array<QPixmap, 8> m_pictures;
};
