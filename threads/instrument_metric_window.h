#pragma once
// Metric thread for instrument making: a diameter, one of its pitches and
// the side choose the profile dimensions on the sketch and the designation
// (computeInstrumentMetric, threads/instrument_metric.h). The controls are
// the form instrument_metric_window.ui.
#include <QWidget>

#include <memory>

namespace Ui {
class Rez_metr_pr;
}

class Rez_metr_pr : public QWidget {
public:
    Rez_metr_pr();
    ~Rez_metr_pr() override;

    // Refills the pitch list for the chosen diameter and chooses its largest
    // pitch, which recomputes.
    void Shag();
    // Every caption from the chosen diameter, pitch and side.
    void AA();

private:
    void connectControls();
    void load();
    void chooseSide();

    std::unique_ptr<Ui::Rez_metr_pr> m_ui;
};
