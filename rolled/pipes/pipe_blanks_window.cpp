#include "rolled/pipes/pipe_blanks_window.h"
#include "ui_pipe_blanks_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/mode_captions_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "rolled/pipes/pipe_boxes_ui.h"

using namespace Qt::StringLiterals;

PipeBlanksWindow::PipeBlanksWindow()
    : m_ui(std::make_unique<Ui::PipeBlanksWindow>())
{
    setUpForm(*m_ui, this, u":/rolled/blanks_icon.svg"_s);
    keepSystemFace({ m_ui->kindFrame, m_ui->modeFrame });
    // The keys reach the grade list, which hands them to its line edit
    // directly.
    installKeyFilter(m_ui->steelGrade, QString());
    installKeyFilter(m_ui->steelGrade->lineEdit(), QString());
    filterPipeKeys(pipeBoxesOf(*m_ui), kDigitKeys);
    connectControls();
    load();
}

PipeBlanksWindow::~PipeBlanksWindow() = default;

void PipeBlanksWindow::connectControls()
{
    m_lists.add({ m_ui->hotDeformed, m_ui->coldDeformed });
    // A grade shortened with Backspace takes the designation away at once,
    // so it never shows a grade that is not on screen.
    m_gradeLink = m_lists.add(m_ui->steelGrade, [this](ListLink) {
        fillGrades();
        return Refilled::Changed;
    });
    // The diameters and walls stay as they are after a grade.
    m_lists.add(m_ui->diameterList, [this](ListLink changed) {
        if (changed == m_gradeLink)
            return Refilled::Kept;
        fillDiameters();
        return Refilled::Changed;
    });
    connectPipeBoxes(this, m_lists, pipeBoxesOf(*m_ui), [this] { fillWalls(); },
                     [this](bool massFromLength) { chooseMode(massFromLength); }, [this] { compute(); });
}

void PipeBlanksWindow::load()
{
    // Before a mode is chosen the computation reads the length mode; choosing
    // the mass mode next replaces that result.
    fillSilently(m_ui->hotDeformed, [this] { m_ui->hotDeformed->setChecked(true); });
    m_lists.refillAll();
    m_ui->massFromLength->setChecked(true);
    m_ui->topmostPin->start(true);
}

BlankKind PipeBlanksWindow::kind() const
{
    return m_ui->hotDeformed->isChecked() ? BlankKind::HotDeformed : BlankKind::ColdDeformed;
}

void PipeBlanksWindow::chooseMode(bool massFromLength)
{
    // The number in the length box stays; it is read anew as the mode says.
    showModeCaptions(m_ui->lengthOrMassCaption, m_ui->resultCaption, massFromLength);
    compute();
}

void PipeBlanksWindow::fillGrades()
{
    refillCombo(m_ui->steelGrade, blankGradeItems(kind()));
}

void PipeBlanksWindow::fillDiameters()
{
    refillList(m_ui->diameterList, blankDiameterItems(kind()));
}

void PipeBlanksWindow::fillWalls()
{
    refillList(m_ui->wallList, blankWallItems(kind(), currentItemText(m_ui->diameterList)));
}

void PipeBlanksWindow::compute()
{
    writingResults(this);
    // A grade edited to no entry of the list reads as no grade: the mass
    // stands, the designation goes.
    const QString grade = chosenText(m_ui->steelGrade);
    const PipeBlanksOutcome out = computePipeBlanks({
        .mode = m_ui->massFromLength->isChecked() ? PipeMode::MassFromLength : PipeMode::LengthFromMass,
        .diameter = currentItemText(m_ui->diameterList),
        .wall = currentItemText(m_ui->wallList),
        .grade = grade,
        .amount = m_ui->lengthOrMass->text(),
        .count = m_ui->pieceCount->text() });
    m_ui->result->setText(out.result);
    m_ui->designation->setText(out.designation);
}
