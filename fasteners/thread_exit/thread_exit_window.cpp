#include "fasteners/thread_exit/thread_exit_window.h"
#include "ui_thread_exit_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "fasteners/thread_exit/thread_exit.h"

using namespace Qt::StringLiterals;

ВыходРезьбы::ВыходРезьбы()
    : m_ui(std::make_unique<Ui::ВыходРезьбы>())
{
    setUpForm(*m_ui, this, u":/fasteners/thread_exit_icon.svg"_s);
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3, m_ui->Комбо5, m_ui->Комбо6 })
        guardChoiceList(list);
    connectControls();
    load();
}

ВыходРезьбы::~ВыходРезьбы() = default;

void ВыходРезьбы::connectControls()
{
    connect(m_ui->Комбо3, &QComboBox::activated, this, &ВыходРезьбы::sideClicked);
    onListTextEdited(m_ui->Комбо3, this, [this] { sideClicked(); }, [this] { clearCaptions(); });
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо5, m_ui->Комбо6 }) {
        connect(list, &QComboBox::activated, this, &ВыходРезьбы::AA);
        onListTextEdited(list, this, [this] { AA(); }, [this] { clearCaptions(); });
    }
}

void ВыходРезьбы::load()
{
    refillCombo(m_ui->Комбо1, threadExitGrooves());
    refillCombo(m_ui->Комбо2, threadExitPitches());
    refillCombo(m_ui->Комбо3, threadExitSides());
    refillCombo(m_ui->Комбо6, threadExitUndercuts());
    sideClicked();
    centerOnScreen(this);
}

void ВыходРезьбы::sideClicked()
{
    const bool external = chosenEntry(m_ui->Комбо3) == 0;
    drawSketch(m_ui->Рисунок1, external ? u":/fasteners/exit_runout_0.svg"_s : u":/fasteners/exit_runout_2.svg"_s);
    drawSketch(m_ui->Рисунок2, external ? u":/fasteners/exit_groove_0.svg"_s : u":/fasteners/exit_groove_1.svg"_s);
    refillCombo(m_ui->Комбо5, threadExitRunOuts(external ? 0 : 1));
    m_ui->Комбо1->setVisible(!external);
    m_ui->Метка11->setVisible(!external);
    AA();
}

void ВыходРезьбы::AA()
{
    const ThreadExitOutcome out = computeThreadExit({ chosenEntry(m_ui->Комбо3), m_ui->Комбо2->currentText(),
        chosenEntry(m_ui->Комбо5), chosenEntry(m_ui->Комбо6), chosenEntry(m_ui->Комбо1) });
    countComputation(this);
    m_ui->Метка4->setText(out.runOut);
    m_ui->Метка2->setText(out.undercut);
    m_ui->Метка9->setText(out.grooveDiameter);
    m_ui->Метка5->setText(out.widthMin);
    m_ui->Метка6->setText(out.widthMax);
    m_ui->Метка7->setText(out.radius);
}

void ВыходРезьбы::clearCaptions()
{
    for (QLabel* caption : { m_ui->Метка2, m_ui->Метка4, m_ui->Метка5, m_ui->Метка6, m_ui->Метка7, m_ui->Метка9 })
        caption->clear();
}
