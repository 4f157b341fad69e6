/*
 * Builds the bolt length window, wires its controls and, on each change, reads every control's
 * text into a BoltLengthInput for computeBoltLength, then writes the outcome's texts into the
 * result labels. The list chain m_lists links the bolt standard to the thread list and the thread
 * list to the nut list, and it is given compute as its callback. A new standard therefore refills
 * the threads, and a new thread refills the nuts. The washer lists, the material group, the joint
 * pictures and the thickness field stand outside the chain and call compute themselves. m_joint
 * holds the joint that compute reads.
 */
#include "fasteners/length/bolt_length_window.h"
#include "ui_bolt_length_window.h"

#include "common/key_sets.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "fasteners/length/bolt_length_table.h"
#include "fasteners/metiz.h"

using namespace Qt::StringLiterals;

BoltLengthWindow::BoltLengthWindow()
    : m_ui(std::make_unique<Ui::BoltLengthWindow>())
{
    // The order matters: the form's widgets must exist before fillLists sizes pictures from them
    // and fills the lists, and load selects the starting entries only after connectControls has
    // set up the chain it refills.
    setUpForm(*m_ui, this, u":/fasteners/bolt_icon.svg"_s);
    fillLists();
    connectControls();
    load();
}

BoltLengthWindow::~BoltLengthWindow() = default;

void BoltLengthWindow::fillLists()
{
    // Both joint sketches are drawn at the size of intoPartSketch; showJoint shows only one of
    // them at a time.
    const QSize sketch = m_ui->intoPartSketch->size();
    m_ui->intoPartSketch->setPixmap(picture(u":/fasteners/bolt_joint1.svg"_s, sketch));
    m_ui->withNutSketch->setPixmap(picture(u":/fasteners/bolt_joint2.svg"_s, sketch));
    // Each joint inside its box with two pixels to spare, so the frame the
    // chosen joint takes stands clear of it.
    const QSize choice = m_ui->intoPartChoice->size().shrunkBy(QMargins(2, 2, 2, 2));
    m_ui->intoPartChoice->setPixmap(picture(u":/fasteners/bolt_joint1_small.svg"_s, choice));
    m_ui->withNutChoice->setPixmap(picture(u":/fasteners/bolt_joint2_small.svg"_s, choice));

    // The lists are looked up by their exact text: no completion.
    for (QComboBox* list : { m_ui->boltStandard, m_ui->headWasherStandard, m_ui->materialGroup, m_ui->nutWasherStandard, m_ui->nutStandard, m_ui->threadList }) {
        list->setCompleter(nullptr);
        installKeyFilter(list, QString());
    }
    installKeyFilter(m_ui->clampedThickness, kNumberKeys);
    // The thread and nut lists are not filled here: the chain fills them from the chosen standard
    // when load calls refillAll.
    refillCombo(m_ui->boltStandard, boltStandards());
    refillCombo(m_ui->headWasherStandard, Fasteners::washerStandards());
    // Both washer lists are filled from the same washer table, so either side can take any washer
    // standard.
    refillCombo(m_ui->nutWasherStandard, Fasteners::washerStandards());
    refillCombo(m_ui->materialGroup, materialGroups());
}

void BoltLengthWindow::connectControls()
{
    // A list text shortened to no entry shows no result of another entry,
    // and no description: each is looked up by the text, which names none.
    const auto clear = [this] { clearResults(); };
    // Wraps a display step so that it runs for the current text first, and the results are emptied
    // after it.
    const auto showAndClear = [this](std::function<void()> show) {
        return [this, show = std::move(show)] {
            show();
            clearResults();
        };
    };
    // The bolt standard heads the chain. Its entries are fixed by fillLists, so it has no refill
    // (nullptr), and choosing one only updates its tooltip.
    m_lists.add(m_ui->boltStandard, nullptr, [this] { showStandardKind(); },
        showAndClear([this] { showStandardKind(); }));
    // The thread refill reads the bolt standard's current text, so it must be linked after it. It
    // reports Changed every time, whether or not the entries differ.
    m_lists.add(m_ui->threadList, [this](ListLink) {
        refillThreads();
        return Refilled::Changed;
    }, {}, clear);
    // refillNuts shows the nut kind itself, so the tooltip follows the new first nut even before
    // any choice is made.
    m_lists.add(m_ui->nutStandard, [this](ListLink) {
        refillNuts();
        return Refilled::Changed;
    }, [this] { showNutKind(); },
        showAndClear([this] { showNutKind(); }));
    // The washer lists are not chain links: a choice updates that list's tooltip and then
    // recomputes directly.
    for (QComboBox* washers : { m_ui->headWasherStandard, m_ui->nutWasherStandard }) {
        onChoice(washers, this, [this, washers] {
            showWasherKind(washers);
            compute();
        }, showAndClear([this, washers] { showWasherKind(washers); }));
    }
    onChoice(m_ui->materialGroup, this, [this] {
        showGroup();
        compute();
    }, showAndClear([this] { showGroup(); }));
    // Shared by both joint pictures: showJoint stores m_joint before compute reads it.
    const auto joint = [this](BoltJoint chosen) {
        showJoint(chosen);
        compute();
    };
    connect(m_ui->intoPartChoice, &ClickableLabel::clicked, this, [joint] { joint(BoltJoint::IntoPart); });
    connect(m_ui->withNutChoice, &ClickableLabel::clicked, this, [joint] { joint(BoltJoint::WithNut); });
    // Every edit of A recomputes, including edits that leave the text empty or not a number.
    connect(m_ui->clampedThickness, &QLineEdit::textChanged, this, &BoltLengthWindow::compute);
}

void BoltLengthWindow::load()
{
    // m_joint and the visible side are set before anything can compute.
    showJoint(BoltJoint::IntoPart);
    // Each silent selection is followed by its display call, so tooltips and the group description
    // match the starting entries.
    selectSilently(m_ui->boltStandard, boltDefaultStandard());
    showStandardKind();
    selectSilently(m_ui->headWasherStandard, Fasteners::washerStandards().front());
    showWasherKind(m_ui->headWasherStandard);
    selectSilently(m_ui->materialGroup, materialGroups().front());
    showGroup();
    selectSilently(m_ui->nutWasherStandard, Fasteners::washerStandards().front());
    showWasherKind(m_ui->nutWasherStandard);
    // Clearing A inside fillSilently keeps the textChanged connection from computing halfway
    // through load.
    fillSilently(m_ui->clampedThickness, [this] { m_ui->clampedThickness->clear(); });
    // Comes last: it fills the threads of the default standard, and then the nuts of the first
    // thread, from the entries selected above.
    m_lists.refillAll();
}

// entryOrTypedText passes typed text that matches no entry as well; boltThreads gives no threads
// for it, so the list empties.
void BoltLengthWindow::refillThreads() { refillCombo(m_ui->threadList, boltThreads(entryOrTypedText(m_ui->boltStandard))); }

void BoltLengthWindow::refillNuts()
{
    // boltNuts gives an empty list for a thread text with no number, which leaves the nut list
    // empty.
    refillCombo(m_ui->nutStandard, boltNuts(entryOrTypedText(m_ui->threadList)));
    showNutKind();
}

// boltKind is empty for a text that is no standard, so the tooltip is then cleared.
void BoltLengthWindow::showStandardKind() { m_ui->boltStandard->setToolTip(boltKind(entryOrTypedText(m_ui->boltStandard))); }

void BoltLengthWindow::showNutKind() { m_ui->nutStandard->setToolTip(Fasteners::nutKind(entryOrTypedText(m_ui->nutStandard))); }

void BoltLengthWindow::showWasherKind(QComboBox* washers) { washers->setToolTip(Fasteners::washerKind(entryOrTypedText(washers))); }

void BoltLengthWindow::showGroup()
{
    m_ui->groupDescription->setText(materialGroupDescription(entryOrTypedText(m_ui->materialGroup)));
}

// The chosen joint's picture gets the Box frame. The nut-side lists and labels appear only with a
// nut; the material group, its description and the engagement depth appear only for a bolt screwed
// into a part.
void BoltLengthWindow::showJoint(BoltJoint joint)
{
    m_joint = joint;
    const bool withNut = joint == BoltJoint::WithNut;
    m_ui->intoPartChoice->setFrameShape(withNut ? QFrame::NoFrame : QFrame::Box);
    m_ui->withNutChoice->setFrameShape(withNut ? QFrame::Box : QFrame::NoFrame);
    m_ui->withNutSketch->setVisible(withNut);
    m_ui->intoPartSketch->setVisible(!withNut);
    for (QWidget* nutSide : std::initializer_list<QWidget*> { m_ui->nutWasherStandard, m_ui->nutStandard, m_ui->nutWasherThickness, m_ui->nutHeight })
        nutSide->setVisible(withNut);
    for (QWidget* partSide : std::initializer_list<QWidget*> { m_ui->materialCaption, m_ui->groupDescription, m_ui->engagementDepth, m_ui->materialGroup })
        partSide->setVisible(!withNut);
}

void BoltLengthWindow::compute()
{
    // Every list is read whatever the joint, so the texts of the hidden side go into the input
    // too.
    const BoltLengthOutcome out = computeBoltLength({ .standard = entryOrTypedText(m_ui->boltStandard),
        .thread = entryOrTypedText(m_ui->threadList),
        .group = entryOrTypedText(m_ui->materialGroup),
        .joint = m_joint,
        .headWasher = entryOrTypedText(m_ui->headWasherStandard),
        .nutWasher = entryOrTypedText(m_ui->nutWasherStandard),
        .nut = entryOrTypedText(m_ui->nutStandard),
        .thickness = m_ui->clampedThickness->text() });
    writingResults(this);
    // Each label takes the outcome's text as it is, so a field the outcome leaves empty is
    // emptied; the failure itself is not shown.
    m_ui->headWasherThickness->setText(out.headWasher);
    m_ui->nutWasherThickness->setText(out.nutWasher);
    m_ui->nutHeight->setText(out.nut);
    m_ui->engagementDepth->setText(out.depth);
    m_ui->largestThickness->setText(out.largestA);
    m_ui->designation->setText(out.result);
}

void BoltLengthWindow::clearResults()
{
    // Only the six result labels are emptied; tooltips and the group description stay.
    for (QLabel* field : { m_ui->headWasherThickness, m_ui->nutWasherThickness, m_ui->nutHeight, m_ui->engagementDepth, m_ui->largestThickness, m_ui->designation })
        field->clear();
}
