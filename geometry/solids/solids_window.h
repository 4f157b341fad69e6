#pragma once
// Solids window: the user chooses a solid from the menu and which of its
// quantities are given, types them and computes the others, the volume and
// the mass. The controls are the form solids_window.ui; the catalogue of
// solids and the computation are geometry/solids/solids_catalogue.h and
// geometry/solids/solids.h.
#include "geometry/solids/solid.h"

#include "common/ui/list_chain_ui.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
struct SolidEntry;
struct SolidMenuItem;

namespace Ui {
class SolidsWindow;
}

class SolidsWindow : public QMainWindow {
public:
    SolidsWindow();
    ~SolidsWindow() override;

    // The chosen solid's number: 0 to 41, 107 or 119; -1 before any choice.
    int solidNo() const { return m_solid ? number(*m_solid) : -1; }

private:
    void buildMenu();
    void connectControls();
    void load();

    // The steps of a menu choice.
    void chooseSolid(const SolidMenuItem& item);
    void fillVariants();
    void showInputs();

    void variantChosen();
    // The solid, sketch, captions and rows of the chosen kind.
    void takeChoice();
    // The numbers of faces of the chosen kind, where it has them.
    Refilled fillFaces();
    // "Считать": checks the visible inputs, then solves.
    void compute();
    // The rows and the mass from the controls, the inputs read as the
    // typed-input check put them in order (`checked`), which are written back,
    // with the solver's own rewrites, where the run computes or a limit
    // refuses it (never where it fails).
    void solve(const std::vector<std::pair<int, QString>>& checked = {});

    void applyCaptions();
    // Fonts of the row captions that fit their room beside the shown boxes.
    void fitRowCaptions();
    void showRows(int lastRow);
    void clearResults(int lastRow);
    void rowDoubleClicked(QLineEdit* row);
    void massDoubleClicked();
    const SolidEntry* entry() const;

    std::unique_ptr<Ui::SolidsWindow> m_ui;
    // The kind of solid fills the number of faces.
    ListChain m_lists { this, [this] { solve(); } };
    ListLink m_choiceLink;
    // The user has edited the result-set text into no entry: its rows have
    // no captions until a set is chosen again.
    bool m_choiceLeft = false;
    std::array<QLineEdit*, 6> m_inputs {};
    std::array<QLabel*, 6> m_inputCaptions {};
    std::array<QLineEdit*, 14> m_rows {};
    std::array<QLabel*, 14> m_rowCaptions {};
    std::optional<Solid> m_solid;
    int m_lastRow = 0;
};
