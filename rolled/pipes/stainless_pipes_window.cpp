/*
 * Runs the stainless pipes window. A ListChain fills the grade box, the diameter list and the wall
 * list for the checked standard, and recomputes whenever a control changes. The chain refills
 * grades and diameters when the standard changes, and walls when the diameter or grade changes;
 * the fills do not compute, the chain's callback does. compute() reads every control into a
 * StainlessInput and writes the outcome's result and designation.
 */
#include "rolled/pipes/stainless_pipes_window.h"
#include "ui_stainless_pipes_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/mode_captions_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/twips_ui.h"
#include "rolled/pipes/pipe_boxes_ui.h"

using namespace Qt::StringLiterals;

StainlessPipesWindow::StainlessPipesWindow(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::StainlessPipesWindow>())
{
    setUpForm(*m_ui, this, u":/rolled/stainless_icon.svg"_s);
    installKeyFilter(m_ui->steelGrade, QString());
    installKeyFilter(m_ui->steelGrade->lineEdit(), QString());
    filterPipeKeys(pipeBoxesOf(*m_ui), kNumberKeys);
    connectControls();
    load();
}

StainlessPipesWindow::~StainlessPipesWindow() = default;

void StainlessPipesWindow::connectControls()
{
    m_lists.add({ m_ui->seamless9941, m_ui->thinWalled10498, m_ui->welded11068 });
    // m_gradeLink is kept so the diameter callback can tell a grade change from a standard change.
    m_gradeLink = m_lists.add(m_ui->steelGrade, [this](ListLink) {
        fillGrades();
        return Refilled::Changed;
    });
    // A grade keeps the diameter; only the walls follow it.
    m_lists.add(m_ui->diameterList, [this](ListLink changed) {
        if (changed != m_gradeLink)
            fillDiameters();
        return Refilled::Changed;
    });
    connectPipeBoxes(this, m_lists, pipeBoxesOf(*m_ui), [this] { fillWalls(); },
                     [this](bool massFromLength) { chooseMode(massFromLength); }, [this] { compute(); });
}

void StainlessPipesWindow::load()
{
    setTiledBackground(this, u":/common/pale_tile.svg"_s, twSize(480, 480));
    // fillSilently raises no toggle, so chooseMode(true) is called by hand to set the captions.
    fillSilently(m_ui->massFromLength, [this] { m_ui->massFromLength->setChecked(true); });
    chooseMode(true);
    fillSilently(m_ui->seamless9941, [this] { m_ui->seamless9941->setChecked(true); });
    // refillAll runs the chained fills for the 9941 standard just checked.
    m_lists.refillAll();
    fillSilently(m_ui->pieceCount, [this] { m_ui->pieceCount->setText(u"1"_s); });
    startMode(m_ui->lengthOrMassCaption, m_ui->resultCaption, m_ui->lengthOrMass, true);
    m_ui->topmostPin->start(true);
    // The last compute runs with all lists filled and the count set to 1.
    compute();
}

StainlessStandard StainlessPipesWindow::standard() const
{
    // Falls to 11068 when neither of the first two buttons is checked.
    if (m_ui->seamless9941->isChecked())
        return StainlessStandard::Seamless9941;
    if (m_ui->thinWalled10498->isChecked())
        return StainlessStandard::ThinWalled10498;
    return StainlessStandard::Welded11068;
}

void StainlessPipesWindow::chooseMode(bool massFromLength)
{
    startMode(m_ui->lengthOrMassCaption, m_ui->resultCaption, m_ui->lengthOrMass, massFromLength);
    compute();
}

void StainlessPipesWindow::fillGrades()
{
    // Setting the text selects the entry that bears it, as the grade list
    // does; it raises no click.
    const QStringList& grades = stainlessGrades(standard());
    // The default grade is in both grade lists, so indexOf finds it for either standard.
    refillCombo(m_ui->steelGrade, grades, static_cast<int>(grades.indexOf(stainlessDefaultGrade())));
}

void StainlessPipesWindow::fillDiameters()
{
    refillList(m_ui->diameterList, stainlessDiameterItems(standard()));
}

void StainlessPipesWindow::fillWalls()
{
    // A grade text edited into no entry (blanks at its ends aside) selects
    // none at all.
    refillList(m_ui->wallList,
               stainlessWalls(standard(), currentItemText(m_ui->diameterList), chosenText(m_ui->steelGrade)));
}

void StainlessPipesWindow::compute()
{
    writingResults(this);
    StainlessInput input;
    input.standard = standard();
    input.direction
        = m_ui->massFromLength->isChecked() ? StainlessDirection::MassFromLength : StainlessDirection::LengthFromMass;
    input.diameterItem = currentItemText(m_ui->diameterList);
    input.wallItem = currentItemText(m_ui->wallList);
    // The typed text is read here, while fillWalls reads the chosen entry; stainlessDensity then
    // matches it exactly.
    input.grade = entryOrTypedText(m_ui->steelGrade);
    input.amount = m_ui->lengthOrMass->text();
    input.count = m_ui->pieceCount->text();

    // A grade edited to none of the list has no density: no mass and no
    // designation rather than a mass of 0.
    const StainlessOutcome outcome
        = shownListsChosen({ m_ui->steelGrade }) ? computeStainlessPipes(input) : StainlessOutcome {};
    // A default outcome has an empty result and designation, so both boxes clear.
    m_ui->result->setText(outcome.result);
    m_ui->designation->setText(outcome.designation);
}
