/*
 * Drives the mesh window. The constructor fills the standard list and the thumbnails, wires the
 * list chain m_lists, then chooses standard 0. A standard change goes through the chain:
 * layOutStandard sets the captions and refills the third list, fillFirst refills the first list,
 * and fillSecond refills the second list and the sketch. The chain is built with compute as its
 * closing step, and compute reads the controls into MeshesInput. m_standard carries the chosen
 * standard between these steps, and m_sketches caches each sketch once it has been loaded.
 */
#include "rolled/stock/meshes_window.h"
#include "ui_meshes_window.h"

#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/twips_ui.h"
#include "rolled/stock/meshes.h"

using namespace Qt::StringLiterals;

namespace {

// The frame around the chosen thumbnail stands this far outside it.
constexpr int kFrameMargin = 2;

// The number goes straight into the resource name, so sketch 3 loads :/rolled/mesh_sketch3.svg.
QString sketchResource(int sketch) { return u":/rolled/mesh_sketch%1.svg"_s.arg(sketch); }

// The sketch of a standard's first entry stands for the standard.
int thumbnailSketch(int standard)
{
    const MeshLayout layout = meshLayout(standard);
    // Entry 0 and third position 0 pick the first shape, so for 5336-80 the thumbnail shows the
    // first rhombic number's sketch.
    return meshDesignations(standard, 0, layout.firstList.value(0), 0).sketch;
}

} // namespace

MeshesWindow::MeshesWindow()
    : m_ui(std::make_unique<Ui::MeshesWindow>())
{
    // The form must exist before fillLists uses its widgets, and connectControls must run before
    // load, so that load's chooseStandard(0) passes through the wired chain.
    setUpForm(*m_ui, this, u":/rolled/mesh_icon.svg"_s);
    fillLists();
    connectControls();
    load();
}

// Defaulted here, where Ui::MeshesWindow is complete, because unique_ptr can only delete a
// complete type.
MeshesWindow::~MeshesWindow() = default;

// Position i is standard i; fillLists, connectControls and layOutStandard all index by that rule.
std::array<QLabel*, 7> MeshesWindow::thumbnails() const
{
    return { m_ui->thumbnail0, m_ui->thumbnail1, m_ui->thumbnail2, m_ui->thumbnail3, m_ui->thumbnail4, m_ui->thumbnail5, m_ui->thumbnail6 };
}

void MeshesWindow::fillLists()
{
    // The frame marks a thumbnail; the click goes to the thumbnail beneath.
    m_ui->thumbnailFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 0; i < kMeshStandards; ++i)
        thumbnails()[std::size_t(i)]->setPixmap(picture(sketchResource(thumbnailSketch(i)), twSize(690, 570)));
    for (QComboBox* list : { m_ui->firstList, m_ui->secondList })
        list->setCompleter(nullptr);
    // No entry is chosen here; load picks the first standard afterwards.
    refillCombo(m_ui->standardList, meshStandards(), -1);
}

void MeshesWindow::connectControls()
{
    m_standardLink
        = m_lists.add(m_ui->standardList, nullptr, [this] { m_standard = m_ui->standardList->currentIndex(); });
    m_thirdLink
        = m_lists.add(m_ui->thirdList, [this](ListLink) { return layOutStandard(); }, [this] { showCoating(); });
    // fillFirst gets the changed link so that it can tell a standard change from a shape change.
    m_lists.add(m_ui->firstList, [this](ListLink changed) { return fillFirst(changed); });
    m_lists.add(m_ui->secondList, [this](ListLink) {
        fillSecond();
        return Refilled::Changed;
    });
    for (int i = 0; i < kMeshStandards; ++i) {
        // Clicking thumbnail i takes the same route as choosing standard i in the list.
        connect(static_cast<ClickableLabel*>(thumbnails()[std::size_t(i)]), &ClickableLabel::clicked, this,
                [this, i] { chooseStandard(i); });
    }
    // Typing an area only recomputes the mass; no list is refilled.
    connect(m_ui->area, &QLineEdit::textChanged, this, [this] { compute(); });
}

void MeshesWindow::load()
{
    m_ui->topmostPin->start(true);
    // The area starts at 1 m² and is set through fillSilently; chooseStandard(0) then runs the
    // chain for the first layout.
    fillSilently(m_ui->area, [this] { m_ui->area->setText(u"1"_s); });
    chooseStandard(0);
}

void MeshesWindow::chooseStandard(int standard)
{
    fillSilently(m_ui->standardList, [this, standard] { m_ui->standardList->setCurrentIndex(standard); });
    // The index is set silently and the chain is told directly, so list and thumbnail choices
    // follow one path.
    m_lists.changed(m_standardLink);
}

Refilled MeshesWindow::layOutStandard()
{
    const MeshLayout layout = meshLayout(m_standard);
    // A standard without entries, such as -1, returns NothingChosen before thumbnails() is indexed
    // with m_standard.
    if (layout.firstList.isEmpty())
        return Refilled::NothingChosen;
    const QLabel* thumbnail = thumbnails()[std::size_t(m_standard)];
    // The frame sits kFrameMargin up and left of the thumbnail: a thumbnail at (100, 50) puts the
    // frame at (98, 48).
    m_ui->thumbnailFrame->move(thumbnail->pos() - QPoint(kFrameMargin, kFrameMargin));
    m_ui->standardTitle->setPlainText(layout.title);
    m_ui->purpose->setPlainText(layout.purpose);
    m_ui->firstCaption->setText(layout.firstCaption);
    m_ui->secondCaption->setText(layout.secondCaption);
    m_ui->thirdList->setVisible(!layout.thirdList.isEmpty());
    m_ui->coatingCaption->setVisible(layout.coatingShown);
    m_ui->coating->setVisible(layout.coatingShown);
    // Shape and coating start again at their first entry, also for the
    // standard chosen again.
    refillCombo(m_ui->thirdList, layout.thirdList, layout.thirdList.isEmpty() ? -1 : 0);
    if (layout.coatingShown)
        m_ui->coating->setText(meshCoating(0));
    return Refilled::Changed;
}

void MeshesWindow::showCoating()
{
    // Only 51285-99 has a coating; for 5336-80 the third list holds shapes, so the coating is left
    // alone.
    if (meshStandardAt(m_standard) == MeshStandard::Twisted51285)
        m_ui->coating->setText(meshCoating(m_ui->thirdList->currentIndex()));
}

Refilled MeshesWindow::fillFirst(ListLink changed)
{
    if (changed != m_thirdLink) {
        // Any change other than the third list's one, meaning a standard change, refills from the
        // layout and chooses entry 0.
        refillCombo(m_ui->firstList, meshLayout(m_standard).firstList, 0);
        return Refilled::Changed;
    }
    if (meshStandardAt(m_standard) != MeshStandard::Woven5336)
        return Refilled::Kept;
    // Third position 0 gives the rhombic numbers; any other position gives the square ones.
    refillCombo(m_ui->firstList, meshShapeNumbers(m_ui->thirdList->currentIndex()), 0);
    return Refilled::Changed;
}

void MeshesWindow::fillSecond()
{
    const MeshDesignations list = meshDesignations(
        m_standard, m_ui->firstList->currentIndex(), entryOrTypedText(m_ui->firstList), m_ui->thirdList->currentIndex());
    refillCombo(m_ui->secondList, list.items, list.items.isEmpty() ? -1 : 0);
    showSketch(list.sketch);
}

void MeshesWindow::showSketch(int sketch)
{
    // A sketch number outside 0 to 11 keeps the sketch already shown.
    if (sketch < 0 || sketch >= int(m_sketches.size()))
        return;
    QPixmap& pixmap = m_sketches[std::size_t(sketch)];
    if (pixmap.isNull())
        pixmap = picture(sketchResource(sketch), twSize(3120, 2340));
    m_ui->sketch->setPixmap(pixmap);
}

void MeshesWindow::compute()
{
    writingResults(this);
    MeshesInput input;
    input.standard = m_standard;
    input.first = entryOrTypedText(m_ui->firstList);
    input.second = entryOrTypedText(m_ui->secondList);
    // -1 when the third list is hidden and empty.
    input.third = m_ui->thirdList->currentIndex();
    input.area = m_ui->area->text();
    // Only the outcome's mass text reaches the window; failure and kgPerM2 are not shown.
    m_ui->mass->setText(computeMeshes(input).mass);
}
