/*
 * Window for the thread exit. The constructor builds the form, wires the lists and fills them. A
 * change of side redraws the sketches, shows or hides the groove list and refills the run-out list
 * through the chain. Every list is also given clearCaptions, and its changes lead to compute.
 * compute reads the shown lists and writes the six captions from computeThreadExit.
 */
#include "fasteners/thread_exit/thread_exit_window.h"
#include "ui_thread_exit_window.h"

#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "fasteners/thread_exit/thread_exit.h"

using namespace Qt::StringLiterals;

ThreadExitWindow::ThreadExitWindow()
    : m_ui(std::make_unique<Ui::ThreadExitWindow>())
{
    setUpForm(*m_ui, this, u":/fasteners/thread_exit_icon.svg"_s);
    for (QComboBox* list : { m_ui->grooveList, m_ui->pitchList, m_ui->sideList, m_ui->runOutList, m_ui->undercutList })
        guardChoiceList(list);
    // The links must exist before load, because load ends by signalling the side link to run the
    // chain.
    connectControls();
    load();
}

ThreadExitWindow::~ThreadExitWindow() = default;

void ThreadExitWindow::connectControls()
{
    const auto clear = [this] { clearCaptions(); };
    // The side link is kept so that load can start the chain from it.
    m_sideLink = m_lists.add(m_ui->sideList, nullptr, [this] { showSide(); }, clear);
    // The run-out list is refilled from the side's list each time, since the external side offers
    // two lengths and the internal side three.
    m_lists.add(m_ui->runOutList, [this](ListLink) {
        refillRunOuts();
        return Refilled::Changed;
    }, {}, clear);
    for (QComboBox* list : { m_ui->grooveList, m_ui->pitchList, m_ui->undercutList })
        onChoice(list, this, [this] { compute(); }, clear);
}

void ThreadExitWindow::load()
{
    refillCombo(m_ui->grooveList, threadExitGrooves());
    refillCombo(m_ui->pitchList, threadExitPitches());
    refillCombo(m_ui->sideList, threadExitSides());
    refillCombo(m_ui->undercutList, threadExitUndercuts());
    // The lists are filled first so that the chain, started here from the side, finds entries to
    // read.
    m_lists.changed(m_sideLink);
}

bool ThreadExitWindow::external() const
{
    return threadExitSideAt(chosenEntry(m_ui->sideList)) == ThreadExitSide::External;
}

void ThreadExitWindow::showSide()
{
    drawSketch(m_ui->runOutSketch, external() ? u":/fasteners/exit_runout_0.svg"_s : u":/fasteners/exit_runout_2.svg"_s);
    drawSketch(m_ui->grooveSketch, external() ? u":/fasteners/exit_groove_0.svg"_s : u":/fasteners/exit_groove_1.svg"_s);
    // computeThreadExit ignores the groove choice for the external side, so the groove list and
    // its label are hidden there.
    m_ui->grooveList->setVisible(!external());
    m_ui->grooveLabel->setVisible(!external());
}

void ThreadExitWindow::refillRunOuts()
{
    refillCombo(m_ui->runOutList, threadExitRunOuts(chosenEntry(m_ui->sideList)));
}

void ThreadExitWindow::compute()
{
    const bool listsRead
        = shownListsChosen({ m_ui->sideList, m_ui->pitchList, m_ui->runOutList, m_ui->undercutList, m_ui->grooveList });
    // When a shown list lacks a choice, every caption is set empty rather than left as it was.
    const ThreadExitOutcome out = listsRead ? computeThreadExit({ .side = chosenEntry(m_ui->sideList),
                                                  .pitch = entryOrTypedText(m_ui->pitchList),
                                                  .runOut = chosenEntry(m_ui->runOutList),
                                                  .undercut = chosenEntry(m_ui->undercutList),
                                                  .groove = chosenEntry(m_ui->grooveList) })
                                            : ThreadExitOutcome {};
    writingResults(this);
    m_ui->runOutCaption->setText(out.runOut);
    m_ui->undercutCaption->setText(out.undercut);
    m_ui->grooveDiameterCaption->setText(out.grooveDiameter);
    m_ui->grooveWidthMinCaption->setText(out.widthMin);
    m_ui->grooveWidthMaxCaption->setText(out.widthMax);
    m_ui->grooveRadiusCaption->setText(out.radius);
}

void ThreadExitWindow::clearCaptions()
{
    for (QLabel* caption : { m_ui->undercutCaption, m_ui->runOutCaption, m_ui->grooveWidthMinCaption,
             m_ui->grooveWidthMaxCaption, m_ui->grooveRadiusCaption, m_ui->grooveDiameterCaption })
        caption->clear();
}
