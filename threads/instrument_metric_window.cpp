/*
 * Runs the instrument metric card. The constructor sets up the form, draws the nut and bolt
 * sketches, wires the controls, then loads the choices. m_lists holds the diameter and pitch
 * lists, with compute as its callback and refillPitchList as the pitch list's refill step.
 * Choosing bolt or nut changes only the bolt sketch's visibility and recomputes. compute reads the
 * two list texts and the side, then writes each caption of computeInstrumentMetric to its label.
 */
#include "threads/instrument_metric_window.h"
#include "ui_instrument_metric_window.h"

#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "threads/instrument_metric.h"
#include "threads/thread_card_ui.h"

using namespace Qt::StringLiterals;

InstrumentMetricThreadWindow::InstrumentMetricThreadWindow()
    : m_ui(std::make_unique<Ui::InstrumentMetricThreadWindow>())
{
    setUpThreadCard(*m_ui, this);
    drawSketch(m_ui->nutSketch, u":/threads/metric_nut.svg"_s);
    drawSketch(m_ui->boltSketch, u":/threads/metric_bolt.svg"_s);
    connectControls();
    load();
}

InstrumentMetricThreadWindow::~InstrumentMetricThreadWindow() = default;

void InstrumentMetricThreadWindow::connectControls()
{
    m_lists.add(m_ui->diameterList);
    // The pitch list's refill step reports Refilled::Changed for every refill, whatever pitches
    // the list held before.
    m_lists.add(m_ui->pitchList, [this](ListLink) {
        refillPitchList();
        return Refilled::Changed;
    });
    onChoice({ m_ui->boltOption, m_ui->nutOption }, this, [this] { chooseSide(); });
}

void InstrumentMetricThreadWindow::load()
{
    startCardChoices(m_ui->diameterList, instrumentMetricDiameters(), m_ui->boltOption);
    // chooseSide fixes the sketch visibility and computes; refillAll then fills the pitch list
    // from the chosen diameter.
    chooseSide();
    m_lists.refillAll();
}

void InstrumentMetricThreadWindow::chooseSide()
{
    const bool bolt = chosenSide(m_ui->boltOption) == ThreadSide::Bolt;
    m_ui->boltSketch->setVisible(bolt);
    compute();
}

void InstrumentMetricThreadWindow::refillPitchList()
{
    refillPitches(m_ui->pitchList, instrumentMetricPitches(currentItemText(m_ui->diameterList)));
}

void InstrumentMetricThreadWindow::compute()
{
    writingResults(this);
    const InstrumentMetricOutcome out = computeInstrumentMetric({
        .diameter = currentItemText(m_ui->diameterList),
        .pitch = currentItemText(m_ui->pitchList),
        .side = chosenSide(m_ui->boltOption),
    });
    m_ui->majorDiameterResult->setText(out.D1);
    m_ui->pitchDiameterResult->setText(out.D2);
    m_ui->minorDiameterResult->setText(out.D3);
    m_ui->workingHeightResult->setText(out.h);
    m_ui->pitchResult->setText(out.P);
    m_ui->rootRadiusResult->setText(out.radius);
    m_ui->rootRadiusResult->setVisible(out.radiusShown);
    m_ui->designationResult->setText(out.designation);
}
