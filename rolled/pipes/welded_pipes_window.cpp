/*
 * Runs the welded pipes window. Radio buttons pick the standard, and a ListChain refills the
 * diameter list on a standard change and the wall list on a diameter change, then calls compute().
 * compute() packs the controls into a WeldedPipesInput and writes the result and designation that
 * the outcome carries, empty ones included.
 */
#include "rolled/pipes/welded_pipes_window.h"
#include "ui_welded_pipes_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/mode_captions_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "rolled/pipes/pipe_boxes_ui.h"

using namespace Qt::StringLiterals;

WeldedPipesWindow::WeldedPipesWindow()
    : m_ui(std::make_unique<Ui::WeldedPipesWindow>())
{
    setUpForm(*m_ui, this, u":/rolled/welded_icon.svg"_s);
    keepSystemFace({ m_ui->standardFrame, m_ui->modeFrame });
    filterPipeKeys(pipeBoxesOf(*m_ui), kDigitKeys);
    connectControls();
    load();
}

WeldedPipesWindow::~WeldedPipesWindow() = default;

void WeldedPipesWindow::connectControls()
{
    m_lists.add({ m_ui->gost10704, m_ui->gost10706, m_ui->gost10707, m_ui->gost8696 });
    // The callback ignores which link changed: any change the chain passes to it refills the
    // diameters.
    m_lists.add(m_ui->diameterList, [this](ListLink) {
        fillDiameters();
        return Refilled::Changed;
    });
    connectPipeBoxes(this, m_lists, pipeBoxesOf(*m_ui), [this] { fillWalls(); },
                     [this](bool massFromLength) { chooseMode(massFromLength); }, [this] { compute(); });
}

void WeldedPipesWindow::load()
{
    // Before a mode is chosen the computation reads the length mode; choosing
    // the mass mode next replaces that result.
    fillSilently(m_ui->gost10704, [this] { m_ui->gost10704->setChecked(true); });
    m_lists.refillAll();
    // This check is not wrapped in fillSilently, unlike the standard button above, so the
    // connected mode handling sees it.
    m_ui->massFromLength->setChecked(true);
    m_ui->topmostPin->start(true);
}

WeldedStandard WeldedPipesWindow::standard() const
{
    if (m_ui->gost10704->isChecked())
        return WeldedStandard::Gost10704;
    if (m_ui->gost10706->isChecked())
        return WeldedStandard::Gost10706;
    if (m_ui->gost10707->isChecked())
        return WeldedStandard::Gost10707;
    // Falls to 8696 when none of the first three buttons is checked.
    return WeldedStandard::Gost8696;
}

void WeldedPipesWindow::chooseMode(bool massFromLength)
{
    startMode(m_ui->lengthOrMassCaption, m_ui->resultCaption, m_ui->lengthOrMass, massFromLength);
    // Switching the mode recomputes at once, since the typed amount now means the other quantity.
    compute();
}

void WeldedPipesWindow::fillDiameters()
{
    refillList(m_ui->diameterList, weldedDiameterItems(standard()));
}

void WeldedPipesWindow::fillWalls()
{
    // An empty or unreadable diameter item gives an empty wall list.
    refillList(m_ui->wallList, weldedWallItems(standard(), currentItemText(m_ui->diameterList)));
}

void WeldedPipesWindow::compute()
{
    writingResults(this);
    const WeldedPipesOutcome out = computeWeldedPipes({ .standard = standard(),
        .mode = m_ui->massFromLength->isChecked() ? PipeMode::MassFromLength : PipeMode::LengthFromMass,
        .diameter = currentItemText(m_ui->diameterList),
        .wall = currentItemText(m_ui->wallList),
        .amount = m_ui->lengthOrMass->text(),
        .count = m_ui->pieceCount->text() });
    // Both are set every time, so a failed run empties the result and, for NoSize, the designation
    // too.
    m_ui->result->setText(out.result);
    m_ui->designation->setText(out.designation);
}
