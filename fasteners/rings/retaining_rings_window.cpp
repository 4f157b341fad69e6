/*
 * Sets up the retaining rings window and turns its controls into results. The list chain makes the
 * kind refill the diameters and the diameter refill the variants and the drawings; every change
 * ends in compute. compute reads the controls into RingsInput, runs computeRings, then places,
 * captions and shows or hides each value label and writes the designation and the mass. The
 * drawings are built on first use and kept in m_pictures by their index in kDrawings. The
 * constructor fills the lists before connecting them and loads the starting values last.
 */
#include "fasteners/rings/retaining_rings_window.h"
#include "ui_retaining_rings_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/twips_ui.h"
#include "fasteners/rings/retaining_rings.h"

using namespace Qt::StringLiterals;

namespace {

// The drawings: the four plan views, the two sections and the two grooves.
struct Drawing {
    const char* resource;
    // In twips.
    int width;
    int height;
};
// The first four entries follow the order of RingPlan, as showDrawings uses the plan's enum value
// as the index; the two sections and the two grooves follow them. m_pictures holds one pixmap for
// each of the eight entries.
const Drawing kDrawings[] = {
    { ":/fasteners/ring_shaft_plan.svg", 2775, 2850 },
    { ":/fasteners/ring_lugs_plan.svg", 2775, 2850 },
    { ":/fasteners/ring_hole_plan.svg", 2775, 2850 },
    { ":/fasteners/ring_hole_steps.svg", 2775, 2850 },
    { ":/fasteners/ring_section_1.svg", 960, 2850 },
    { ":/fasteners/ring_section_2.svg", 960, 2850 },
    { ":/fasteners/ring_groove_shaft.svg", 1500, 2850 },
    { ":/fasteners/ring_groove_hole.svg", 1500, 2850 },
};
// Execution "1" takes drawing 4, execution "2" drawing 5; for grooves, shafts take 6 and holes 7.
constexpr int kFirstSection = 4;
constexpr int kFirstGroove = 6;

} // namespace

RetainingRingsWindow::RetainingRingsWindow()
    : m_ui(std::make_unique<Ui::RetainingRingsWindow>())
{
    setUpForm(*m_ui, this, u":/fasteners/ring_icon.svg"_s);
    fillLists();
    connectControls();
    load();
}

RetainingRingsWindow::~RetainingRingsWindow() = default;

std::array<QLabel*, kRingLabels> RetainingRingsWindow::valueLabels() const
{
    return { m_ui->value_0, m_ui->value_1, m_ui->value_2, m_ui->value_3, m_ui->value_4, m_ui->value_5, m_ui->value_6,
        m_ui->value_7, m_ui->value_8, m_ui->value_9, m_ui->value_10, m_ui->value_11, m_ui->value_12 };
}

void RetainingRingsWindow::fillLists()
{
    const QList<QComboBox*> lists = { m_ui->ringKind, m_ui->execution, m_ui->variant, m_ui->accuracyClass, m_ui->steel };
    // The lists look entries up by their exact text: no completion.
    for (QComboBox* list : lists)
        guardChoiceList(list);
    // With -1 the lists start with no entry chosen; load then chooses the execution, the class and
    // the steel.
    refillCombo(m_ui->ringKind, ringKinds(), -1);
    refillCombo(m_ui->execution, ringExecutions(), -1);
    refillCombo(m_ui->accuracyClass, ringClasses(), -1);
    refillCombo(m_ui->steel, ringSteels(), -1);
    installKeyFilter(m_ui->count, kDigitKeys);
    installKeyFilter(m_ui->massResult, QString());
    installKeyFilter(m_ui->designation, QString());
}

void RetainingRingsWindow::connectControls()
{
    const auto recompute = [this] { compute(); };
    m_lists.add(m_ui->ringKind);
    // The diameter list always reports itself changed after a refill, so the variants that hang on
    // it are refilled too.
    m_lists.add(m_ui->diameters, [this](ListLink) {
        refillDiameters();
        return Refilled::Changed;
    });
    m_lists.add(m_ui->variant, [this](ListLink) {
        refillVariants();
        return Refilled::Changed;
    }, [this] { showDrawings(); });
    // The execution chooses the section drawing, so the drawings change before the results are
    // recomputed. The class and the steel enter only the designation and just recompute.
    onChoice(m_ui->execution, this, [this] {
        showDrawings();
        compute();
    }, recompute);
    for (QComboBox* list : { m_ui->accuracyClass, m_ui->steel })
        onChoice(list, this, recompute, recompute);
    connect(m_ui->count, &QLineEdit::textChanged, this, recompute);
    sendToXOnDoubleClick(m_ui->massResult, this);
}

void RetainingRingsWindow::load()
{
    fillSilently(m_ui->execution, [this] { m_ui->execution->setCurrentIndex(0); });
    fillSilently(m_ui->accuracyClass, [this] { m_ui->accuracyClass->setCurrentIndex(0); });
    selectSilently(m_ui->steel, ringPlainSteel());
    fillSilently(m_ui->count, [this] { m_ui->count->setText(u"1000"_s); });
    fillSilently(m_ui->ringKind, [this] { m_ui->ringKind->setCurrentIndex(0); });
    // The chain is refilled last, once every other control holds its starting value, so the first
    // computation sees all of them.
    m_lists.refillAll();
}

std::optional<RingKind> RetainingRingsWindow::kind() const { return ringKindNamed(chosenText(m_ui->ringKind)); }

std::optional<RingExecution> RetainingRingsWindow::execution() const
{
    return ringExecutionNamed(chosenText(m_ui->execution));
}

std::optional<RingVariant> RetainingRingsWindow::variant() const { return ringVariantNamed(chosenText(m_ui->variant)); }

void RetainingRingsWindow::refillDiameters()
{
    const std::optional<RingKind> chosen = kind();
    if (chosen)
        refillList(m_ui->diameters, ringDiameters(*chosen));
}

void RetainingRingsWindow::refillVariants()
{
    const std::optional<RingKind> chosen = kind();
    if (!chosen)
        return;
    // With no row chosen, currentRow gives -1, which ringSize treats as outside the table. Such a
    // size has no lugs, so shafts offer only "1" and holes offer "1" and "2".
    const int diameter = m_ui->diameters->currentRow();
    refillCombo(m_ui->variant, ringVariants(*chosen, diameter), 0);
    const bool shown = ringVariantsShown(*chosen, diameter);
    m_ui->variant->setVisible(shown);
    m_ui->variantCaption->setVisible(shown);
    showDrawings();
}

void RetainingRingsWindow::showDrawing(QLabel* image, int drawing)
{
    // The picture is made at its twip size only the first time; later calls reuse the stored
    // pixmap.
    QPixmap& pixmap = m_pictures[std::size_t(drawing)];
    if (pixmap.isNull())
        pixmap = picture(QString::fromLatin1(kDrawings[drawing].resource), twSize(kDrawings[drawing].width, kDrawings[drawing].height));
    image->setPixmap(pixmap);
}

void RetainingRingsWindow::showDrawings()
{
    const std::optional<RingKind> chosen = kind();
    if (!chosen)
        return;
    const RingDrawings drawings = ringDrawings(*chosen, m_ui->diameters->currentRow(), execution(), variant());
    showDrawing(m_ui->section, kFirstSection + (drawings.section == RingSection::ExecutionOne ? 0 : 1));
    showDrawing(m_ui->groove, kFirstGroove + (drawings.groove == RingGroove::Shaft ? 0 : 1));
    // With no variant chosen, ringDrawings gives no plan and the plan view keeps its previous
    // picture.
    if (drawings.plan)
        showDrawing(m_ui->planView, int(*drawings.plan));
}

void RetainingRingsWindow::compute()
{
    RingsInput input;
    input.kind = kind();
    input.diameter = m_ui->diameters->currentRow();
    input.diameterText = currentItemText(m_ui->diameters);
    input.execution = execution();
    input.variant = variant();
    input.accuracy = entryOrTypedText(m_ui->accuracyClass);
    input.steel = entryOrTypedText(m_ui->steel);
    input.count = m_ui->count->text();
    // Without a kind or a size, the outcome keeps its defaults: empty captions, no places and
    // every label hidden.
    const RingsOutcome out = computeRings(input);
    writingResults(this);

    const std::array<QLabel*, kRingLabels> labels = valueLabels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // A label without a place keeps its current position; its caption and visibility are still
        // written.
        if (const std::optional<QPoint>& place = out.places[i])
            labels[i]->move(tw(place->x()), tw(place->y()));
        labels[i]->setText(out.labels[i]);
        labels[i]->setVisible(out.shown[i]);
    }
    m_ui->designation->setText(out.designation);
    m_ui->massResult->setText(out.mass);
}
