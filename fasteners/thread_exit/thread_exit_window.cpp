#include "fasteners/thread_exit/thread_exit_window.h"
#include "ui_thread_exit_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "fasteners/thread_exit/thread_exit.h"

using namespace Qt::StringLiterals;

ThreadExitWindow::ThreadExitWindow()
    : m_ui(std::make_unique<Ui::ThreadExitWindow>())
{
    setUpForm(*m_ui, this, u":/fasteners/thread_exit_icon.svg"_s);
    for (QComboBox* list : { m_ui->grooveList, m_ui->pitchList, m_ui->sideList, m_ui->runOutList, m_ui->undercutList })
        guardChoiceList(list);
    connectControls();
    load();
}

ThreadExitWindow::~ThreadExitWindow() = default;

void ThreadExitWindow::connectControls()
{
    connect(m_ui->sideList, &QComboBox::activated, this, &ThreadExitWindow::chooseSide);
    onListTextEdited(
        m_ui->sideList, this, [this] { chooseSide(); }, [this] { clearCaptions(); });
    for (QComboBox* list : { m_ui->grooveList, m_ui->pitchList, m_ui->runOutList, m_ui->undercutList }) {
        connect(list, &QComboBox::activated, this, &ThreadExitWindow::compute);
        onListTextEdited(
            list, this, [this] { compute(); }, [this] { clearCaptions(); });
    }
}

void ThreadExitWindow::load()
{
    refillCombo(m_ui->grooveList, threadExitGrooves());
    refillCombo(m_ui->pitchList, threadExitPitches());
    refillCombo(m_ui->sideList, threadExitSides());
    refillCombo(m_ui->undercutList, threadExitUndercuts());
    chooseSide();
    centerOnScreen(this);
}

void ThreadExitWindow::chooseSide()
{
    const bool external = chosenEntry(m_ui->sideList) == 0;
    drawSketch(m_ui->runOutSketch, external ? u":/fasteners/exit_runout_0.svg"_s : u":/fasteners/exit_runout_2.svg"_s);
    drawSketch(m_ui->grooveSketch, external ? u":/fasteners/exit_groove_0.svg"_s : u":/fasteners/exit_groove_1.svg"_s);
    refillCombo(m_ui->runOutList, threadExitRunOuts(external ? 0 : 1));
    m_ui->grooveList->setVisible(!external);
    m_ui->grooveLabel->setVisible(!external);
    compute();
}

void ThreadExitWindow::compute()
{
    const ThreadExitOutcome out = computeThreadExit({ chosenEntry(m_ui->sideList), m_ui->pitchList->currentText(),
        chosenEntry(m_ui->runOutList), chosenEntry(m_ui->undercutList), chosenEntry(m_ui->grooveList) });
    countComputation(this);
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
