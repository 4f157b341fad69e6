/*
 * Drives the pipe-joint form: the constructor sets key filters and sketches, connects the
 * controls, then load fills the lists with their defaults and writes the first standard
 * dimensions. Choosing the joint, wall or diameter rewrites the standard dimensions through
 * pipeConditions before computing, while material, position and process compute directly, and
 * typing into an input box empties the results until the next computation. compute gathers every
 * box into a PipeWeldInput, hands it to computePipeWeld and writes the leg, electrode and wire
 * masses. The flange box's modified flag is the state that tells an S1 the user typed from one the
 * window wrote.
 */
#include "welding/pipe_joints_window.h"
#include "ui_pipe_joints_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "welding/electrode_catalogue.h"
#include "welding/pipe_joints.h"

using namespace Qt::StringLiterals;

PipeJointsWindow::PipeJointsWindow(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::PipeJointsWindow>())
{
    setUpForm(*m_ui, this, u":/welding/welding_icon.svg"_s);
    for (QComboBox* list : { m_ui->jointList, m_ui->wallList, m_ui->materialList, m_ui->positionList,
             m_ui->diameterList, m_ui->electrodeGroupList, m_ui->electrodeBrandList, m_ui->wireProcessList }) {
        list->setCompleter(nullptr);
        // Only the wall list gets the number keys; every other list passes an empty key set.
        const QString allowed = list == m_ui->wallList ? kNumberKeys : QString();
        installKeyFilter(list, allowed);
        // Keys typed into an editable combo go to its line edit, so the filter is put on both.
        installKeyFilter(list->lineEdit(), allowed);
    }
    for (QLineEdit* field : { m_ui->gap, m_ui->bulge, m_ui->bevelAngle, m_ui->lowerBulge, m_ui->flangeOrBevel })
        installKeyFilter(field, kNumberKeys);
    // The weld count takes digits only, so n is typed as a whole number.
    installKeyFilter(m_ui->weldCount, kDigitKeys);
    for (QLineEdit* field : { m_ui->legResult, m_ui->electrodeMass, m_ui->wireMass, m_ui->innerLeg })
        installKeyFilter(field, QString());
    drawSketch(m_ui->sketchU5, u":/welding/pipe_u5.svg"_s);
    drawSketch(m_ui->sketchU7, u":/welding/pipe_u7.svg"_s);
    drawSketch(m_ui->sketchU8, u":/welding/pipe_u8.svg"_s);
    connectControls();
    load();
}

PipeJointsWindow::~PipeJointsWindow() = default;

void PipeJointsWindow::connectControls()
{
    // Wall and diameter set the standard b, g, K1 and S1, so these are rewritten first; computing
    // first would use the dimensions of the previous wall or diameter.
    const auto conditionsThenCompute = [this] {
        fillStandardDimensions();
        compute();
    };
    const auto empty = [this] { emptyResults(); };
    // The last callback is the one for a list cut to no entry, as with the process list below; it
    // empties the results.
    onChoice(m_ui->jointList, this, [this] { chooseJoint(); }, empty);
    for (QComboBox* list : { m_ui->wallList, m_ui->diameterList })
        onChoice(list, this, conditionsThenCompute, empty);
    for (QComboBox* list : { m_ui->materialList, m_ui->positionList })
        onChoice(list, this, [this] { compute(); }, empty);
    // The group list heads m_lists; the brand list's link reapplies the chosen group and always
    // reports Refilled::Changed.
    m_lists.add(m_ui->electrodeGroupList, nullptr, {}, empty);
    m_lists.add(m_ui->electrodeBrandList, [this](ListLink) {
        applyElectrodeGroup();
        return Refilled::Changed;
    }, {}, empty);
    // A process cut to no entry takes its note with the results.
    onChoice(m_ui->wireProcessList, this, [this] { chooseProcess(); }, [this] {
        m_ui->wireProcessNote->clear();
        emptyResults();
    });
    connect(m_ui->computeButton, &QPushButton::clicked, this, &PipeJointsWindow::compute);
    // An input typed or shortened leaves results that belong to other
    // inputs: they go until the next computation.
    for (QLineEdit* field : { m_ui->gap, m_ui->bulge, m_ui->bevelAngle, m_ui->weldCount, m_ui->innerLeg,
             m_ui->lowerBulge, m_ui->flangeOrBevel })
        connect(field, &QLineEdit::textEdited, this, empty);
    for (QLineEdit* field : { m_ui->legResult, m_ui->electrodeMass, m_ui->wireMass, m_ui->innerLeg })
        sendToXOnDoubleClick(field, this);
}

void PipeJointsWindow::load()
{
    refillCombo(m_ui->jointList, pipeJointNames(), 0);
    refillCombo(m_ui->wallList, pipeWalls(), 0);
    // indexOf gives -1 when the default text is not in the list, so refillCombo then gets -1, the
    // value applyElectrodeGroup also passes for no choice.
    refillCombo(m_ui->materialList, pipeMaterials(), static_cast<int>(pipeMaterials().indexOf(u"Сталь"_s)));
    refillCombo(m_ui->positionList, pipePositions(), static_cast<int>(pipePositions().indexOf(u"Горизонтальное"_s)));
    refillCombo(m_ui->diameterList, pipeDiameters(), static_cast<int>(pipeDiameters().indexOf(u"20"_s)));
    const QStringList groups = electrodeGroupNames();
    refillCombo(m_ui->electrodeGroupList, groups,
        static_cast<int>(groups.indexOf(u"Углеродистая и низколегированная сталь"_s)));
    refillCombo(m_ui->wireProcessList, wireProcesses(), static_cast<int>(wireProcesses().indexOf(u"газовая"_s)));
    // setText leaves the flange box unmodified, so fillStandardDimensions below treats its 0 as
    // written by the window: with joint У5 and wall 2 at index 0, S1 becomes 2 × 2 = 4.
    m_ui->bevelAngle->setText(u"30"_s);
    m_ui->flangeOrBevel->setText(u"0"_s);
    m_ui->innerLeg->setText(u"0"_s);
    // Index 0 of the joint list is У5, so its sketch is the one shown.
    hideSketches();
    m_ui->sketchU5->show();
    fillStandardDimensions();
    // applyElectrodeGroup does not compute, so load ends without computing.
    applyElectrodeGroup();
}

void PipeJointsWindow::chooseJoint()
{
    hideSketches();
    const QString joint = entryOrTypedText(m_ui->jointList);
    if (joint == u"У5")
        m_ui->sketchU5->show();
    else if (joint == u"У7") {
        m_ui->sketchU7->show();
        // Only У7 sets the angle, to 55; У5 hides the angle box and У8 keeps whatever text it
        // holds.
        m_ui->bevelAngle->setText(u"55"_s);
    } else if (joint == u"У8")
        m_ui->sketchU8->show();
    fillStandardDimensions();
    compute();
}

void PipeJointsWindow::chooseProcess()
{
    // A text that names no process leaves the previous note in place; the note is cleared only
    // when the list is cut to no entry.
    if (const std::optional<QString> caption = wireProcessCaption(entryOrTypedText(m_ui->wireProcessList)))
        m_ui->wireProcessNote->setText(*caption);
    compute();
}

void PipeJointsWindow::hideSketches()
{
    m_ui->sketchU5->hide();
    m_ui->sketchU7->hide();
    m_ui->sketchU8->hide();
}

void PipeJointsWindow::showJointFields()
{
    // Every field is shown first; fillStandardDimensions then hides the bevel angle for У5.
    for (QWidget* w : std::initializer_list<QWidget*> { m_ui->gapCaption, m_ui->bulgeCaption, m_ui->bevelAngleCaption,
             m_ui->flangeOrBevelCaption, m_ui->innerLegCaption, m_ui->gap, m_ui->bulge, m_ui->bevelAngle,
             m_ui->flangeOrBevel, m_ui->innerLeg })
        w->show();
    const QString joint = entryOrTypedText(m_ui->jointList);
    // Any joint other than У5, an unknown text included, gets the bevel caption f.
    m_ui->flangeOrBevelCaption->setText(
        joint == u"У5" ? u"толщина фланца (S1),мм - "_s : u"фаска под сварку (f),мм - "_s);
    const bool u8 = joint == u"У8";
    m_ui->innerLegCaption->setText(u8 ? u"- катет (К), мм"_s : u"- катет (К1), мм"_s);
    m_ui->legCaption->setText(u8 ? u"- ширина сварного шва (e), мм"_s : u"- катет (К), мм"_s);
    m_ui->lowerBulgeCaption->setVisible(u8);
    m_ui->lowerBulge->setVisible(u8);
}

void PipeJointsWindow::fillStandardDimensions()
{
    showJointFields();
    const QString joint = entryOrTypedText(m_ui->jointList);
    // У5 has no bevel angle, so the angle that showJointFields has just shown is hidden again.
    if (joint == u"У5") {
        m_ui->bevelAngleCaption->hide();
        m_ui->bevelAngle->hide();
    }
    // A wall, diameter or flange that is no number leaves the dimensions as
    // they are; the computation that follows reports the input. The box's
    // modified flag tells an S1 the user typed or pasted from one the window
    // wrote: writing a text clears it.
    const std::optional<PipeConditions> conditions = pipeConditions(joint, entryOrTypedText(m_ui->wallList),
        entryOrTypedText(m_ui->diameterList), m_ui->flangeOrBevel->text(), m_ui->flangeOrBevel->isModified());
    if (!conditions)
        return;
    // setText clears the modified flag, so writing over a kept S1 would make the next wall change
    // replace the user's value with 2 S.
    if (!conditions->flangeKept)
        m_ui->flangeOrBevel->setText(conditions->flangeOrBevel);
    m_ui->innerLeg->setText(conditions->innerLeg);
    m_ui->gap->setText(conditions->gap);
    m_ui->bulge->setText(conditions->bulge);
}

void PipeJointsWindow::applyElectrodeGroup()
{
    // A group text that names no group leaves the material as it is and empties the brand list.
    const ElectrodeGroup* group = findElectrodeGroup(entryOrTypedText(m_ui->electrodeGroupList));
    if (group) {
        showListText(m_ui->materialList, group->material);
        refillCombo(m_ui->electrodeBrandList, group->brands, -1);
    } else
        refillCombo(m_ui->electrodeBrandList, {}, -1);
    // With index -1 and the edit text cleared, no brand is chosen after any group change.
    fillSilently(m_ui->electrodeBrandList, [this] { m_ui->electrodeBrandList->setEditText(QString()); });
}

void PipeJointsWindow::emptyResults()
{
    emptyResultBoxes({ m_ui->legResult, m_ui->electrodeMass, m_ui->wireMass });
}

void PipeJointsWindow::compute()
{
    writingResults(this);
    PipeWeldInput input;
    input.joint = entryOrTypedText(m_ui->jointList);
    input.material = entryOrTypedText(m_ui->materialList);
    input.position = entryOrTypedText(m_ui->positionList);
    input.process = entryOrTypedText(m_ui->wireProcessList);
    input.brand = entryOrTypedText(m_ui->electrodeBrandList);
    input.count = m_ui->weldCount->text();
    input.diameter = entryOrTypedText(m_ui->diameterList);
    input.wall = entryOrTypedText(m_ui->wallList);
    input.gap = m_ui->gap->text();
    input.bulge = m_ui->bulge->text();
    input.flangeOrBevel = m_ui->flangeOrBevel->text();
    input.angle = m_ui->bevelAngle->text();
    input.innerLeg = m_ui->innerLeg->text();
    input.lowerBulge = m_ui->lowerBulge->text();
    // The computation runs before the lists are checked so that an unreadable input can still be
    // reported.
    PipeWeldOutcome outcome = computePipeWeld(input);
    // A list edited into no entry computes nothing, silently but for an
    // unreadable input, which is told of first; an empty process is none
    // chosen (a brand that is no entry the computation reports).
    const bool listsRead = shownListsChosen({ m_ui->materialList, m_ui->positionList, m_ui->electrodeGroupList })
        && listsChosenOrEmpty({ m_ui->wireProcessList });
    // Example: a material typed into no entry with gap "abc" keeps InputError, empty results and
    // the input message; the same material with readable numbers gives empty results and no
    // message.
    if (!listsRead) {
        const bool unreadable = outcome.failure == PipeWeldFailure::InputError;
        outcome = PipeWeldOutcome {};
        outcome.failure = unreadable ? PipeWeldFailure::InputError : PipeWeldFailure::None;
    }
    m_ui->legResult->setText(outcome.leg);
    m_ui->electrodeMass->setText(outcome.electrodes);
    m_ui->wireMass->setText(outcome.wire);
    // UnknownJoint and UnknownEntry write empty results and show no message.
    if (outcome.failure == PipeWeldFailure::WallTooThick)
        showMessage(this, u"Диаметр трубы не может быть меньше\nудвоенной толщины стенки!"_s);
    else if (outcome.failure == PipeWeldFailure::InputError)
        showInputError(this);
}
