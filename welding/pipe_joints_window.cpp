#include "welding/pipe_joints_window.h"
#include "ui_pipe_joints_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/messages_ui.h"
#include "welding/electrode_catalogue.h"
#include "welding/pipe_joints.h"

using namespace Qt::StringLiterals;

namespace {

const QString kNumberKeys = u"1234567890.,"_s;

} // namespace

Форма45::Форма45(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::Форма45>())
{
    setUpForm(*m_ui, this, u":/welding/welding_icon.svg"_s);
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3, m_ui->Комбо4, m_ui->Комбо5, m_ui->Комбо6,
             m_ui->Комбо7, m_ui->Комбо8 }) {
        list->setCompleter(nullptr);
        const QString allowed = list == m_ui->Комбо2 ? kNumberKeys : QString();
        installKeyFilter(list, allowed);
        installKeyFilter(list->lineEdit(), allowed);
    }
    for (QLineEdit* field : { m_ui->Текст1, m_ui->Текст3, m_ui->Текст4, m_ui->Текст10, m_ui->Текст18 })
        installKeyFilter(field, kNumberKeys);
    installKeyFilter(m_ui->Текст5, u"1234567890"_s);
    for (QLineEdit* field : { m_ui->Текст6, m_ui->Текст7, m_ui->Текст8, m_ui->Текст9 })
        installKeyFilter(field, QString());
    m_ui->РисунокУ5->setPixmap(picture(u":/welding/pipe_u5.svg"_s, QSize(260, 135)));
    m_ui->РисунокУ7->setPixmap(picture(u":/welding/pipe_u7.svg"_s, QSize(260, 135)));
    m_ui->РисунокУ8->setPixmap(picture(u":/welding/pipe_u8.svg"_s, QSize(260, 135)));
    connectControls();
    load();
}

Форма45::~Форма45() = default;

void Форма45::connectControls()
{
    const auto conditionsThenCompute = [this] {
        Условия();
        AA();
    };
    const auto electrodes = [this] {
        Электроды();
        AA();
    };
    const auto empty = [this] { emptyResults(); };
    connect(m_ui->Комбо1, &QComboBox::activated, this, &Форма45::chooseJoint);
    onListTextEdited(m_ui->Комбо1, this, [this] { chooseJoint(); }, empty);
    for (QComboBox* list : { m_ui->Комбо2, m_ui->Комбо5 }) {
        connect(list, &QComboBox::activated, this, conditionsThenCompute);
        onListTextEdited(list, this, conditionsThenCompute, empty);
    }
    for (QComboBox* list : { m_ui->Комбо3, m_ui->Комбо4, m_ui->Комбо7 }) {
        connect(list, &QComboBox::activated, this, &Форма45::AA);
        onListTextEdited(list, this, [this] { AA(); }, empty);
    }
    connect(m_ui->Комбо6, &QComboBox::activated, this, electrodes);
    onListTextEdited(m_ui->Комбо6, this, electrodes, empty);
    connect(m_ui->Комбо8, &QComboBox::activated, this, &Форма45::chooseProcess);
    onListTextEdited(m_ui->Комбо8, this, [this] { chooseProcess(); }, empty);
    connect(m_ui->Комманда1, &QPushButton::clicked, this, &Форма45::AA);
    // An input typed or shortened leaves results that belong to other
    // inputs: they go until the next computation.
    for (QLineEdit* field : { m_ui->Текст1, m_ui->Текст3, m_ui->Текст4, m_ui->Текст5, m_ui->Текст9, m_ui->Текст10,
             m_ui->Текст18 })
        connect(field, &QLineEdit::textEdited, this, empty);
    for (QLineEdit* field : { m_ui->Текст6, m_ui->Текст7, m_ui->Текст8, m_ui->Текст9 })
        sendToXOnDoubleClick(field, this);
}

void Форма45::load()
{
    refillCombo(m_ui->Комбо1, pipeJointNames(), 0);
    refillCombo(m_ui->Комбо2, pipeWalls(), 0);
    refillCombo(m_ui->Комбо3, pipeMaterials(), static_cast<int>(pipeMaterials().indexOf(u"Сталь"_s)));
    refillCombo(m_ui->Комбо4, pipePositions(), static_cast<int>(pipePositions().indexOf(u"Горизонтальное"_s)));
    refillCombo(m_ui->Комбо5, pipeDiameters(), static_cast<int>(pipeDiameters().indexOf(u"20"_s)));
    const QStringList groups = electrodeGroupNames();
    refillCombo(m_ui->Комбо6, groups, static_cast<int>(groups.indexOf(u"Углеродистая и низколегированная сталь"_s)));
    refillCombo(m_ui->Комбо8, wireProcesses(), static_cast<int>(wireProcesses().indexOf(u"газовая"_s)));
    m_ui->Текст4->setText(u"30"_s);
    m_ui->Текст18->setText(u"0"_s);
    m_ui->Текст9->setText(u"0"_s);
    Рисунок();
    m_ui->РисунокУ5->show();
    Условия();
    Электроды();
}

void Форма45::chooseJoint()
{
    Рисунок();
    const QString joint = m_ui->Комбо1->currentText();
    if (joint == u"У5")
        m_ui->РисунокУ5->show();
    else if (joint == u"У7") {
        m_ui->РисунокУ7->show();
        m_ui->Текст4->setText(u"55"_s);
    } else if (joint == u"У8")
        m_ui->РисунокУ8->show();
    Условия();
    AA();
}

void Форма45::chooseProcess()
{
    if (const std::optional<QString> caption = wireProcessCaption(m_ui->Комбо8->currentText()))
        m_ui->Метка13->setText(*caption);
    AA();
}

void Форма45::Рисунок()
{
    m_ui->РисунокУ5->hide();
    m_ui->РисунокУ7->hide();
    m_ui->РисунокУ8->hide();
}

void Форма45::Показать()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ m_ui->Метка3, m_ui->Метка5, m_ui->Метка6, m_ui->Метка_13,
             m_ui->Метка14, m_ui->Текст1, m_ui->Текст3, m_ui->Текст4, m_ui->Текст18, m_ui->Текст9 })
        w->show();
    const QString joint = m_ui->Комбо1->currentText();
    m_ui->Метка_13->setText(joint == u"У5" ? u"толщина фланца (S1),мм - "_s : u"фаска под сварку (f),мм - "_s);
    const bool u8 = joint == u"У8";
    m_ui->Метка14->setText(u8 ? u"- катет (К), мм"_s : u"- катет (К1), мм"_s);
    m_ui->Метка10->setText(u8 ? u"- ширина сварного шва (e), мм"_s : u"- катет (К), мм"_s);
    m_ui->Метка15->setVisible(u8);
    m_ui->Текст10->setVisible(u8);
}

void Форма45::Условия()
{
    Показать();
    const QString joint = m_ui->Комбо1->currentText();
    if (joint == u"У5") {
        m_ui->Метка6->hide();
        m_ui->Текст4->hide();
    }
    // A wall, diameter or flange that is no number leaves the dimensions as
    // they are; the computation that follows reports the input. The box's
    // modified flag tells an S1 the user typed or pasted from one the window
    // wrote: writing a text clears it.
    const std::optional<PipeConditions> conditions
        = pipeConditions(joint, m_ui->Комбо2->currentText(), m_ui->Комбо5->currentText(), m_ui->Текст18->text(),
                         m_ui->Текст18->isModified());
    if (!conditions)
        return;
    if (!conditions->flangeKept)
        m_ui->Текст18->setText(conditions->flangeOrBevel);
    m_ui->Текст9->setText(conditions->innerLeg);
    m_ui->Текст1->setText(conditions->gap);
    m_ui->Текст3->setText(conditions->bulge);
}

void Форма45::Электроды()
{
    const ElectrodeGroup* group = ElectrodeGroups(m_ui->Комбо6->currentText());
    if (group) {
        const int material = m_ui->Комбо3->findText(group->material, Qt::MatchExactly | Qt::MatchCaseSensitive);
        fillSilently(m_ui->Комбо3, [&] {
            m_ui->Комбо3->setCurrentIndex(material);
            m_ui->Комбо3->setEditText(group->material);
        });
        refillCombo(m_ui->Комбо7, group->brands, -1);
    } else
        refillCombo(m_ui->Комбо7, {}, -1);
    fillSilently(m_ui->Комбо7, [this] { m_ui->Комбо7->setEditText(QString()); });
}

void Форма45::emptyResults()
{
    m_ui->Текст6->clear();
    m_ui->Текст7->clear();
    m_ui->Текст8->clear();
}

void Форма45::AA()
{
    countComputation(this);
    PipeWeldInput input;
    input.joint = m_ui->Комбо1->currentText();
    input.material = m_ui->Комбо3->currentText();
    input.position = m_ui->Комбо4->currentText();
    input.process = m_ui->Комбо8->currentText();
    input.brand = m_ui->Комбо7->currentText();
    input.count = m_ui->Текст5->text();
    input.diameter = m_ui->Комбо5->currentText();
    input.wall = m_ui->Комбо2->currentText();
    input.gap = m_ui->Текст1->text();
    input.bulge = m_ui->Текст3->text();
    input.flangeOrBevel = m_ui->Текст18->text();
    input.angle = m_ui->Текст4->text();
    input.innerLeg = m_ui->Текст9->text();
    input.lowerBulge = m_ui->Текст10->text();
    const PipeWeldOutcome outcome = computePipeWeld(input);
    m_ui->Текст6->setText(outcome.leg);
    m_ui->Текст7->setText(outcome.electrodes);
    m_ui->Текст8->setText(outcome.wire);
    if (outcome.failure == PipeWeldFailure::WallTooThick)
        showMessage(this, u"Диаметр трубы не может быть меньше\nудвоенной толщины стенки!"_s);
    else if (outcome.failure == PipeWeldFailure::InputError)
        ShowInputError(this);
}
