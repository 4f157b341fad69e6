#include "rolled/pipes/welded_pipes_window.h"
#include "ui_welded_pipes_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/mode_captions_ui.h"
#include "common/ui/options_ui.h"

using namespace Qt::StringLiterals;

Трубы_свар::Трубы_свар()
    : m_ui(std::make_unique<Ui::Трубы_свар>())
{
    setUpForm(*m_ui, this, u":/rolled/welded_icon.svg"_s);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    keepSystemFace({ m_ui->Рамка1, m_ui->Рамка2 });
    installKeyFilter(m_ui->L, u"0123456789.,"_s);
    installKeyFilter(m_ui->K, u"0123456789"_s);
    installKeyFilter(m_ui->Текст13, QString());
    installKeyFilter(m_ui->Текст12, QString());
    connectControls();
    load();
}

Трубы_свар::~Трубы_свар() = default;

void Трубы_свар::connectControls()
{
    for (QRadioButton* option : { m_ui->Опция1, m_ui->Опция2, m_ui->Опция3, m_ui->Опция6 })
        onChosen(option, this, [this] { refresh(List::Standard); });
    onChosen(m_ui->Опция4, this, [this] { chooseMode(true); });
    onChosen(m_ui->Опция5, this, [this] { chooseMode(false); });
    onEntryChosen(m_ui->Комбо7, this, [this] { refresh(List::Diameter); });
    onEntryChosen(m_ui->Комбо8, this, [this] { refresh(List::Wall); });
    connect(m_ui->L, &QLineEdit::textChanged, this, &Трубы_свар::AA);
    connect(m_ui->K, &QLineEdit::textChanged, this, &Трубы_свар::AA);
    sendToXOnDoubleClick(m_ui->Текст12, this);
}

void Трубы_свар::load()
{
    // Before a mode is chosen the computation reads the length mode; choosing
    // the mass mode next replaces that result.
    m_ui->Опция1->setChecked(true);
    m_ui->Опция4->setChecked(true);
    m_ui->Рисунок3->start(true);
}

WeldedStandard Трубы_свар::standard() const
{
    if (m_ui->Опция1->isChecked())
        return WeldedStandard::Gost10704;
    if (m_ui->Опция2->isChecked())
        return WeldedStandard::Gost10706;
    if (m_ui->Опция3->isChecked())
        return WeldedStandard::Gost10707;
    return WeldedStandard::Gost8696;
}

void Трубы_свар::refresh(List from)
{
    if (from == List::Standard)
        Diam();
    if (from != List::Wall)
        Stenka();
    AA();
}

void Трубы_свар::chooseMode(bool massFromLength)
{
    startMode(m_ui->Метка4, m_ui->Метка19, m_ui->L, massFromLength);
    AA();
}

void Трубы_свар::Diam()
{
    refillList(m_ui->Комбо7, weldedDiameterItems(standard()));
}

void Трубы_свар::Stenka()
{
    refillList(m_ui->Комбо8, weldedWallItems(standard(), currentItemText(m_ui->Комбо7)));
}

void Трубы_свар::AA()
{
    countComputation(this);
    const WeldedPipesOutcome out = computeWeldedPipes({ standard(),
        m_ui->Опция4->isChecked() ? PipeMode::MassFromLength : PipeMode::LengthFromMass,
        currentItemText(m_ui->Комбо7), currentItemText(m_ui->Комбо8), m_ui->L->text(), m_ui->K->text() });
    m_ui->Текст12->setText(out.result);
    m_ui->Текст13->setText(out.designation);
}
