#pragma once
// Studs: for a stud of one of twelve standards, the dimensions on its sketch,
// its designation and the mass of a number of studs. The controls are the
// form studs_window.ui; the computation is computeStuds
// (fasteners/studs/stud_dimensions.h) over the size's record
// (fasteners/studs/stud_table.h).
#include "common/ui/list_chain_ui.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace Ui {
class StudsWindow;
}

enum class StudSketch;

class StudsWindow : public QWidget {
public:
    StudsWindow();
    ~StudsWindow() override;

    // The computation: reads the controls, writes every field it computes
    // and empties the rest, shows the message of an empty count, standard or
    // material.
    void compute();
    // Puts the record of the chosen size, in the layout of the chosen
    // standard, into the hidden fields `Параметры`, `Lmin` and `Lmax`.
    void holdRecord();
    // The size's text on both threads of the sketch.
    void showThreadSizes();
    // Empties the sketch labels, the designation and the mass.
    void clearResults();

private:
    void connectControls();
    void load();

    // The pitch's sizes, none chosen.
    void refillSizes();
    // The size's lengths, none chosen, after a size; after a pitch only the
    // length's text goes.
    void refillLengths(ListLink changed);
    // A size chosen: the results go, its record is held and its text shown.
    void chooseSize();
    void chooseStandard();
    void chooseExecution();
    // A size text edited by the user into no size: no record is cut for
    // it; the lengths and every result go.
    void clearLengthsAndResults();
    void showSketch(StudSketch sketch);

    std::unique_ptr<Ui::StudsWindow> m_ui;
    // The chain: the pitch fills the sizes, the size the lengths; a pitch
    // empties the length's text and leaves its entries. The standard, the
    // execution and the material stand apart.
    ListChain m_lists { this, [this] { compute(); } };
    ListLink m_sizeLink;
    QPixmap m_sketches[3];
};
