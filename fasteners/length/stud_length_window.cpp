/*
 * Builds the stud window: the form, the sketches sized through tw, guarded lists, a numeric key
 * filter on A, and the standard, thread and washer lists filled before any handler is connected.
 * Every handler ends in compute. compute gathers the lists' texts into a StudLengthInput, calls
 * computeStudLength and writes each result label. chooseJoint swaps the frames, the sketches and
 * the lower controls, then refills the standards for the joint. Only the thread list refills other
 * lists: both nut lists, through refillNuts.
 */
#include "fasteners/length/stud_length_window.h"
#include "ui_stud_length_window.h"

#include "common/key_sets.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/twips_ui.h"
#include "fasteners/metiz.h"
#include "fasteners/length/stud_length.h"

using namespace Qt::StringLiterals;

namespace {

// Picture sizes in the units tw converts: the two joint sketches, then the two small joint-choice
// pictures.
constexpr int kSketchWidth = 3495;
constexpr int kSketchHeight = 3135;
constexpr int kJointWidth = 675;
constexpr int kJointHeight = 900;

// Sets a list's tooltip to the kind its text names: none for a text that
// names none, so that a text cut to no entry keeps no kind of another.
void setKindTip(QComboBox* list, const QString& kind) { list->setToolTip(kind); }

} // namespace

StudLengthWindow::StudLengthWindow()
    : m_ui(std::make_unique<Ui::StudLengthWindow>())
{
    setUpForm(*m_ui, this, u":/fasteners/stud_icon.svg"_s);
    const QSize sketchSize(tw(kSketchWidth), tw(kSketchHeight));
    m_ui->screwInSketch->setPixmap(picture(u":/fasteners/stud_joint_screw_in.svg"_s, sketchSize));
    m_ui->throughSketch->setPixmap(picture(u":/fasteners/stud_joint_through.svg"_s, sketchSize));
    const QSize jointSize(tw(kJointWidth), tw(kJointHeight));
    m_ui->screwInChoice->setPixmap(
        picture(u":/fasteners/stud_joint_screw_in_small.svg"_s, jointSize));
    m_ui->throughChoice->setPixmap(picture(u":/fasteners/stud_joint_through_small.svg"_s, jointSize));
    const QList<QComboBox*> lists
        = { m_ui->studStandard, m_ui->upperWasherStandard, m_ui->upperNutStandard, m_ui->lowerWasherStandard, m_ui->lowerNutStandard, m_ui->threadList };
    for (QComboBox* list : lists)
        guardChoiceList(list);
    installKeyFilter(m_ui->clampedThickness, kNumberKeys);
    // The standard list starts with the screw-in standards, which matches load framing
    // screwInChoice.
    fillSilently(m_ui->studStandard, [this] { m_ui->studStandard->addItems(studStandards(StudJoint::ScrewIn)); });
    fillSilently(m_ui->threadList, [this] { m_ui->threadList->addItems(studSizes(StudPitch::Coarse)); });
    for (QComboBox* washers : { m_ui->upperWasherStandard, m_ui->lowerWasherStandard })
        fillSilently(washers, [washers] { washers->addItems(Fasteners::washerStandards()); });
    // load runs after the connections are made and calls compute itself, so the first results come
    // from the loaded choices.
    connectControls();
    load();
}

StudLengthWindow::~StudLengthWindow() = default;

void StudLengthWindow::connectControls()
{
    connect(m_ui->screwInChoice, &ClickableLabel::clicked, this, [this] { chooseJoint(false); });
    connect(m_ui->throughChoice, &ClickableLabel::clicked, this, [this] { chooseJoint(true); });
    // A thread shows its record and fills both nut lists. A list text edited
    // into no entry leaves nothing computed for it, and no kind in its
    // tooltip.
    onChoice(m_ui->threadList, this, [this] {
        // The record and the nut lists depend on the thread, so they are updated before compute
        // reads the nut texts.
        showStudRecord();
        refillNuts();
        compute();
    }, [this] { compute(); });
    onChoice(m_ui->studStandard, this, [this] {
        showStandard();
        compute();
    }, [this] {
        // Typed standard text updates only the tooltip; the record label keeps the last chosen
        // entry's parameters.
        setKindTip(m_ui->studStandard, studStandardKind(entryOrTypedText(m_ui->studStandard)));
        compute();
    });
    for (QComboBox* washers : { m_ui->upperWasherStandard, m_ui->lowerWasherStandard }) {
        const auto showKind = [this, washers] {
            setKindTip(washers, Fasteners::washerKind(entryOrTypedText(washers)));
            compute();
        };
        // The same lambda handles both a chosen entry and typed text, because a washer list fills
        // no other list.
        onChoice(washers, this, showKind, showKind);
    }
    for (QComboBox* nuts : { m_ui->upperNutStandard, m_ui->lowerNutStandard }) {
        const auto showKind = [this, nuts] {
            setKindTip(nuts, Fasteners::nutKind(entryOrTypedText(nuts)));
            compute();
        };
        onChoice(nuts, this, showKind, showKind);
    }
    // Every edit of A recomputes, including an edit that empties the field.
    connect(m_ui->clampedThickness, &QLineEdit::textChanged, this, &StudLengthWindow::compute);
}

void StudLengthWindow::load()
{
    m_ui->screwInChoice->setFrameShape(QFrame::Box);
    m_ui->throughChoice->setFrameShape(QFrame::NoFrame);
    // The thread is set before the standard, because showStandard's record needs both texts.
    fillSilently(m_ui->threadList, [this] { m_ui->threadList->setCurrentIndex(5); });
    fillSilently(m_ui->studStandard, [this] { m_ui->studStandard->setCurrentIndex(0); });
    showStandard();
    for (QComboBox* washers : { m_ui->upperWasherStandard, m_ui->lowerWasherStandard }) {
        fillSilently(washers, [washers] { washers->setCurrentIndex(0); });
        setKindTip(washers, Fasteners::washerKind(entryOrTypedText(washers)));
    }
    // The pitch allowance label is shown only for a through joint, as chooseJoint also sets.
    m_ui->pitchAllowance->hide();
    fillSilently(m_ui->clampedThickness, [this] { m_ui->clampedThickness->clear(); });
    // The nut lists are filled after the thread is set, so they hold that thread's standards;
    // compute runs last, once every list has its text.
    refillNuts();
    compute();
}

void StudLengthWindow::chooseJoint(bool through)
{
    m_ui->screwInChoice->setFrameShape(through ? QFrame::NoFrame : QFrame::Box);
    m_ui->throughChoice->setFrameShape(through ? QFrame::Box : QFrame::NoFrame);
    m_ui->throughSketch->setVisible(through);
    m_ui->screwInSketch->setVisible(!through);
    // The lower washer and nut and the pitch allowance are needed only through smooth holes, so
    // they are shown only for that joint.
    for (QWidget* lower : std::initializer_list<QWidget*> {
             m_ui->lowerWasherStandard, m_ui->lowerNutStandard, m_ui->lowerWasherThickness, m_ui->lowerNutHeight, m_ui->pitchAllowance })
        lower->setVisible(through);
    // The standard list is refilled before showStandard, so the kind and the record are read from
    // the new joint's list.
    refillCombo(m_ui->studStandard, studStandards(through ? StudJoint::Through : StudJoint::ScrewIn));
    showStandard();
    compute();
    // Focus moves to A after each joint change.
    m_ui->clampedThickness->setFocus();
}

void StudLengthWindow::showStandard()
{
    setKindTip(m_ui->studStandard, studStandardKind(entryOrTypedText(m_ui->studStandard)));
    showStudRecord();
}

void StudLengthWindow::refillNuts()
{
    // One list of standards fills both nut lists, and each list's tooltip is then set from the
    // text that list now holds.
    const QStringList nuts = studNuts(entryOrTypedText(m_ui->threadList));
    for (QComboBox* list : { m_ui->upperNutStandard, m_ui->lowerNutStandard }) {
        refillCombo(list, nuts);
        setKindTip(list, Fasteners::nutKind(entryOrTypedText(list)));
    }
}

void StudLengthWindow::showStudRecord()
{
    m_ui->studRecord->setText(chooseStudRecord(entryOrTypedText(m_ui->studStandard), entryOrTypedText(m_ui->threadList)).parameters);
}

void StudLengthWindow::compute()
{
    StudLengthInput input;
    input.standard = entryOrTypedText(m_ui->studStandard);
    // The lower lists are read even while hidden; for a screw-in joint their values appear in
    // their labels but not in the sum.
    input.thread = entryOrTypedText(m_ui->threadList);
    input.upperNut = entryOrTypedText(m_ui->upperNutStandard);
    input.upperWasher = entryOrTypedText(m_ui->upperWasherStandard);
    input.lowerWasher = entryOrTypedText(m_ui->lowerWasherStandard);
    input.lowerNut = entryOrTypedText(m_ui->lowerNutStandard);
    input.thickness = m_ui->clampedThickness->text();
    const StudLengthOutcome out = computeStudLength(input);
    writingResults(this);
    // Each label is set on every call, so a failed computation replaces earlier results with
    // whatever the outcome holds.
    m_ui->pitchAllowance->setText(out.pitches);
    m_ui->upperNutHeight->setText(out.upperNut);
    m_ui->upperWasherThickness->setText(out.upperWasher);
    m_ui->lowerWasherThickness->setText(out.lowerWasher);
    m_ui->lowerNutHeight->setText(out.lowerNut);
    m_ui->largestThickness->setText(out.largestA);
    m_ui->designation->setText(out.result);
}
