/*
 * Runs the copper pipe window. The method, grade, diameter and wall lists are linked, so each
 * choice refills the lists below it. Four code lists drive explanation labels, and every change
 * ends in compute, which reads all controls into a CopperInput and shows the outcome. The
 * constructor fills the code lists before connecting any handler, so that filling triggers
 * nothing. load then sets every starting choice with signals held and runs the handlers by hand in
 * dependency order.
 */
#include "rolled/pipes/copper_pipes_window.h"
#include "ui_copper_pipes_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/lead_lines_ui.h"
#include "common/number_text.h"
#include "common/ui/mode_captions_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "rolled/pipes/pipe_boxes_ui.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Leads from each box of the scheme down to the field it explains: from the
// middle of the box's lower edge straight down to the field, or down to the
// field's first line and across to its edge.
constexpr LeadSegment kLeads[] = {
    {2940, 1140, 2940, 1320}, {2940, 1320, 2760, 1320}, // Метка11 to Метка14
    {3225, 1140, 3225, 1560}, {3225, 1560, 2760, 1560}, // Метка10 to Метка15
    {3510, 1140, 3510, 1800}, {3510, 1800, 2760, 1800}, // Метка9 to Метка16
    {3750, 1140, 3750, 2220}, {3750, 2220, 2760, 2220}, // Метка18 to Метка20
    {4200, 1140, 4200, 1185},                           // Метка8 to Метка17
    {4725, 1140, 4725, 2820}, {4725, 2820, 2760, 2820}, // Метка7 to Метка19
    {5175, 1140, 5175, 1425},                           // Метка13 to Метка1
    {5670, 1140, 5670, 1185},                           // Метка6 to Форма47
};

// The explanation of a code; a code the list lacks leaves the label its
// caption alone.
void setLabel(QLabel* label, const std::optional<QString>& text)
{
    // With "Состояние: твердое" shown and a state code that matches nothing, the label keeps
    // "Состояние: ". This works only while the label's current text still begins with its caption.
    label->setText(text ? *text : copperCodeCaption(label->text()));
}

void chooseFirst(QComboBox* box)
{
    // Selects the first code with signals held, or none on an empty list, so the caller must show
    // the meaning and compute itself.
    fillSilently(box, [box] { box->setCurrentIndex(box->count() > 0 ? 0 : -1); });
}

} // namespace

CopperPipesWindow::CopperPipesWindow(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::CopperPipesWindow>())
{
    setUpForm(*m_ui, this, u":/rolled/copper_icon.svg"_s);
    m_ui->m_leadLines->setSegments(kLeads);
    fillLists();
    filterPipeKeys(pipeBoxesOf(*m_ui), kDigitKeys);
    connectControls();
    load();
}

CopperPipesWindow::~CopperPipesWindow() = default;

void CopperPipesWindow::fillLists()
{
    // The code lists take no typing, only Backspace.
    const std::pair<QComboBox*, QStringList> codeLists[] = {
        { m_ui->grade, {} },
        { m_ui->precisionCode, copperPrecisionCodes() },
        { m_ui->stateCode, copperStateCodes() },
        { m_ui->lengthCode, copperLengthCodes() },
        { m_ui->specialCode, copperSpecialCodes(u"НД"_s) },
    };
    for (const auto& [box, codes] : codeLists) {
        // Items go in before connectControls, so filling runs no handler. The grade list stays
        // empty until load refills it by method.
        box->addItems(codes);
        installKeyFilter(box, QString());
        installKeyFilter(box->lineEdit(), QString());
    }
    // These codes are in their tables, so each lookup has a value; they are also the first
    // entries, the ones load picks.
    m_ui->precisionMeaning->setText(*copperPrecisionText(u"Н"_s));
    m_ui->stateMeaning->setText(*copperStateText(u"М"_s));
    m_ui->lengthMeaning->setText(*copperLengthText(u"НД"_s));
}

void CopperPipesWindow::connectControls()
{
    m_lists.add({ m_ui->drawn, m_ui->pressed });
    // Refills from the current method and always reports Changed, so the diameter list below is
    // refreshed as well.
    m_gradeLink = m_lists.add(m_ui->grade, [this](ListLink) {
        fillGrades();
        return Refilled::Changed;
    });
    // keepChosen is true only when the link reported as changed is the grade's.
    m_lists.add(m_ui->diameterList, [this](ListLink changed) { return fillDiameters(changed == m_gradeLink); });

    // A code cut to none takes its meaning with it.
    const auto clearing = [this](QLabel* label) {
        return [this, label] {
            setLabel(label, std::nullopt);
            compute();
        };
    };
    onChoice(m_ui->precisionCode, this, [this] {
        showPrecision();
        compute();
    }, clearing(m_ui->precisionMeaning));
    onChoice(m_ui->stateCode, this, [this] {
        showState();
        compute();
    }, clearing(m_ui->stateMeaning));
    m_lengthCodeLink
        = m_codeLists.add(m_ui->lengthCode, nullptr, [this] { showLengthCode(); }, clearing(m_ui->lengthMeaning));
    // Refilled from the length code's current text, so it offers only the special codes that code
    // allows; after БТ that is none or У.
    m_specialCodeLink = m_codeLists.add(m_ui->specialCode, [this](ListLink) {
        refillCombo(m_ui->specialCode, copperSpecialCodes(entryOrTypedText(m_ui->lengthCode)));
        showSpecial();
        return Refilled::Changed;
    }, [this] { showSpecial(); }, clearing(m_ui->specialMeaning));

    connectPipeBoxes(this, m_lists, pipeBoxesOf(*m_ui), [this] { fillWalls(); },
                     [this](bool massFromLength) { chooseMode(massFromLength); }, [this] { compute(); });
}

void CopperPipesWindow::load()
{
    // Checked with signals held; refillAll then fills the linked lists from this method.
    fillSilently(m_ui->drawn, [this] { m_ui->drawn->setChecked(true); });
    m_lists.refillAll();
    fillSilently(m_ui->massFromLength, [this] { m_ui->massFromLength->setChecked(true); });
    // Called directly because the silent check above ran no handler; it sets the mode captions and
    // computes.
    chooseMode(true);
    chooseFirst(m_ui->precisionCode);
    showPrecision();
    compute();
    chooseFirst(m_ui->stateCode);
    showState();
    compute();
    // Length code first: the special list's refill reads it, so swapping these two steps would
    // fill the special list for the previous length code.
    chooseFirst(m_ui->lengthCode);
    m_codeLists.changed(m_lengthCodeLink);
    chooseFirst(m_ui->specialCode);
    m_codeLists.changed(m_specialCodeLink);
    m_ui->topmostPin->start(true);
}

CopperMethod CopperPipesWindow::method() const
{
    return m_ui->drawn->isChecked() ? CopperMethod::Drawn : CopperMethod::Pressed;
}

void CopperPipesWindow::fillGrades()
{
    refillCombo(m_ui->grade, copperGrades(method()));
}

Refilled CopperPipesWindow::fillDiameters(bool keepChosen)
{
    // Not keeping a choice: the list is rebuilt for the method and grade.
    if (!keepChosen) {
        refillList(m_ui->diameterList, copperDiameters(method(), entryOrTypedText(m_ui->grade)));
        return Refilled::Changed;
    }
    // No diameter chosen: nothing to compute from.
    const auto before = parseTableNumber(currentItemText(m_ui->diameterList));
    if (!before)
        return Refilled::NothingChosen;
    const long diameter = std::lround(*before);
    // The drawn pipes' diameters depend on the grade; the brass list keeps
    // only diameters up to 30.
    bool changed = false;
    // Only drawn lists vary with the grade; a pressed list is left as it is.
    if (method() == CopperMethod::Drawn) {
        refillList(m_ui->diameterList, copperDiameters(method(), entryOrTypedText(m_ui->grade)));
        changed = true;
    }
    // Drawn diameter 20, grade changed to Л96: the list is rebuilt as 3 to 30 and 20 is reselected
    // silently. With 45 the search is skipped, yet the result is Changed because the list was
    // rebuilt.
    if (entryOrTypedText(m_ui->grade) != copperBrassGrade() || diameter <= 30) {
        const auto found = m_ui->diameterList->findItems(QString::number(diameter), Qt::MatchExactly);
        // Skipping a reselection of the current item lets an untouched pressed list report Kept.
        if (!found.isEmpty() && found.first() != m_ui->diameterList->currentItem()) {
            fillSilently(m_ui->diameterList, [&] { m_ui->diameterList->setCurrentItem(found.first()); });
            changed = true;
        }
    }
    return changed ? Refilled::Changed : Refilled::Kept;
}

void CopperPipesWindow::fillWalls()
{
    const auto diameter = parseTableNumber(currentItemText(m_ui->diameterList));
    // With no diameter chosen, the wall list is emptied.
    const QStringList walls =
        diameter ? copperWalls(method(), static_cast<int>(std::lround(*diameter))) : QStringList();
    refillList(m_ui->wallList, walls);
}

void CopperPipesWindow::showPrecision()
{
    setLabel(m_ui->precisionMeaning, copperPrecisionText(entryOrTypedText(m_ui->precisionCode)));
}

void CopperPipesWindow::showState()
{
    setLabel(m_ui->stateMeaning, copperStateText(entryOrTypedText(m_ui->stateCode)));
}

void CopperPipesWindow::showLengthCode()
{
    setLabel(m_ui->lengthMeaning, copperLengthText(entryOrTypedText(m_ui->lengthCode)));
}

void CopperPipesWindow::showSpecial()
{
    setLabel(m_ui->specialMeaning, copperSpecialText(entryOrTypedText(m_ui->specialCode)));
}

void CopperPipesWindow::chooseMode(bool massFromLength)
{
    startMode(m_ui->lengthOrMassCaption, m_ui->resultCaption, m_ui->lengthOrMass, massFromLength);
    compute();
}

void CopperPipesWindow::compute()
{
    writingResults(this);
    CopperInput in;
    in.method = method();
    in.mode = m_ui->massFromLength->isChecked() ? CopperMode::MassFromLength : CopperMode::LengthFromMass;
    in.grade = entryOrTypedText(m_ui->grade);
    in.diameter = currentItemText(m_ui->diameterList);
    in.wall = currentItemText(m_ui->wallList);
    in.precision = entryOrTypedText(m_ui->precisionCode);
    in.state = entryOrTypedText(m_ui->stateCode);
    in.lengthCode = entryOrTypedText(m_ui->lengthCode);
    in.special = entryOrTypedText(m_ui->specialCode);
    in.amount = m_ui->lengthOrMass->text();
    in.count = m_ui->pieceCount->text();

    // A grade or code edited to none of its list makes no pipe: no mass and
    // no designation.
    const CopperOutcome outcome
        = shownListsChosen({ m_ui->grade, m_ui->precisionCode, m_ui->stateCode, m_ui->lengthCode, m_ui->specialCode })
        ? computeCopperPipes(in)
        : CopperOutcome {};
    // A default outcome has empty texts, so these calls clear both boxes on any failure.
    m_ui->result->setText(outcome.result);
    m_ui->designation->setText(outcome.designation);
}
