#pragma once
#include "geometry/figures/figure_solver.h"

#include "common/ui/list_chain_ui.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace Ui {
class PlaneFiguresWindow;
}

// The plane figures: a grid of 42 figures, the chosen figure's sketch, its
// input variants and rows, the results in the chosen format, and the base
// handed to the prism window.
class PlaneFiguresWindow : public QWidget {
public:
    explicit PlaneFiguresWindow(QWidget* parent = nullptr);
    ~PlaneFiguresWindow() override;

    // The click on thumbnail И_0(index).
    void chooseFigure(int index);
    // The click on variant button Опция1(index).
    void chooseVariant(int index);
    // "Считать": checks and rewrites the visible inputs, then computes.
    void compute();
    // Runs the chosen figure's solver on the inputs as they stand, or as
    // the typed-input check put them in order (`checked`), which are written
    // back, with the solver's own rewrites, where the run computes or a
    // limit refuses it (never where it fails).
    void solve(const std::vector<std::pair<int, QString>>& checked = {});
    // The base perimeter and area for the prism window.
    void handOffBase(bool computed);
    // The result page and the variant page that the arrows select.
    void showResultPage();
    void showVariantPage();

    const RowValues& rowValues() const { return m_rowValues; }

private:
    void buildThumbnails();
    void collectControls();
    void connectControls();
    void load();

    // The layout of the chosen figure and selected variant.
    void layOut();
    void showVariants();
    // The spans of a diagonal for the count of sides, and the figure's note
    // on that count; nothing to compute from while the count is no number.
    Refilled fillSpans();
    void emptyResults(int last);
    std::optional<int> selectedVariant() const;
    void sendToRegisterX(int row);
    void openPrism(const QString& body);
    // Turns the page an arrow shows, at its click or at Space and Enter.
    void turnPage(QLabel* arrow);
    void showArrow(QLabel* arrow, int state);
    void restoreFirstResultPage();

    std::unique_ptr<Ui::PlaneFiguresWindow> m_ui;
    // The count of sides fills the spans of a diagonal.
    ListChain m_lists { this, [this] { solve(); } };
    ListLink m_countLink;
    std::array<QToolButton*, kFigureCount> m_thumbs {};
    std::array<QLabel*, kSketchLetters> m_letters {};
    std::array<QLabel*, kInputRows> m_inputCaptions {};
    std::array<QLineEdit*, kInputRows> m_inputs {};
    std::array<QRadioButton*, kVariantButtons> m_options {};
    std::array<QLabel*, kResultRows> m_resultCaptions {};
    std::array<QLineEdit*, kResultRows> m_results {};

    std::optional<int> m_figure;
    int m_lastVariant = 0;
    int m_lastRow = 0;
    RowValues m_rowValues;
    // The rows the last run wrote as angles: a unit cut to no entry empties them.
    std::array<bool, kResultRows> m_angleRows {};
    // Arrow pictures 0 to 3 (down raised, down pressed, up raised, up
    // pressed); the state before a press, to go back to when the press
    // ends.
    int m_resultArrowState = 2;
    int m_variantArrowState = 2;
    int m_pressedFrom = -1;
};
