/*
 * Builds the tubular rivet window from three head options and a chain of six lists: head,
 * diameters, executions, lengths, material group and walls. A change moves down the chain through
 * m_lists. The group list keeps its entries when the change came from an execution or a length;
 * the link fields let it tell those changes apart. showGroup stores the group's material in
 * m_material, and the walls' refill reads it. So a group must be shown before the walls are
 * refilled. compute gathers every current choice into TubularRivetsInput and writes back the texts
 * from computeTubularRivets.
 */
#include "fasteners/rivets/tubular_rivets_window.h"
#include "ui_tubular_rivets_window.h"

#include "common/ui/form_window_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "fasteners/rivets/rivets_tubular.h"

using namespace Qt::StringLiterals;

namespace {

// Indexed by the value tubularRivetDrawing returns for a head and an execution; each entry's
// comment names that pair.
const QString kTubularRivetDrawings[] = {
    u":/fasteners/tubular_rivet12638_1.svg"_s, // Rounded1
    u":/fasteners/tubular_rivet12638_2.svg"_s, // Rounded2
    u":/fasteners/tubular_rivet12639_1.svg"_s, // Flat1
    u":/fasteners/tubular_rivet12639_2.svg"_s, // Flat2
    u":/fasteners/tubular_rivet12640_1.svg"_s, // Countersunk1
    u":/fasteners/tubular_rivet12640_3.svg"_s, // Countersunk3
};

} // namespace

TubularRivetsWindow::TubularRivetsWindow()
    : m_ui(std::make_unique<Ui::TubularRivetsWindow>())
{
    setUpForm(*m_ui, this, u":/fasteners/rivet_icon.svg"_s);
    connectRivetWindow({
        {
            { m_ui->headOption_0, m_ui->headPicture_0, m_ui->headNumber_0, u":/fasteners/tubular_rivet12638_small.svg"_s },
            { m_ui->headOption_1, m_ui->headPicture_1, m_ui->headNumber_1, u":/fasteners/tubular_rivet12639_small.svg"_s },
            { m_ui->headOption_2, m_ui->headPicture_2, m_ui->headNumber_2, u":/fasteners/tubular_rivet12640_small.svg"_s },
        },
        m_ui->materialGroup, m_ui->count, m_ui->massResult, m_ui->designation, m_ui->topmostPin,
    });
    connectLists();
    loadDrawings(m_ui->drawing, kTubularRivetDrawings);
    // At first the box holds every code of tubularRivetGroups; refillGroups later narrows it to
    // the codes of the diameter's row.
    refillCombo(m_ui->materialGroup, rivetGroupCodes(tubularRivetGroups()), -1);
    load();
}

TubularRivetsWindow::~TubularRivetsWindow() = default;

void TubularRivetsWindow::load()
{
    startRivetWindow();
    // Choosing the first head type fills the lists and computes.
    m_ui->headOption_0->setChecked(true);
}

void TubularRivetsWindow::connectLists()
{
    // A new head type shows its first execution's drawing and refills the executions from the head
    // alone.
    m_lists.add(headOptions(), nullptr, [this] { showHeadDrawing(); });
    m_lists.add(m_ui->diameters, [this](ListLink) {
        refillList(m_ui->diameters, tubularRivetDiameters(head()));
        return Refilled::Changed;
    });
    // The link is kept so that the group list's refill can recognise a change that came from the
    // executions.
    m_executionLink = m_lists.add(m_ui->executions, [this](ListLink) {
        refillExecutions();
        return Refilled::Changed;
    }, [this] { showExecution(); });
    // Kept for the same test in the group list's refill.
    m_lengthLink = m_lists.add(m_ui->lengths, [this](ListLink) {
        refillList(m_ui->lengths, tubularRivetLengths(head(), currentItemText(m_ui->diameters)));
        return Refilled::Changed;
    });
    // An execution or a length leaves the group and the walls as they are.
    m_lists.add(m_ui->materialGroup, [this](ListLink changed) {
        // For example, picking another execution or length reaches this list with that link. The
        // groups are then kept, and the walls are not refilled either.
        if (changed == m_executionLink || changed == m_lengthLink)
            return Refilled::Kept;
        refillGroups();
        return Refilled::Changed;
    }, [this] { showGroup(); }, [this] {
        // A text edited to no code: no grade, kind or other walls.
        showGroup();
        compute();
    });
    m_lists.add(m_ui->walls, [this](ListLink) {
        // m_material must already hold the material of the current group, which showGroup sets;
        // this is why the walls come after the group list.
        refillList(m_ui->walls, tubularRivetWalls(head(), currentItemText(m_ui->diameters), m_material));
        return Refilled::Changed;
    });
}

TubularRivetHeadType TubularRivetsWindow::head() const
{
    // The dereference relies on headPlace() giving a place inside kTubularRivetHeadTypes.
    return *rivetHeadTypeAt(kTubularRivetHeadTypes, headPlace());
}

std::optional<TubularRivetExecution> TubularRivetsWindow::execution() const
{
    // Empty when the current entry's text names no execution.
    return tubularRivetExecutionNamed(currentItemText(m_ui->executions));
}

void TubularRivetsWindow::refillExecutions()
{
    // Other heads keep the executions showHeadDrawing filled from the head alone; only the
    // countersunk head's executions depend on the diameter.
    if (head() != TubularRivetHeadType::Countersunk)
        return;
    refillList(m_ui->executions, tubularRivetExecutions(head(), currentItemText(m_ui->diameters)));
    showExecution();
}

void TubularRivetsWindow::refillGroups()
{
    // Index 0 makes the row's first code current; showGroup then updates grade, kind and
    // m_material before the walls are refilled from them.
    refillCombo(m_ui->materialGroup, tubularRivetGroupCodes(head(), currentItemText(m_ui->diameters)), 0);
    showGroup();
}

void TubularRivetsWindow::showHeadDrawing()
{
    // A new head always starts at execution First, whatever execution was chosen before.
    m_ui->drawing->setPixmap(m_drawings.at(std::size_t(tubularRivetDrawing(head(), TubularRivetExecution::First))));
    // Only the countersunk head shows an angle.
    m_ui->angle->setVisible(head() == TubularRivetHeadType::Countersunk);
    m_ui->angle->setText(tubularRivetAngle(TubularRivetExecution::First));
    refillList(m_ui->executions, tubularRivetExecutions(head()));
}

void TubularRivetsWindow::showExecution()
{
    // execution() may be empty; tubularRivetDrawing receives the optional as it is.
    m_ui->drawing->setPixmap(m_drawings.at(std::size_t(tubularRivetDrawing(head(), execution()))));
    if (head() == TubularRivetHeadType::Countersunk)
        m_ui->angle->setText(tubularRivetAngle(execution()));
}

void TubularRivetsWindow::showGroup()
{
    // An unknown code leaves m_material at the last group found, so the walls keep that material.
    if (const RivetGroup* group = showRivetGroup(tubularRivetGroups(), m_ui->groupGrade, m_ui->groupKind))
        m_material = QString::fromUtf16(group->material);
}

void TubularRivetsWindow::compute()
{
    TubularRivetsInput input;
    input.head = head();
    input.diameter = currentItemText(m_ui->diameters);
    input.length = currentItemText(m_ui->lengths);
    input.execution = execution();
    input.wall = currentItemText(m_ui->walls);
    input.group = entryOrTypedText(m_ui->materialGroup);
    input.count = m_ui->count->text();
    const TubularRivetsOutcome out = computeTubularRivets(input);
    writingResults(this);
    // Without a head row, the height and head diameter keep their previous texts.
    if (out.headRow) {
        m_ui->height->setText(out.height);
        m_ui->headDiameter->setText(out.headDiameter);
    }
    m_ui->rodDiameter->setText(out.rod);
    m_ui->rivetLength->setText(out.length);
    m_ui->wallThickness->setText(out.wall);
    m_ui->designation->setText(out.designation);
    m_ui->massResult->setText(out.mass);
}
