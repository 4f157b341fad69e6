#pragma once
// Retaining rings for shafts and for holes: the chosen kind, diameter,
// execution, variant, class and steel give the dimensions over three
// drawings (plan view, section, groove), the designation and the mass of a
// count of rings. The controls are the form retaining_rings_window.ui; the
// lists and drawings follow fasteners/rings/retaining_rings.h, the results
// computeRings.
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

class RetainingRingsWindow : public QWidget {
public:
    RetainingRingsWindow();
    ~RetainingRingsWindow() override;

    // The computation: labels, their visibility, designation and mass.
    void compute();
    // Chooses the three drawings.
    void showDrawings();
    // Fills the variant list for the chosen diameter and selects "1".
    void refillVariants();
    // Fills the diameter list of the chosen kind and selects the first.
    void refillDiameters();

private:
    void fillLists();
    void connectControls();
    void load();

    void chooseKind();
    void chooseDiameter();
    void chooseDrawing();

    std::optional<RingKind> kind() const;
    std::array<QLabel*, 13> valueLabels() const; // Метка9 to Метка21
    void showDrawing(QLabel* image, int drawing);

    std::unique_ptr<Ui::RetainingRingsWindow> m_ui;
    std::array<QPixmap, 8> m_pictures;
};
