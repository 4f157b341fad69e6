/*
 * Runs the round thread card. The constructor sets up the form, draws the nut and bolt sketches,
 * connects the diameter list and the bolt and nut options, then loads the choices. A diameter
 * choice goes straight to compute. A side choice first sets the bolt sketch's visibility, then
 * recomputes. compute passes the list text with its leading blanks to computeRoundThread and
 * writes each caption to its label.
 */
#include "threads/round_thread_window.h"
#include "ui_round_thread_window.h"

#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "threads/round_thread.h"
#include "threads/thread_card_ui.h"

using namespace Qt::StringLiterals;

RoundThreadWindow::RoundThreadWindow()
    : m_ui(std::make_unique<Ui::RoundThreadWindow>())
{
    // This card opens where the system places it.
    setUpThreadCard(*m_ui, this);
    drawSketch(m_ui->nutSketch, u":/threads/round_nut.svg"_s);
    drawSketch(m_ui->boltSketch, u":/threads/round_bolt.svg"_s);
    connectControls();
    load();
}

RoundThreadWindow::~RoundThreadWindow() = default;

void RoundThreadWindow::connectControls()
{
    // No list is chained after the diameter, so its choice needs no refill step.
    onChoice(m_ui->diameterList, this, [this] { compute(); });
    onChoice({ m_ui->boltOption, m_ui->nutOption }, this, [this] { chooseSide(); });
}

void RoundThreadWindow::load()
{
    startCardChoices(m_ui->diameterList, roundThreadDiameters(), m_ui->boltOption);
    // chooseSide also runs compute, so the captions are filled as the card loads.
    chooseSide();
}

void RoundThreadWindow::chooseSide()
{
    m_ui->boltSketch->setVisible(chosenSide(m_ui->boltOption) == ThreadSide::Bolt);
    compute();
}

void RoundThreadWindow::compute()
{
    writingResults(this);
    const RoundThreadOutcome out
        = computeRoundThread({ .diameter = currentItemText(m_ui->diameterList), .side = chosenSide(m_ui->boltOption) });
    m_ui->profileHeightResult->setText(out.height);
    m_ui->majorDiameterResult->setText(out.major);
    m_ui->pitchDiameterResult->setText(out.pitchDiameter);
    m_ui->pitchResult->setText(out.pitch);
    m_ui->minorDiameterResult->setText(out.minor);
    m_ui->designationResult->setText(out.designation);
}
