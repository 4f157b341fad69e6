/*
 * Connects the buttress thread form to computeButtress. The constructor sets up the card, draws
 * both sketches, connects the controls and then loads the lists. m_lists chains the diameter list
 * to the pitch list and calls compute when a refill happens. The bolt or nut choice switches the
 * visible sketch and recomputes.
 */
#include "threads/buttress_thread_window.h"
#include "ui_buttress_thread_window.h"

#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "threads/buttress_thread.h"
#include "threads/thread_card_ui.h"

using namespace Qt::StringLiterals;

ButtressThreadWindow::ButtressThreadWindow()
    : m_ui(std::make_unique<Ui::ButtressThreadWindow>())
{
    setUpThreadCard(*m_ui, this);
    drawSketch(m_ui->boltSketch, u":/threads/buttress_bolt.svg"_s);
    drawSketch(m_ui->nutSketch, u":/threads/buttress_nut.svg"_s);
    // Must come before load, because load's refillAll refills only the lists that connectControls
    // added to m_lists.
    connectControls();
    load();
}

ButtressThreadWindow::~ButtressThreadWindow() = default;

void ButtressThreadWindow::connectControls()
{
    m_lists.add(m_ui->diameterList);
    m_lists.add(m_ui->pitchList, [this](ListLink) {
        refillPitchList();
        // Every refill of the pitch list is reported as a change.
        return Refilled::Changed;
    });
    onChoice({ m_ui->boltOption, m_ui->nutOption }, this, [this] { chooseSide(); });
}

void ButtressThreadWindow::load()
{
    startCardChoices(m_ui->diameterList, buttressDiameters(), m_ui->boltOption);
    // Shows the matching sketch for the side that startCardChoices set before refillAll fills the
    // pitch list.
    chooseSide();
    m_lists.refillAll();
}

void ButtressThreadWindow::chooseSide()
{
    const bool bolt = chosenSide(m_ui->boltOption) == ThreadSide::Bolt;
    m_ui->boltSketch->setVisible(bolt);
    m_ui->nutSketch->setVisible(!bolt);
    compute();
}

void ButtressThreadWindow::refillPitchList()
{
    refillPitches(m_ui->pitchList, buttressPitches(currentItemText(m_ui->diameterList)));
}

void ButtressThreadWindow::compute()
{
    writingResults(this);
    const ButtressOutcome out = computeButtress({
        .diameter = currentItemText(m_ui->diameterList),
        .pitch = currentItemText(m_ui->pitchList),
        .side = chosenSide(m_ui->boltOption),
    });
    m_ui->pitchResult->setText(out.pitch);
    m_ui->workingHeightResult->setText(out.height);
    m_ui->majorDiameterResult->setText(out.major);
    m_ui->pitchDiameterResult->setText(out.pitchDiameter);
    m_ui->minorDiameterResult->setText(out.minor);
    m_ui->rootRadiusResult->setText(out.radius);
    m_ui->rootRadiusResult->setVisible(out.radiusShown);
    m_ui->designationResult->setText(out.designation);
}
