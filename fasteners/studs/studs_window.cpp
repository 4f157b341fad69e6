#include "fasteners/studs/studs_window.h"
#include "ui_studs_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/options_ui.h"
#include "fasteners/studs/stud_dimensions.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSketchWidth = 3135;
constexpr int kSketchHeight = 1575;

const QString kSketchFiles[] = {
    u":/fasteners/stud_execution_1.svg"_s, // Изображение1
    u":/fasteners/stud_execution_2.svg"_s, // Изображение3
    u":/fasteners/stud_threaded.svg"_s, // Изображение2
};

} // namespace

ФормаШпильки::ФормаШпильки()
    : m_ui(std::make_unique<Ui::ФормаШпильки>())
{
    setUpForm(*m_ui, this, u":/fasteners/stud_icon.svg"_s);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    const QSize sketchSize(tw(kSketchWidth), tw(kSketchHeight));
    for (int i = 0; i < 3; ++i)
        m_sketches[i] = picture(kSketchFiles[i], sketchSize);
    // The lists look entries up by their exact text: no completion.
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2, m_ui->DD, m_ui->LL })
        list->setCompleter(nullptr);
    // The execution options stand beside the frame that holds the pitch
    // options: each pair is a group of its own.
    for (QRadioButton* pair : { m_ui->Опция3, m_ui->Опция1 }) {
        auto* group = new QButtonGroup(this);
        group->addButton(pair);
        group->addButton(pair == m_ui->Опция3 ? m_ui->Опция4 : m_ui->Опция2);
    }
    fillSilently(m_ui->Комбо1, [this] { m_ui->Комбо1->addItems(studStandards()); });
    fillSilently(m_ui->Комбо2, [this] { m_ui->Комбо2->addItems(studMaterials()); });
    for (QComboBox* list : { m_ui->Комбо1, m_ui->DD, m_ui->LL }) {
        installKeyFilter(list, QString());
        installKeyFilter(list->lineEdit(), QString());
    }
    installKeyFilter(m_ui->Комбо2, studDensityKeys());
    installKeyFilter(m_ui->Комбо2->lineEdit(), studDensityKeys());
    installKeyFilter(m_ui->Текст6, kStudCountKeys.toString());
    installKeyFilter(m_ui->Текст7, QString());
    installKeyFilter(m_ui->Текст8, QString());
    connectControls();
    load();
}

ФормаШпильки::~ФормаШпильки() = default;

void ФормаШпильки::connectControls()
{
    connect(m_ui->Комбо1, &QComboBox::activated, this, &ФормаШпильки::standardClicked);
    onListTextEdited(m_ui->Комбо1, this, [this] { standardClicked(); }, [this] { Очистить(); });
    onChosen(m_ui->Опция1, this, [this] { pitchClicked(false); });
    onChosen(m_ui->Опция2, this, [this] { pitchClicked(true); });
    onChosen(m_ui->Опция3, this, [this] { executionClicked(false); });
    onChosen(m_ui->Опция4, this, [this] { executionClicked(true); });
    connect(m_ui->DD, &QComboBox::activated, this, &ФормаШпильки::sizeClicked);
    onListTextEdited(m_ui->DD, this, [this] { sizeClicked(); }, [this] { sizeLeftEntries(); });
    connect(m_ui->LL, &QComboBox::activated, this, &ФормаШпильки::lengthClicked);
    onListTextEdited(m_ui->LL, this, [this] { lengthClicked(); }, [this] { AA(); });
    connect(m_ui->Комбо2, &QComboBox::activated, this, &ФормаШпильки::AA);
    // A typed density takes effect at the next computation; until then the
    // mass of the material it replaces goes.
    onListTextEdited(m_ui->Комбо2, this, [this] { AA(); }, [this] { m_ui->Текст7->clear(); });
    connect(m_ui->Текст6, &QLineEdit::textChanged, this, &ФормаШпильки::AA);
    sendToXOnDoubleClick(m_ui->Текст7, this);
}

void ФормаШпильки::load()
{
    Очистить();
    m_ui->Рисунок3->start(true);
    m_ui->LL->setEditText(QString());
    m_ui->Комбо1->setToolTip(studStandardKind(studStandards().first()));
    showSketch(StudSketch::ExecutionOne);
    // The start settings run no computation: with no size chosen it would
    // show nothing.
    fillSilently(m_ui->Текст6, [this] { m_ui->Текст6->setText(u"1000"_s); });
    m_ui->Текст7->clear();
    fillSilently(m_ui->Комбо1, [this] { m_ui->Комбо1->setCurrentIndex(0); });
    m_ui->Параметры->setText(kStudStartRecord.toString());
    fillSilently(m_ui->Комбо2, [this] { m_ui->Комбо2->setCurrentIndex(0); });
    // Each choice runs its option's handler.
    m_ui->Опция1->setChecked(true);
    m_ui->Опция3->setChecked(true);
    Диаметры();
    ДлинаРезьбы();
    centerOnScreen(this);
}

void ФормаШпильки::showSketch(StudSketch sketch)
{
    m_ui->Рисунок1->setPixmap(m_sketches[static_cast<int>(sketch)]);
}

void ФормаШпильки::Очистить()
{
    for (QLabel* label : { m_ui->Метка4, m_ui->Метка6, m_ui->Метка7, m_ui->Поле1, m_ui->Поле6, m_ui->Поле7 })
        label->clear();
    m_ui->Текст7->clear();
    m_ui->Текст8->clear();
}

void ФормаШпильки::Диаметры()
{
    m_ui->Метка4->setText(m_ui->DD->currentText());
    m_ui->Метка7->setText(m_ui->DD->currentText());
}

void ФормаШпильки::ДлинаРезьбы()
{
    // A size that is no key of the chosen standard keeps the record held;
    // Lmin and Lmax follow the record only where it is this standard's.
    const StudRecordChoice choice = chooseStudRecord(m_ui->Комбо1->currentText(), m_ui->DD->currentText());
    if (choice.parameters.isEmpty())
        return;
    m_ui->Параметры->setText(choice.parameters);
    m_ui->Lmin->setText(choice.lmin);
    m_ui->Lmax->setText(choice.lmax);
}

void ФормаШпильки::standardClicked()
{
    m_ui->DD->setEditText(QString());
    m_ui->LL->setEditText(QString());
    const QString kind = studStandardKind(m_ui->Комбо1->currentText());
    if (!kind.isEmpty())
        m_ui->Комбо1->setToolTip(kind);
    Очистить();
    AA();
}

void ФормаШпильки::pitchClicked(bool fine)
{
    m_ui->LL->setEditText(QString());
    Очистить();
    refillCombo(m_ui->DD, studSizes(fine ? StudPitch::Fine : StudPitch::Coarse), -1);
    m_ui->DD->setEditText(QString());
    Диаметры();
    AA();
}

void ФормаШпильки::executionClicked(bool second)
{
    showSketch(second ? StudSketch::ExecutionTwo : StudSketch::ExecutionOne);
    m_ui->DD->setEditText(QString());
    m_ui->LL->setEditText(QString());
    Очистить();
}

void ФормаШпильки::sizeClicked()
{
    Очистить();
    m_ui->LL->setEditText(QString());
    ДлинаРезьбы();
    Диаметры();
    const StudRecordChoice choice = chooseStudRecord(m_ui->Комбо1->currentText(), m_ui->DD->currentText());
    refillCombo(m_ui->LL, choice.lengths, -1);
    m_ui->LL->setEditText(QString());
    AA();
}

void ФормаШпильки::sizeLeftEntries()
{
    fillSilently(m_ui->LL, [this] {
        m_ui->LL->clear();
        m_ui->LL->setEditText(QString());
    });
    Очистить();
}

void ФормаШпильки::lengthClicked()
{
    ДлинаРезьбы();
    AA();
}

void ФормаШпильки::AA()
{
    StudsInput input;
    input.standard = m_ui->Комбо1->currentText();
    input.execution = m_ui->Опция4->isChecked() ? StudExecution::Two : StudExecution::One;
    input.pitch = m_ui->Опция2->isChecked() ? StudPitch::Fine : StudPitch::Coarse;
    input.size = m_ui->DD->currentText();
    input.length = m_ui->LL->currentText();
    input.count = m_ui->Текст6->text();
    input.material = m_ui->Комбо2->currentText();
    const StudsOutcome out = computeStuds(input);
    countComputation(this);

    m_ui->Метка6->setText(out.shank);
    m_ui->Поле6->setText(out.screwInEnd);
    m_ui->Поле7->setText(out.nutEnd);
    m_ui->Поле1->setText(out.total);
    m_ui->Текст8->setText(out.designation);
    m_ui->Текст7->setText(out.mass);
    if (out.sketch)
        showSketch(*out.sketch);
    if (out.sideLabelsShown) {
        for (QLabel* label : { m_ui->Метка6, m_ui->Метка7, m_ui->Поле6, m_ui->Поле7 })
            label->setVisible(*out.sideLabelsShown);
    }

    const QString message = studsMessage(out.failure);
    if (message.isEmpty())
        return;
    showMessage(this, message);
    switch (out.failure) {
    case StudsFailure::NoCount:
        m_ui->Текст6->setFocus();
        break;
    case StudsFailure::NoStandard:
        m_ui->Комбо1->setFocus();
        break;
    default:
        m_ui->Комбо2->setFocus();
        break;
    }
}
