#pragma once
// Metric thread for instrument making: a diameter, one of its pitches and
// the side choose the profile dimensions on the sketch and the designation
// (computeInstrumentMetric, threads/instrument_metric.h). The controls are
// the form instrument_metric_window.ui.
#include <QWidget>

#include <memory>

namespace Ui {
class InstrumentMetricThreadWindow;
}

class InstrumentMetricThreadWindow : public QWidget {
public:
    InstrumentMetricThreadWindow();
    ~InstrumentMetricThreadWindow() override;

    // Refills the pitch list for the chosen diameter and chooses its largest
    // pitch, which recomputes.
    void chooseDiameter();
    // Every caption from the chosen diameter, pitch and side.
    void compute();

private:
    void connectControls();
    void load();
    void chooseSide();

    std::unique_ptr<Ui::InstrumentMetricThreadWindow> m_ui;
};
