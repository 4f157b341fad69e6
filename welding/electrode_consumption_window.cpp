/*
 * Builds the electrode consumption window from its form and keeps the result up to date. The
 * constructor fills the lists, connects the controls and then loads the defaults. m_lists links
 * the joint list to the thickness list: refilling the thicknesses goes through setUpJoint, and the
 * chain ends in compute. The position, weld kind and grade lists and the length field call compute
 * directly. compute reads every control as text and writes the mass it gets back.
 */
#include "welding/electrode_consumption_window.h"
#include "ui_electrode_consumption_window.h"

#include "common/key_sets.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/twips_ui.h"
#include "welding/electrode_consumption.h"

using namespace Qt::StringLiterals;

namespace {

// The sketch's middle lies on this line of the frame, whatever its height.
constexpr int kSketchMiddleTwips = 1455;
constexpr int kSketchLeftTwips = 10;

} // namespace

ElectrodeConsumptionWindow::ElectrodeConsumptionWindow(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ElectrodeConsumptionWindow>())
{
    setUpForm(*m_ui, this, u":/welding/welding_icon.svg"_s);
    for (QComboBox* list : { m_ui->jointList, m_ui->thicknessList, m_ui->positionList, m_ui->weldKindList, m_ui->gradeList })
        guardChoiceList(list);
    installKeyFilter(m_ui->electrodeMass, QString());
    installKeyFilter(m_ui->weldLength, kDigitKeys);
    refillCombo(m_ui->jointList, weldJointNames(), 0);
    refillCombo(m_ui->positionList, weldPositions(), 0);
    refillCombo(m_ui->weldKindList, weldKinds(), 0);
    // Preselects МР-3, whose factor equals the table's own 1.7, so by default the mass is the
    // table value scaled only by length, kind and position.
    refillCombo(m_ui->gradeList, electrodeGrades(), static_cast<int>(electrodeGrades().indexOf(u"МР-3"_s)));
    connectControls();
    load();
}

ElectrodeConsumptionWindow::~ElectrodeConsumptionWindow() = default;

void ElectrodeConsumptionWindow::connectControls()
{
    // A joint edited to none of the list keeps the thicknesses it had; the
    // mass and the joint's description on its sketch go.
    m_lists.add(m_ui->jointList, nullptr, {}, [this] {
        m_ui->jointSketch->setToolTip(QString());
        compute();
    });
    // The thickness list's refill is setUpJoint, which refills it from the joint chosen at that
    // moment and reports the list as changed.
    m_lists.add(m_ui->thicknessList, [this](ListLink) {
        setUpJoint();
        return Refilled::Changed;
    });
    for (QComboBox* list : { m_ui->positionList, m_ui->weldKindList })
        onChoice(list, this, [this] { compute(); }, [this] { compute(); });
    onChoice(m_ui->gradeList, this, [this] { chooseGrade(); }, [this] { chooseGrade(); });
    connect(m_ui->weldLength, &QLineEdit::textChanged, this, &ElectrodeConsumptionWindow::compute);
}

void ElectrodeConsumptionWindow::load()
{
    // The default length and the grade's type are set before refillAll, so the joint set-up and
    // computation that the chain runs see them already in place.
    fillSilently(m_ui->weldLength, [this] { m_ui->weldLength->setText(u"1000"_s); });
    m_ui->electrodeType->setText(electrodeGradeType(entryOrTypedText(m_ui->gradeList)));
    m_lists.refillAll();
}

void ElectrodeConsumptionWindow::chooseGrade()
{
    // The type label follows the grade text, and a grade that names no entry empties it.
    m_ui->electrodeType->setText(electrodeGradeType(entryOrTypedText(m_ui->gradeList)));
    compute();
}

void ElectrodeConsumptionWindow::setUpJoint()
{
    const QString joint = entryOrTypedText(m_ui->jointList);
    // The thickness list is refilled even for an unknown joint, in which case it comes out empty.
    refillCombo(m_ui->thicknessList, jointThicknesses(joint), 0);
    const WeldJoint* found = findWeldJoint(joint);
    if (!found) {
        m_ui->jointSketch->clear();
        m_ui->jointSketch->setToolTip(QString());
        return;
    }
    const QPixmap sketch = picture(u":/welding/"_s + found->sketchFile + u".svg"_s);
    m_ui->jointSketch->setPixmap(sketch);
    const QSize shown = sketch.deviceIndependentSize().toSize();
    // The label is sized to the sketch's device-independent size, so it does not depend on the
    // screen's pixel ratio.
    m_ui->jointSketch->resize(shown);
    // The top is at (tw(kSketchMiddleTwips) − height) / 2, so a sketch taller by 2h moves up by h.
    m_ui->jointSketch->move(tw(kSketchLeftTwips), (tw(kSketchMiddleTwips) - shown.height()) / 2);
    m_ui->jointSketch->setToolTip(found->tooltip);
}

void ElectrodeConsumptionWindow::compute()
{
    writingResults(this);
    ConsumptionInput input;
    input.joint = entryOrTypedText(m_ui->jointList);
    input.thickness = entryOrTypedText(m_ui->thicknessList);
    input.position = entryOrTypedText(m_ui->positionList);
    input.weld = entryOrTypedText(m_ui->weldKindList);
    input.grade = entryOrTypedText(m_ui->gradeList);
    // The length is passed as typed; computeElectrodeConsumption decides whether it can be used.
    input.length = m_ui->weldLength->text();
    m_ui->electrodeMass->setText(computeElectrodeConsumption(input).mass);
}
