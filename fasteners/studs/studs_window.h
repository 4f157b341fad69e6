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
class ФормаШпильки;
}

enum class StudSketch;

class ФормаШпильки : public QWidget {
public:
    ФормаШпильки();
    ~ФормаШпильки() override;

    // The computation: reads the controls, writes every field it computes
    // and empties the rest, shows the message of an empty count, standard or
    // material.
    void AA();
    // Puts the record of the size in DD, in the layout of the chosen
    // standard, into Параметры, Lmin and Lmax.
    void ДлинаРезьбы();
    // The size's text on both threads of the sketch.
    void Диаметры();
    // Empties the sketch labels, the designation and the mass.
    void Очистить();

private:
    void connectControls();
    void load();

    void standardClicked();
    void pitchClicked(bool fine);
    void executionClicked(bool second);
    void sizeClicked();
    void lengthClicked();
    // A size text edited by the user into no size: no record is cut for
    // it; the lengths and every result go.
    void sizeLeftEntries();
    void showSketch(StudSketch sketch);

    std::unique_ptr<Ui::ФормаШпильки> m_ui;
    QPixmap m_sketches[3];
};
