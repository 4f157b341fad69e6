/*
 * Builds the semi-tubular rivet window: the constructor sets up the form, passes the three head
 * types' controls and the boxes to RivetWindow, links the chain of lists, loads the drawings and
 * group codes, and then calls load, which selects the first head type to fill the lists and
 * compute. compute gathers the current choices into SemiTubularRivetsInput, runs
 * computeSemiTubularRivets and writes the outcome to the labels and boxes.
 */
#include "fasteners/rivets/semi_tubular_rivets_window.h"
#include "ui_semi_tubular_rivets_window.h"

#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "fasteners/rivets/rivets_semi_tubular.h"

using namespace Qt::StringLiterals;

namespace {

// Order must follow SemiTubularDrawing, because the drawing's enum value indexes m_drawings. For
// example, FlatRounded, value 2, shows semi_tubular_rivet12642_2.svg.
const QString kSemiTubularRivetDrawings[] = {
    u":/fasteners/semi_tubular_rivet12641.svg"_s, // SemiRound
    u":/fasteners/semi_tubular_rivet12642_1.svg"_s, // FlatTapered
    u":/fasteners/semi_tubular_rivet12642_2.svg"_s, // FlatRounded
    u":/fasteners/semi_tubular_rivet12643.svg"_s, // Countersunk
};

} // namespace

SemiTubularRivetsWindow::SemiTubularRivetsWindow()
    : m_ui(std::make_unique<Ui::SemiTubularRivetsWindow>())
{
    setUpForm(*m_ui, this, u":/fasteners/rivet_icon.svg"_s);
    // Head controls must follow the order of kSemiTubularRivetHeadTypes, since head() turns the
    // index of the checked option into a place in that array.
    connectRivetWindow({
        {
            { m_ui->headOption_0, m_ui->headPicture_0, m_ui->headNumber_0,
                u":/fasteners/semi_tubular_rivet12641_small.svg"_s },
            { m_ui->headOption_1, m_ui->headPicture_1, m_ui->headNumber_1,
                u":/fasteners/semi_tubular_rivet12642_small.svg"_s },
            { m_ui->headOption_2, m_ui->headPicture_2, m_ui->headNumber_2,
                u":/fasteners/semi_tubular_rivet12643_small.svg"_s },
        },
        m_ui->materialGroup, m_ui->count, m_ui->massResult, m_ui->designation, m_ui->topmostPin,
    });
    connectLists();
    // load must come after this call and connectLists. Checking the first option runs
    // showHeadDrawing, which calls m_drawings.at and would throw on an empty vector.
    loadDrawings(m_ui->drawing, kSemiTubularRivetDrawings);
    // Filling silently keeps the group's choice handler, which computes, from firing before any
    // list is filled.
    fillSilently(m_ui->materialGroup, [this] { m_ui->materialGroup->addItems(rivetGroupCodes(semiTubularRivetGroups())); });
    // Like the mass and designation boxes, the executions box accepts no typed keys except
    // Backspace.
    installKeyFilter(m_ui->executions, QString());
    load();
}

SemiTubularRivetsWindow::~SemiTubularRivetsWindow() = default;

void SemiTubularRivetsWindow::connectLists()
{
    // The head options have no refill of their own; a change to them only redraws, and the links
    // after them refill.
    m_lists.add(headOptions(), nullptr, [this] { showHeadDrawing(); });
    m_lists.add(m_ui->diameters, [this](ListLink) {
        refillList(m_ui->diameters, semiTubularRivetDiameters(head()));
        return Refilled::Changed;
    });
    // The stored link lets the lengths refill recognise that only the execution changed.
    m_executionLink = m_lists.add(m_ui->executions, [this](ListLink) {
        refillExecutions();
        return Refilled::Changed;
    }, [this] { showExecution(); });
    // Lengths depend on the head type and the diameter alone. When only the execution changes, the
    // list is kept, so the chosen length stays.
    m_lists.add(m_ui->lengths, [this](ListLink changed) {
        if (changed == m_executionLink)
            return Refilled::Kept;
        refillList(m_ui->lengths, semiTubularRivetLengths(head(), currentItemText(m_ui->diameters)));
        return Refilled::Changed;
    });
    // A group code picked or typed, or a text edited to no code.
    const auto group = [this] {
        showGroup();
        compute();
    };
    onChoice(m_ui->materialGroup, this, group, group);
}

void SemiTubularRivetsWindow::load()
{
    startRivetWindow();
    // This selection is silent, so the group handler does not run; showGroup is therefore called
    // directly to show the grade and kind.
    fillSilently(m_ui->materialGroup, [this] { m_ui->materialGroup->setCurrentIndex(0); });
    showGroup();
    // Choosing the first head type fills the lists and computes.
    m_ui->headOption_0->setChecked(true);
}

SemiTubularRivetHeadType SemiTubularRivetsWindow::head() const
{
    // headPlace gives 0 to 2 for the three options wired in the constructor, and each is a place
    // in kSemiTubularRivetHeadTypes.
    return *rivetHeadTypeAt(kSemiTubularRivetHeadTypes, headPlace());
}

std::optional<SemiTubularRivetExecution> SemiTubularRivetsWindow::execution() const
{
    return semiTubularRivetExecutionNamed(currentItemText(m_ui->executions));
}

void SemiTubularRivetsWindow::showHeadDrawing()
{
    // The head type's first execution is drawn until the executions are refilled; showExecution
    // then draws the chosen one.
    m_ui->drawing->setPixmap(
        m_drawings.at(std::size_t(semiTubularRivetDrawing(head(), SemiTubularRivetExecution::First))));
    m_ui->angle->setVisible(head() == SemiTubularRivetHeadType::Countersunk);
}

void SemiTubularRivetsWindow::refillExecutions()
{
    refillList(m_ui->executions, semiTubularRivetExecutions(head(), currentItemText(m_ui->diameters)));
    showExecution();
}

void SemiTubularRivetsWindow::showExecution()
{
    m_ui->drawing->setPixmap(m_drawings.at(std::size_t(semiTubularRivetDrawing(head(), execution()))));
    // The angle text is set only for the countersunk head, the only head type whose angle label is
    // visible.
    if (head() == SemiTubularRivetHeadType::Countersunk)
        m_ui->angle->setText(semiTubularRivetAngle(execution()));
}

void SemiTubularRivetsWindow::showGroup()
{
    showRivetGroup(semiTubularRivetGroups(), m_ui->groupGrade, m_ui->groupKind);
}

void SemiTubularRivetsWindow::compute()
{
    SemiTubularRivetsInput input;
    input.head = head();
    input.diameter = currentItemText(m_ui->diameters);
    input.execution = execution();
    input.length = currentItemText(m_ui->lengths);
    input.group = entryOrTypedText(m_ui->materialGroup);
    input.count = m_ui->count->text();
    const SemiTubularRivetsOutcome out = computeSemiTubularRivets(input);
    writingResults(this);
    // When no head-size row answers the choice, the four head-size labels keep their previous
    // texts, while the rod, length, designation and mass are always overwritten.
    if (out.headRow) {
        m_ui->height->setText(out.height);
        m_ui->holeDiameter->setText(out.holeDiameter);
        m_ui->holeDepth->setText(out.holeDepth);
        m_ui->headDiameter->setText(out.headDiameter);
    }
    m_ui->rodDiameter->setText(out.rod);
    m_ui->rivetLength->setText(out.length);
    m_ui->designation->setText(out.designation);
    m_ui->massResult->setText(out.mass);
}
