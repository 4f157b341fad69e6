/*
 * Builds the solid rivet window. The constructor first wires the five head options, the group box
 * and the result boxes, then the list chain, the full-size drawings and the group codes. load then
 * selects the first head. Through m_lists, the head type shows its drawing and refills the
 * diameters, and the diameter refills the lengths. The group box runs showGroup and compute
 * outside that chain. compute packs the current texts into SolidRivetsInput and passes them to
 * computeSolidRivets. It writes back only the dimension labels the outcome marks as written, plus
 * the designation and the mass.
 */
#include "fasteners/rivets/solid_rivets_window.h"
#include "ui_solid_rivets_window.h"

#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/twips_ui.h"

using namespace Qt::StringLiterals;

namespace {

// The head types' drawings, in the order of kSolidRivetHeadTypes.
const QString kSolidRivetDrawings[] = {
    u":/fasteners/solid_rivet10299.svg"_s,
    u":/fasteners/solid_rivet10300.svg"_s,
    u":/fasteners/solid_rivet10301.svg"_s,
    u":/fasteners/solid_rivet10302.svg"_s,
    u":/fasteners/solid_rivet10303.svg"_s,
};

} // namespace

SolidRivetsWindow::SolidRivetsWindow()
    : m_ui(std::make_unique<Ui::SolidRivetsWindow>())
{
    // Every later call here reads controls of m_ui, so the form is set up first.
    setUpForm(*m_ui, this, u":/fasteners/rivet_icon.svg"_s);
    // The entries' order is the head place that head() maps through kSolidRivetHeadTypes, so it
    // must match that table and kSolidRivetDrawings entry for entry.
    connectRivetWindow({
        {
            { m_ui->headOption_0, m_ui->headPicture_0, m_ui->headNumber_0, u":/fasteners/solid_rivet10299_small.svg"_s },
            { m_ui->headOption_1, m_ui->headPicture_1, m_ui->headNumber_1, u":/fasteners/solid_rivet10300_small.svg"_s },
            { m_ui->headOption_2, m_ui->headPicture_2, m_ui->headNumber_2, u":/fasteners/solid_rivet10301_small.svg"_s },
            { m_ui->headOption_3, m_ui->headPicture_3, m_ui->headNumber_3, u":/fasteners/solid_rivet10302_small.svg"_s },
            { m_ui->headOption_4, m_ui->headPicture_4, m_ui->headNumber_4, u":/fasteners/solid_rivet10303_small.svg"_s },
        },
        m_ui->materialGroup, m_ui->count, m_ui->massResult, m_ui->designation, m_ui->topmostPin,
    });
    connectLists();
    // showHeadDrawing picks from these pictures by the head type's enum value, so the array's
    // order is the enum's.
    loadDrawings(m_ui->drawing, kSolidRivetDrawings);
    // The box holds every code of solidRivetGroups before load picks its first entry.
    fillSilently(m_ui->materialGroup, [this] { m_ui->materialGroup->addItems(rivetGroupCodes(solidRivetGroups())); });
    load();
}

SolidRivetsWindow::~SolidRivetsWindow() = default;

void SolidRivetsWindow::connectLists()
{
    // The head options refill nothing themselves; when one is chosen they show the drawing, and
    // the lists added after them follow in this order.
    m_lists.add(headOptions(), nullptr, [this] { showHeadDrawing(); });
    m_lists.add(m_ui->diameters, [this](ListLink) {
        refillList(m_ui->diameters, solidRivetDiameters(head()));
        return Refilled::Changed;
    });
    m_lists.add(m_ui->lengths, [this](ListLink) {
        // The lengths depend on the head and on the current diameter, so the diameters must
        // already be refilled; adding the lists in this order gives that.
        refillList(m_ui->lengths, solidRivetLengths(head(), currentItemText(m_ui->diameters)));
        return Refilled::Changed;
    });
    // A group code picked or typed, or a text edited to no code.
    const auto group = [this] {
        showGroup();
        compute();
    };
    // A pick and an edit are handled alike: the grade and kind are shown, then everything is
    // recomputed.
    onChoice(m_ui->materialGroup, this, group, group);
}

void SolidRivetsWindow::load()
{
    startRivetWindow();
    // Index 0 makes the first group code current, so showGroup below has a code to show.
    fillSilently(m_ui->materialGroup, [this] { m_ui->materialGroup->setCurrentIndex(0); });
    showGroup();
    // Choosing the first head type fills the lists and computes.
    m_ui->headOption_0->setChecked(true);
}

std::array<QLabel*, kSolidRivetLabels> SolidRivetsWindow::drawingLabels() const
{
    // Position i here is position i of solidRivetLabelsShown and of the outcome's labels and
    // written flags, six in all (kSolidRivetLabels).
    return { m_ui->dimension_0, m_ui->dimension_1, m_ui->dimension_2, m_ui->dimension_3, m_ui->dimension_4, m_ui->dimension_5 };
}

// The dereference relies on headPlace() giving a place inside kSolidRivetHeadTypes.
SolidRivetHeadType SolidRivetsWindow::head() const { return *rivetHeadTypeAt(kSolidRivetHeadTypes, headPlace()); }

void SolidRivetsWindow::showHeadDrawing()
{
    // The picture is taken by the head type's enum value, as loaded in the constructor.
    m_ui->drawing->setPixmap(m_drawings.at(std::size_t(head())));
    const auto labels = drawingLabels();
    const auto shown = solidRivetLabelsShown(head());
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setVisible(shown[i]);
    // Only the horizontal place of dimension_5 depends on the head; its vertical place stays as on
    // the form.
    m_ui->dimension_5->move(tw(solidRivetLengthLabelLeft(head())), m_ui->dimension_5->y());
    const QPoint lowerHeight = solidRivetLowerHeightLabelPlace(head());
    // dimension_3 is moved in both directions to the place the head type gives.
    m_ui->dimension_3->move(tw(lowerHeight.x()), tw(lowerHeight.y()));
}

void SolidRivetsWindow::showGroup() { showRivetGroup(solidRivetGroups(), m_ui->groupGrade, m_ui->groupKind); }

void SolidRivetsWindow::compute()
{
    // The diameter, length, group and count go in as their raw texts; computeSolidRivets decides
    // what an empty or unknown text yields.
    SolidRivetsInput input;
    input.head = head();
    input.diameter = currentItemText(m_ui->diameters);
    input.length = currentItemText(m_ui->lengths);
    input.group = entryOrTypedText(m_ui->materialGroup);
    input.count = m_ui->count->text();
    const SolidRivetsOutcome out = computeSolidRivets(input);
    writingResults(this);
    const auto labels = drawingLabels();
    // A label whose written flag is false keeps its previous text.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (out.written[i])
            labels[i]->setText(out.labels[i]);
    }
    m_ui->designation->setText(out.designation);
    m_ui->massResult->setText(out.mass);
}
