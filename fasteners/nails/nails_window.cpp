/*
 * Builds the nails form: it loads the seven drawings, fills the standard list, then hangs the
 * standard, kind, diameter and length lists one on another in m_lists, which is built with compute
 * as its callback. compute reads each list's entry or typed text and the quantity, passes them to
 * computeNails and writes the seven size labels with their visibility, the designation and the
 * mass. The constructor's order matters: connectControls must add the lists to m_lists before load
 * sets the first standard and refills the whole chain.
 */
#include "fasteners/nails/nails_window.h"
#include "ui_nails_window.h"

#include "common/key_sets.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/twips_ui.h"

using namespace Qt::StringLiterals;

namespace {

// The drawing's size, passed through tw for each picture made in fillLists.
constexpr int kSketchWidth = 5655;
constexpr int kSketchHeight = 2535;

// By NailSketch.
const char16_t* const kSketchFiles[kNailSketches] = { u"nail_flat", u"nail_flat_blunt", u"nail_round",
    u"nail_round_large", u"nail_fluted", u"nail_fluted_bridged", u"nail_conical" };

} // namespace

NailsWindow::NailsWindow()
    : m_ui(std::make_unique<Ui::NailsWindow>())
{
    setUpForm(*m_ui, this, u":/fasteners/nail_icon.svg"_s);
    fillLists();
    connectControls();
    load();
}

NailsWindow::~NailsWindow() = default;

std::array<QLabel*, kNailLabels> NailsWindow::sizeLabels() const
{
    return { m_ui->size_0, m_ui->size_1, m_ui->size_2, m_ui->size_3, m_ui->size_4, m_ui->size_5,
        m_ui->size_6 };
}

void NailsWindow::fillLists()
{
    // kSketchFiles is in NailSketch order, so m_sketches indexed by a row's sketch in
    // fillDiameters finds the drawing that row names.
    const QSize sketchSize(tw(kSketchWidth), tw(kSketchHeight));
    for (int i = 0; i < kNailSketches; ++i)
        m_sketches[std::size_t(i)]
            = picture(u":/fasteners/%1.svg"_s.arg(QString::fromUtf16(kSketchFiles[i])), sketchSize);
    for (QComboBox* list : { m_ui->standard, m_ui->nailKind, m_ui->diameter, m_ui->length })
        list->setCompleter(nullptr);
    installKeyFilter(m_ui->quantity, kDigitKeys);
    refillCombo(m_ui->standard, nailStandards(), -1);
}

void NailsWindow::connectControls()
{
    // A standard's text cut to no entry takes the standard's title with the
    // results.
    m_lists.add(m_ui->standard, nullptr, {}, [this] {
        m_ui->standardTitle->clear();
        compute();
    });
    // Returns Changed even for a standard without kinds, so the diameter list is still refilled
    // after the kind list is hidden.
    m_lists.add(m_ui->nailKind, [this](ListLink) {
        fillKinds();
        return Refilled::Changed;
    });
    m_lists.add(m_ui->diameter, [this](ListLink) { return fillDiameters(); });
    m_lists.add(m_ui->length, [this](ListLink) {
        fillLengths();
        return Refilled::Changed;
    });
    // The quantity feeds no list, so its edits call compute directly.
    connect(m_ui->quantity, &QLineEdit::textChanged, this, [this] { compute(); });
}

void NailsWindow::load()
{
    m_ui->topmostPin->start(true);
    // Quantity 1000 and the first standard are set before refillAll, so the chain's first pass
    // already reads them.
    fillSilently(m_ui->quantity, [this] { m_ui->quantity->setText(u"1000"_s); });
    fillSilently(m_ui->standard, [this] { m_ui->standard->setCurrentIndex(0); });
    m_lists.refillAll();
}

// The kind list's position turned into its kind, once; none for a text that
// is no entry.
std::optional<NailKind> NailsWindow::kind() const
{
    // The position is read against the standard's own kinds, so the same position gives different
    // kinds for 4028-63 and 4034-63.
    return nailKindAt(entryOrTypedText(m_ui->standard), chosenEntry(m_ui->nailKind));
}

void NailsWindow::fillKinds()
{
    const QString standard = entryOrTypedText(m_ui->standard);
    const QStringList kinds = nailKinds(standard);
    m_ui->nailKind->setVisible(!kinds.isEmpty());
    m_ui->standardTitle->setText(nailTitle(standard));
    if (!kinds.isEmpty())
        refillCombo(m_ui->nailKind, kinds, 0);
}

Refilled NailsWindow::fillDiameters()
{
    const std::optional<NailDiameters> offered = nailDiameters(entryOrTypedText(m_ui->standard), kind());
    if (!offered)
        return Refilled::Kept;
    m_ui->sketch->setPixmap(m_sketches[std::size_t(offered->sketch)]);
    refillCombo(m_ui->diameter, offered->diameters, 0);
    return Refilled::Changed;
}

void NailsWindow::fillLengths()
{
    const QStringList lengths = nailLengths(entryOrTypedText(m_ui->standard), entryOrTypedText(m_ui->diameter));
    // Empty lengths leave the list's entries as they were.
    if (!lengths.isEmpty())
        refillCombo(m_ui->length, lengths, 0);
}

void NailsWindow::compute()
{
    NailsInput input;
    input.standard = entryOrTypedText(m_ui->standard);
    input.kind = kind();
    input.diameter = entryOrTypedText(m_ui->diameter);
    input.length = entryOrTypedText(m_ui->length);
    input.quantity = m_ui->quantity->text();
    const NailsOutcome out = computeNails(input);
    writingResults(this);
    // Every label's text and visibility is set on each run, so a label hidden for one drawing
    // reappears when the next outcome shows it.
    for (int i = 0; i < kNailLabels; ++i) {
        QLabel* mark = sizeLabels()[std::size_t(i)];
        mark->setText(out.labels[std::size_t(i)]);
        mark->setVisible(out.shown[std::size_t(i)]);
    }
    m_ui->designation->setText(out.designation);
    m_ui->massResult->setText(out.mass);
}
