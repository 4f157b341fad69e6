#pragma once
// Metric thread for instrument making: a diameter, one of its pitches and
// the side choose the profile dimensions on the sketch and the designation
// (computeInstrumentMetric, threads/instrument_metric.h). The controls are
// the form instrument_metric_window.ui.
#include "common/ui/list_chain_ui.h"

#include <QWidget>

#include <memory>

namespace Ui {
class InstrumentMetricThreadWindow;
}

class InstrumentMetricThreadWindow : public QWidget {
public:
    InstrumentMetricThreadWindow();
    ~InstrumentMetricThreadWindow() override;

    // Every caption from the chosen diameter, pitch and side.
    void compute();

private:
    void connectControls();
    void load();
    void chooseSide();
    // Refills the pitch list for the chosen diameter and chooses its last
    // pitch; it does not compute.
    void refillPitchList();

    std::unique_ptr<Ui::InstrumentMetricThreadWindow> m_ui;
    // The diameter fills the pitch list.
    ListChain m_lists { this, [this] { compute(); } };
};
