#include "rolled/pipes/stainless_pipes_window.h"
#include "ui_stainless_pipes_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/mode_captions_ui.h"
#include "common/ui/options_ui.h"

using namespace Qt::StringLiterals;

Форма29::Форма29(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::Форма29>())
{
    setUpForm(*m_ui, this, u":/rolled/stainless_icon.svg"_s);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    installKeyFilter(m_ui->Комбо1, QString());
    installKeyFilter(m_ui->Комбо1->lineEdit(), QString());
    installKeyFilter(m_ui->Текст1, u"0123456789.,"_s);
    installKeyFilter(m_ui->Текст2, u"0123456789.,"_s);
    installKeyFilter(m_ui->Текст3, QString());
    installKeyFilter(m_ui->Текст4, QString());
    connectControls();
    load();
}

Форма29::~Форма29() = default;

void Форма29::connectControls()
{
    onChosen(m_ui->Опция1, this, [this] { chooseMode(true); });
    onChosen(m_ui->Опция2, this, [this] { chooseMode(false); });
    for (QRadioButton* option : { m_ui->Опция3, m_ui->Опция4, m_ui->Опция5 })
        onChosen(option, this, [this] { refresh(List::Standard); });
    onEntryChosen(m_ui->Список1, this, [this] { refresh(List::Diameter); });
    onEntryChosen(m_ui->Список2, this, [this] { refresh(List::Wall); });
    connect(m_ui->Комбо1, &QComboBox::activated, this, [this] { refresh(List::Grade); });
    onListTextEdited(m_ui->Комбо1, this, [this] { refresh(List::Grade); }, [this] { AA(); });
    connect(m_ui->Текст1, &QLineEdit::textChanged, this, &Форма29::AA);
    connect(m_ui->Текст2, &QLineEdit::textChanged, this, &Форма29::AA);
    sendToXOnDoubleClick(m_ui->Текст3, this);
}

void Форма29::load()
{
    setTiledBackground(this, picture(u":/common/pale_tile.svg"_s, QSize(32, 32)));
    centerOnScreen(this);

    fillSilently(m_ui->Опция1, [this] { m_ui->Опция1->setChecked(true); });
    chooseMode(true);
    fillSilently(m_ui->Опция3, [this] { m_ui->Опция3->setChecked(true); });
    refresh(List::Standard);
    fillSilently(m_ui->Текст2, [this] { m_ui->Текст2->setText(u"1"_s); });
    startMode(m_ui->Метка5, m_ui->Метка7, m_ui->Текст1, true);
    m_ui->Рисунок3->start(true);
    Stenka();
    AA();
}

StainlessStandard Форма29::standard() const
{
    if (m_ui->Опция3->isChecked())
        return StainlessStandard::Seamless9941;
    if (m_ui->Опция4->isChecked())
        return StainlessStandard::ThinWalled10498;
    return StainlessStandard::Welded11068;
}

void Форма29::chooseMode(bool massFromLength)
{
    startMode(m_ui->Метка5, m_ui->Метка7, m_ui->Текст1, massFromLength);
    AA();
}

void Форма29::refresh(List from)
{
    if (from == List::Standard) {
        Stal();
        Diam();
    }
    if (from != List::Wall)
        Stenka();
    AA();
}

void Форма29::Stal()
{
    // Setting the text selects the entry that bears it, as the grade list
    // does; it raises no click.
    const QStringList& grades = stainlessGrades(standard());
    refillCombo(m_ui->Комбо1, grades, static_cast<int>(grades.indexOf(stainlessDefaultGrade())));
}

void Форма29::Diam()
{
    refillList(m_ui->Список1, stainlessDiameterItems(standard()));
}

void Форма29::Stenka()
{
    // A grade text edited away from its entry selects no entry at all.
    QComboBox* grade = m_ui->Комбо1;
    int gradePosition = grade->currentIndex();
    if (gradePosition >= 0 && grade->itemText(gradePosition) != grade->currentText())
        gradePosition = -1;
    refillList(m_ui->Список2, stainlessWalls(standard(), currentItemText(m_ui->Список1), gradePosition));
}

void Форма29::AA()
{
    countComputation(this);
    // A grade edited to none of the list has no density: no mass and no
    // designation rather than a mass of 0.
    if (!textIsEntry(m_ui->Комбо1)) {
        m_ui->Текст3->clear();
        m_ui->Текст4->clear();
        return;
    }
    StainlessInput input;
    input.standard = standard();
    input.direction
        = m_ui->Опция1->isChecked() ? StainlessDirection::MassFromLength : StainlessDirection::LengthFromMass;
    input.diameterItem = currentItemText(m_ui->Список1);
    input.wallItem = currentItemText(m_ui->Список2);
    input.grade = m_ui->Комбо1->currentText();
    input.amount = m_ui->Текст1->text();
    input.count = m_ui->Текст2->text();

    const StainlessOutcome outcome = computeStainlessPipes(input);
    m_ui->Текст3->setText(outcome.result);
    m_ui->Текст4->setText(outcome.designation);
}
