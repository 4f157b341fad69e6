#pragma once
// Studs: for a stud of one of twelve standards, the dimensions on its sketch,
// its designation and the mass of a number of studs. The controls are the
// form studs_window.ui; the computation is computeStuds
// (fasteners/studs/stud_dimensions.h) over the size's record
// (fasteners/studs/stud_table.h).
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

    void chooseStandard();
    void choosePitch(bool fine);
    void chooseExecution(bool second);
    void chooseSize();
    void chooseLength();
    // A size text edited by the user into no size: no record is cut for
    // it; the lengths and every result go.
    void clearLengthsAndResults();
    void showSketch(StudSketch sketch);

    std::unique_ptr<Ui::StudsWindow> m_ui;
    QPixmap m_sketches[3];
};
