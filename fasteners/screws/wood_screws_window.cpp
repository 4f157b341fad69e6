/*
 * Runs the wood screw window. fillLists renders every drawing and thumbnail and sets the key
 * filters. connectControls hangs the standard options, diameter, length and execution lists on
 * m_lists, so each refill feeds the next, and connects the other inputs to compute. load sets the
 * material and quantity and then checks the first standard. That check starts the chain, which
 * ends in compute. compute gathers the control texts into a WoodScrewsInput, runs
 * computeWoodScrews and writes each outcome field to its control.
 */
#include "fasteners/screws/wood_screws_window.h"
#include "ui_wood_screws_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/options_ui.h"
#include "common/number_text.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/twips_ui.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kSketchWidth = 4005;
constexpr int kSketchHeight = 2400;

// Ordered like the standard options. The sketch index divided by 4, or a thumbnail's place,
// selects the entry.
const char16_t* const kResourceNames[] = { u"1144", u"1145", u"1146", u"11473" };

// computeWoodScrews numbers the sketches standard * 4 + execution - 1. For example, sketch 9 gives
// standard 2 ("1146") and execution 9 % 4 + 1 = 2, so the resource is
// ":/fasteners/wood_screw_1146_2.svg".
QString sketchResource(int sketch)
{
    const int standard = sketch / 4;
    return u":/fasteners/wood_screw_%1_%2.svg"_s
        .arg(QString::fromUtf16(kResourceNames[standard]))
        .arg(sketch % 4 + 1);
}

} // namespace

// setUpForm must come first so the widgets exist. load comes last because checking the option
// starts the refill chain and compute, which need the filled lists and the connections.
WoodScrewsWindow::WoodScrewsWindow()
    : m_ui(std::make_unique<Ui::WoodScrewsWindow>())
{
    setUpForm(*m_ui, this, u":/fasteners/wood_screw_icon.svg"_s);
    fillLists();
    connectControls();
    load();
}

WoodScrewsWindow::~WoodScrewsWindow() = default;

std::array<QRadioButton*, 4> WoodScrewsWindow::standardOptions() const
{
    return { m_ui->gost1144Option, m_ui->gost1145Option, m_ui->gost1146Option, m_ui->gost11473Option };
}

// The place of the checked option is cast to the enum, so the option order must match the enum
// order. When no option is checked, the first standard is returned.
WoodScrewStandard WoodScrewsWindow::standard() const
{
    const std::array<QRadioButton*, 4> all = standardOptions();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]->isChecked())
            return static_cast<WoodScrewStandard>(i);
    }
    return WoodScrewStandard::Gost1144;
}

void WoodScrewsWindow::fillLists()
{
    // Every sketch is rendered once here, so compute only swaps ready pixmaps.
    const QSize sketchSize(tw(kSketchWidth), tw(kSketchHeight));
    for (int i = 0; i < kWoodScrewSketches; ++i)
        m_sketches[std::size_t(i)] = picture(sketchResource(i), sketchSize);
    const std::array<QLabel*, 4> heads
        = { m_ui->gost1144Picture, m_ui->gost1145Picture, m_ui->gost1146Picture, m_ui->gost11473Picture };
    for (std::size_t i = 0; i < heads.size(); ++i)
        heads[i]->setPixmap(
            picture(u":/fasteners/wood_screw_%1_small.svg"_s.arg(QString::fromUtf16(kResourceNames[i])),
                heads[i]->size()));
    for (QComboBox* list : { m_ui->executionList, m_ui->diameterList, m_ui->lengthList, m_ui->materialList }) {
        list->setCompleter(nullptr);
        installKeyFilter(list, QString());
        installKeyFilter(list->lineEdit(), QString());
    }
    installKeyFilter(m_ui->designationResult, QString());
    // The mass is a result: no typed character, only its number to register X.
    installKeyFilter(m_ui->massResult, QString());
    // The quantity field takes digit keys only. An empty field can still reach computeWoodScrews,
    // which reports NoQuantity for it.
    installKeyFilter(m_ui->quantity, kDigitKeys);
    refillCombo(m_ui->materialList, woodScrewMaterials(), -1);
}

void WoodScrewsWindow::connectControls()
{
    const std::array<QRadioButton*, 4> all = standardOptions();
    const std::array<ClickableLabel*, 4> pictures
        = { m_ui->gost1144Picture, m_ui->gost1145Picture, m_ui->gost1146Picture, m_ui->gost11473Picture };
    const std::array<ClickableLabel*, 4> captions
        = { m_ui->gost1144Caption, m_ui->gost1145Caption, m_ui->gost1146Caption, m_ui->gost11473Caption };
    // The order of the add calls is the order of the chain: standard, diameter, length, execution.
    // Each link's refill runs after the one before it.
    m_lists.add({ all.begin(), all.end() });
    m_lists.add(m_ui->diameterList, [this](ListLink) {
        refillDiameters();
        return Refilled::Changed;
    });
    // refillLengths can return Kept, for a diameter text outside the table.
    m_lists.add(m_ui->lengthList, [this](ListLink) { return refillLengths(); });
    m_lists.add(m_ui->executionList, [this](ListLink) {
        refillExecutions();
        return Refilled::Changed;
    });
    // Choosing the standard by its picture or caption chooses its option,
    // where it is not the chosen one already.
    for (std::size_t i = 0; i < all.size(); ++i) {
        QRadioButton* option = all[i];
        // setChecked only switches the option. The option's own toggle then drives the chain.
        // Clicking the standard that is already chosen changes nothing and so computes nothing.
        const auto select = [option] { option->setChecked(true); };
        connect(pictures[i], &ClickableLabel::clicked, this, select);
        connect(captions[i], &ClickableLabel::clicked, this, select);
    }
    const auto recompute = [this] { compute(); };
    // Both callbacks recompute, so any material change, chosen or typed, updates the mass.
    onChoice(m_ui->materialList, this, recompute, recompute);
    connect(m_ui->quantity, &QLineEdit::textChanged, this, recompute);
    // The pin's click computes anew once it has switched.
    connect(m_ui->pinState, &QCheckBox::toggled, this, recompute);
    sendToXOnDoubleClick(m_ui->massResult, this);
}

void WoodScrewsWindow::load()
{
    m_ui->topmostPin->start(true);
    // Material and quantity are set before the option is checked, so the first compute triggered
    // by that check reads them.
    fillSilently(m_ui->materialList, [this] { m_ui->materialList->setCurrentIndex(0); });
    fillSilently(m_ui->quantity, [this] { m_ui->quantity->setText(u"1000"_s); });
    m_ui->gost1144Option->setChecked(true); // refills the lists and computes
}

void WoodScrewsWindow::refillDiameters()
{
    refillCombo(m_ui->diameterList, woodScrewDiameters(standard()), 0);
}

Refilled WoodScrewsWindow::refillLengths()
{
    // The typed text is used as well as list entries. Text that names no diameter of the standard
    // gives no row, and the length and execution lists stay as they were.
    const std::optional<WoodScrewMassRow> row = woodScrewMassRow(standard(), entryOrTypedText(m_ui->diameterList));
    if (!row)
        return Refilled::Kept;
    refillCombo(m_ui->lengthList, woodScrewLengths(standard(), *row), 0);
    return Refilled::Changed;
}

void WoodScrewsWindow::refillExecutions()
{
    // For the hexagon head the list and its label are hidden. woodScrewExecutions also returns
    // nothing for it.
    const bool executions = standard() != WoodScrewStandard::Gost11473;
    m_ui->executionList->setVisible(executions);
    m_ui->executionLabel->setVisible(executions);
    // A length text that does not parse empties the execution list.
    const std::optional<double> length = parseTableNumber(entryOrTypedText(m_ui->lengthList));
    refillCombo(m_ui->executionList, length ? woodScrewExecutions(standard(), *length) : QStringList(), 0);
}

void WoodScrewsWindow::compute()
{
    WoodScrewsInput input;
    input.standard = standard();
    input.diameter = entryOrTypedText(m_ui->diameterList);
    input.length = entryOrTypedText(m_ui->lengthList);
    input.execution = entryOrTypedText(m_ui->executionList);
    input.material = entryOrTypedText(m_ui->materialList);
    input.quantity = m_ui->quantity->text();
    const WoodScrewsOutcome out = computeWoodScrews(input);
    writingResults(this);
    // When no sketch was chosen, the drawing shown before stays.
    if (out.sketch)
        m_ui->sketch->setPixmap(m_sketches[std::size_t(*out.sketch)]);
    // Every text is written on each compute, so a result the computation stopped before replaces
    // the previous text with the outcome's unset value.
    m_ui->headHeightValue->setText(out.headHeight);
    m_ui->diameterValue->setText(out.diameter);
    m_ui->headValue->setText(out.head);
    m_ui->domeValue->setText(out.dome);
    m_ui->domeValue->setVisible(out.domeShown);
    m_ui->lengthValue->setText(out.length);
    m_ui->designationResult->setText(out.designation);
    m_ui->massResult->setText(out.mass);
}
