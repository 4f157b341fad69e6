#include "rolled/pipes/pipe_blanks_window.h"
#include "ui_pipe_blanks_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/mode_captions_ui.h"
#include "common/ui/options_ui.h"

using namespace Qt::StringLiterals;

Трубы_заготовки::Трубы_заготовки()
    : m_ui(std::make_unique<Ui::Трубы_заготовки>())
{
    setUpForm(*m_ui, this, u":/rolled/blanks_icon.svg"_s);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    keepSystemFace({ m_ui->Рамка1, m_ui->Рамка2 });
    // The keys reach the grade list, which hands them to its line edit
    // directly.
    installKeyFilter(m_ui->Комбо1, QString());
    installKeyFilter(m_ui->Комбо1->lineEdit(), QString());
    installKeyFilter(m_ui->L, u"0123456789.,"_s);
    installKeyFilter(m_ui->K, u"0123456789"_s);
    installKeyFilter(m_ui->Текст13, QString());
    installKeyFilter(m_ui->Текст12, QString());
    connectControls();
    load();
}

Трубы_заготовки::~Трубы_заготовки() = default;

void Трубы_заготовки::connectControls()
{
    onChosen(m_ui->Опция1, this, [this] { refresh(List::Kind); });
    onChosen(m_ui->Опция2, this, [this] { refresh(List::Kind); });
    onChosen(m_ui->Опция3, this, [this] { chooseMode(true); });
    onChosen(m_ui->Опция4, this, [this] { chooseMode(false); });
    onEntryChosen(m_ui->Список1, this, [this] { refresh(List::Diameter); });
    onEntryChosen(m_ui->Список2, this, [this] { refresh(List::Wall); });
    // A grade shortened with Backspace takes the designation away at once,
    // so it never shows a grade that is not on screen.
    connect(m_ui->Комбо1, &QComboBox::activated, this, &Трубы_заготовки::AA);
    onListTextEdited(m_ui->Комбо1, this, [this] { AA(); }, [this] { AA(); });
    connect(m_ui->L, &QLineEdit::textChanged, this, &Трубы_заготовки::AA);
    connect(m_ui->K, &QLineEdit::textChanged, this, &Трубы_заготовки::AA);
    sendToXOnDoubleClick(m_ui->Текст12, this);
}

void Трубы_заготовки::load()
{
    // Before a mode is chosen the computation reads the length mode; choosing
    // the mass mode next replaces that result.
    m_ui->Опция1->setChecked(true);
    m_ui->Опция3->setChecked(true);
    m_ui->Рисунок3->start(true);
}

BlankKind Трубы_заготовки::kind() const
{
    return m_ui->Опция1->isChecked() ? BlankKind::HotDeformed : BlankKind::ColdDeformed;
}

void Трубы_заготовки::refresh(List from)
{
    if (from == List::Kind) {
        Metall();
        Diametr();
    }
    if (from != List::Wall)
        Stenka();
    AA();
}

void Трубы_заготовки::chooseMode(bool massFromLength)
{
    // The number in the length box stays; it is read anew as the mode says.
    showModeCaptions(m_ui->Метка4, m_ui->Метка19, massFromLength);
    AA();
}

void Трубы_заготовки::Metall()
{
    refillCombo(m_ui->Комбо1, blankGradeItems(kind()));
}

void Трубы_заготовки::Diametr()
{
    refillList(m_ui->Список1, blankDiameterItems(kind()));
}

void Трубы_заготовки::Stenka()
{
    refillList(m_ui->Список2, blankWallItems(kind(), currentItemText(m_ui->Список1)));
}

void Трубы_заготовки::AA()
{
    countComputation(this);
    // A grade edited to no entry of the list reads as no grade: the mass
    // stands, the designation goes.
    const QString grade = textIsEntry(m_ui->Комбо1) ? m_ui->Комбо1->currentText() : QString();
    const PipeBlanksOutcome out = computePipeBlanks({ m_ui->Опция3->isChecked() ? PipeMode::MassFromLength
                                                                                 : PipeMode::LengthFromMass,
        currentItemText(m_ui->Список1), currentItemText(m_ui->Список2), grade, m_ui->L->text(), m_ui->K->text() });
    m_ui->Текст12->setText(out.result);
    m_ui->Текст13->setText(out.designation);
}
