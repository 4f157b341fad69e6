/*
 * Builds the run-outs window and drives it from its seven drop-down lists. The type, size, side,
 * groove type and tool angle lists are links of m_lists, whose refill callbacks refill the sizes
 * from the type and redraw the layout; the chain's own final callback is compute. The undercut and
 * groove width lists call compute directly. Every list takes clearCaptions for an edited text, so
 * the captions empty while a text names no entry.
 */
#include "threads/run_outs_window.h"
#include "ui_run_outs_window.h"

#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "threads/run_outs.h"
#include "threads/thread_card_ui.h"

using namespace Qt::StringLiterals;

namespace {

// The sketch resource of a run-out index from the layout: index 3 gives ":/threads/runout_3.svg".
QString runOutSketch(int index)
{
    return u":/threads/runout_%1.svg"_s.arg(index);
}

QString grooveSketch(int index)
{
    return u":/threads/groove_%1.svg"_s.arg(index);
}

} // namespace

// The order counts: connectControls registers the links and handlers that refillAll in load then
// runs, so the first sizes, layout and captions come by the same path as a user's choice.
RunOutsWindow::RunOutsWindow()
    : m_ui(std::make_unique<Ui::RunOutsWindow>())
{
    setUpForm(*m_ui, this, kThreadCardIcon);
    for (QComboBox* list : lists())
        guardChoiceList(list);
    connectControls();
    load();
}

RunOutsWindow::~RunOutsWindow() = default;

QList<QComboBox*> RunOutsWindow::lists() const
{
    return { m_ui->threadTypeList, m_ui->sizeList, m_ui->sideList, m_ui->toolAngleList, m_ui->undercutList,
        m_ui->grooveTypeList, m_ui->grooveWidthList };
}

void RunOutsWindow::connectControls()
{
    // A text edited to no entry names no record.
    const auto clear = [this] { clearCaptions(); };
    // Type, side and groove type carry no refill callback: their entries are fixed and filled once
    // in load.
    m_lists.add(m_ui->threadTypeList, nullptr, {}, clear);
    // The returned link is kept in m_sizeLink so that the tool angle refill can tell a size change
    // from the others.
    m_sizeLink = m_lists.add(m_ui->sizeList, [this](ListLink) {
        refillSizes();
        return Refilled::Changed;
    }, {}, clear);
    m_lists.add(m_ui->sideList, nullptr, {}, clear);
    m_lists.add(m_ui->grooveTypeList, nullptr, {}, clear);
    // A new size keeps the layout and the tool angle.
    m_lists.add(m_ui->toolAngleList, [this](ListLink changed) {
        // On a size change this refill returns Kept, so neither showLayout nor the angle refill
        // runs and the chosen angle stays. Any other change rebuilds the layout and the angle list
        // and returns Changed.
        if (changed == m_sizeLink)
            return Refilled::Kept;
        showLayout();
        return Refilled::Changed;
    }, {}, clear);
    // Undercut and groove width sit outside the chain: neither refillSizes nor showLayout reads
    // them, so a choice goes straight to compute.
    for (QComboBox* list : { m_ui->undercutList, m_ui->grooveWidthList })
        onChoice(list, this, [this] { compute(); }, clear);
}

void RunOutsWindow::load()
{
    // The fixed lists are filled before refillAll because refillSizes and showLayout read the
    // chosen type, side and groove type.
    refillCombo(m_ui->threadTypeList, runOutTypes());
    refillCombo(m_ui->sideList, runOutSides());
    refillCombo(m_ui->undercutList, { u"нормальный"_s, u"уменьшенный"_s });
    refillCombo(m_ui->grooveTypeList, { u"тип 1"_s, u"тип 2"_s });
    refillCombo(m_ui->grooveWidthList, { u"нормальная"_s, u"узкая"_s });
    m_lists.refillAll();
}

void RunOutsWindow::refillSizes()
{
    const int type = chosenEntry(m_ui->threadTypeList);
    m_ui->sizeCaption->setText(runOutSizeCaption(type));
    refillCombo(m_ui->sizeList, runOutSizes(type));
}

void RunOutsWindow::showLayout()
{
    const int side = chosenEntry(m_ui->sideList);
    const RunOutLayout layout
        = runOutLayout(chosenEntry(m_ui->threadTypeList), side, chosenEntry(m_ui->grooveTypeList));
    m_ui->runOutFrame->setVisible(layout.runOutFrameShown);
    // The note lies in the run-out frame's place.
    m_ui->multiStartNote->setVisible(!layout.runOutFrameShown);
    // A sketch is redrawn only when the layout names an index. With none, this call leaves that
    // picture as it was.
    if (layout.runOutSketch)
        drawSketch(m_ui->runOutSketch, runOutSketch(*layout.runOutSketch));
    if (layout.grooveSketch)
        drawSketch(m_ui->grooveSketch, grooveSketch(*layout.grooveSketch));
    m_ui->grooveTypeList->setVisible(layout.grooveTypeShown);
    m_ui->grooveCaption->setVisible(layout.grooveCaptionShown);
    m_ui->grooveWidthList->setVisible(layout.grooveWidthShown);
    // Refilling the angles here is why the tool angle link skips size changes: otherwise each new
    // size would reset the chosen angle.
    refillCombo(m_ui->toolAngleList, layout.angles);
    m_ui->toolAngleList->setVisible(layout.angleListShown);
    m_ui->toolAngleCaption->setText(layout.angleCaption);
    m_ui->toolAngleCaption->setVisible(layout.angleCaptionShown);
    m_ui->undercutCaption->setVisible(layout.undercutShown);
    m_ui->undercutList->setVisible(layout.undercutShown);
}

void RunOutsWindow::compute()
{
    writingResults(this);
    RunOutInput in;
    in.type = chosenEntry(m_ui->threadTypeList);
    in.side = chosenEntry(m_ui->sideList);
    in.size = entryOrTypedText(m_ui->sizeList);
    in.angle = chosenEntry(m_ui->toolAngleList);
    in.undercut = chosenEntry(m_ui->undercutList);
    in.grooveType = chosenEntry(m_ui->grooveTypeList);
    in.grooveWidth = chosenEntry(m_ui->grooveWidthList);
    // Results come only when sizeList has a chosen entry of 0 or more and the other six lists pass
    // shownListsChosen. Otherwise a default-built outcome fills every caption.
    const bool listsRead = chosenEntry(m_ui->sizeList) >= 0
        && shownListsChosen({ m_ui->threadTypeList, m_ui->sideList, m_ui->toolAngleList, m_ui->undercutList,
            m_ui->grooveTypeList, m_ui->grooveWidthList });
    const RunOutOutcome out = listsRead ? computeRunOuts(in) : RunOutOutcome {};
    m_ui->undercutResult->setText(out.undercut);
    m_ui->runOutResult->setText(out.runOut);
    m_ui->grooveWidthResult->setText(out.grooveWidth);
    m_ui->grooveDiameterResult->setText(out.grooveDiameter);
    m_ui->grooveWidthFootnote->setVisible(out.footnoteShown);
    m_ui->chamferResult->setText(out.chamfer);
}

void RunOutsWindow::clearCaptions()
{
    // Empties the same five captions that compute fills and hides the footnote, without calling
    // computeRunOuts.
    for (QLabel* caption : { m_ui->undercutResult, m_ui->runOutResult, m_ui->grooveWidthResult,
             m_ui->grooveDiameterResult, m_ui->chamferResult })
        caption->clear();
    m_ui->grooveWidthFootnote->hide();
}
