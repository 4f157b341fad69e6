#include "welding/electrode_consumption_window.h"
#include "ui_electrode_consumption_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "welding/electrode_consumption.h"

using namespace Qt::StringLiterals;

namespace {

// The sketch's middle lies on this line of the frame, whatever its height.
constexpr int kSketchMiddleTwips = 1455;
constexpr int kSketchLeftTwips = 10;

} // namespace

Форма39::Форма39(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::Форма39>())
{
    setUpForm(*m_ui, this, u":/welding/welding_icon.svg"_s);
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3, m_ui->Комбо4, m_ui->Комбо6 }) {
        list->setCompleter(nullptr);
        installKeyFilter(list, QString());
        installKeyFilter(list->lineEdit(), QString());
    }
    installKeyFilter(m_ui->Текст2, QString());
    installKeyFilter(m_ui->Текст1, u"1234567890"_s);
    refillCombo(m_ui->Комбо1, weldJointNames(), 0);
    refillCombo(m_ui->Комбо3, weldPositions(), 0);
    refillCombo(m_ui->Комбо4, weldKinds(), 0);
    refillCombo(m_ui->Комбо6, electrodeGrades(), static_cast<int>(electrodeGrades().indexOf(u"МР-3"_s)));
    connectControls();
    load();
}

Форма39::~Форма39() = default;

void Форма39::connectControls()
{
    connect(m_ui->Комбо1, &QComboBox::activated, this, [this] {
        Соединение();
        AA();
    });
    for (QComboBox* list : { m_ui->Комбо2, m_ui->Комбо3, m_ui->Комбо4 }) {
        connect(list, &QComboBox::activated, this, &Форма39::AA);
        onListTextEdited(list, this, [this] { AA(); }, [this] { AA(); });
    }
    connect(m_ui->Комбо6, &QComboBox::activated, this, &Форма39::chooseGrade);
    // A joint edited to none of the list keeps the thicknesses it had; the
    // mass empties.
    onListTextEdited(m_ui->Комбо1, this,
        [this] {
            Соединение();
            AA();
        },
        [this] { AA(); });
    onListTextEdited(m_ui->Комбо6, this, [this] { chooseGrade(); }, [this] { chooseGrade(); });
    connect(m_ui->Текст1, &QLineEdit::textChanged, this, &Форма39::AA);
}

void Форма39::load()
{
    fillSilently(m_ui->Текст1, [this] { m_ui->Текст1->setText(u"1000"_s); });
    m_ui->Метка13->setText(electrodeGradeType(m_ui->Комбо6->currentText()));
    Соединение();
    AA();
}

void Форма39::chooseGrade()
{
    m_ui->Метка13->setText(electrodeGradeType(m_ui->Комбо6->currentText()));
    AA();
}

void Форма39::Соединение()
{
    const QString joint = m_ui->Комбо1->currentText();
    refillCombo(m_ui->Комбо2, jointThicknesses(joint), 0);
    const WeldJoint* found = findWeldJoint(joint);
    if (!found) {
        m_ui->Рисунок1->clear();
        m_ui->Рисунок1->setToolTip(QString());
        return;
    }
    const QPixmap sketch = picture(u":/welding/"_s + found->sketchFile + u".svg"_s);
    m_ui->Рисунок1->setPixmap(sketch);
    m_ui->Рисунок1->resize(sketch.size());
    m_ui->Рисунок1->move(tw(kSketchLeftTwips), (tw(kSketchMiddleTwips) - sketch.height()) / 2);
    m_ui->Рисунок1->setToolTip(found->tooltip);
}

void Форма39::AA()
{
    countComputation(this);
    ConsumptionInput input;
    input.joint = m_ui->Комбо1->currentText();
    input.thickness = m_ui->Комбо2->currentText();
    input.position = m_ui->Комбо3->currentText();
    input.weld = m_ui->Комбо4->currentText();
    input.grade = m_ui->Комбо6->currentText();
    input.length = m_ui->Текст1->text();
    m_ui->Текст2->setText(computeElectrodeConsumption(input).mass);
}
