#include "threads/round_thread_window.h"
#include "ui_round_thread_window.h"

#include "common/ui/lists_ui.h"
#include "threads/round_thread.h"
#include "threads/thread_card_ui.h"

using namespace Qt::StringLiterals;

Rez_krug::Rez_krug()
    : m_ui(std::make_unique<Ui::Rez_krug>())
{
    // This card opens where the system places it.
    setUpThreadCard(*m_ui, this, false);
    drawSketch(m_ui->Рисунок1, u":/threads/round_nut.svg"_s);
    drawSketch(m_ui->Изображение1, u":/threads/round_bolt.svg"_s);
    connectControls();
    load();
}

Rez_krug::~Rez_krug() = default;

void Rez_krug::connectControls()
{
    onEntryChosen(m_ui->Список1, this, [this] { AA(); });
    onSideChosen(m_ui->Опция1, m_ui->Опция2, this, [this] { chooseSide(); });
}

void Rez_krug::load()
{
    startCardChoices(m_ui->Список1, roundThreadDiameters(), m_ui->Опция1);
    chooseSide();
}

void Rez_krug::chooseSide()
{
    m_ui->Изображение1->setVisible(chosenSide(m_ui->Опция1) == ThreadSide::Bolt);
    AA();
}

void Rez_krug::AA()
{
    const RoundThreadOutcome out = computeRoundThread({ currentItemText(m_ui->Список1), chosenSide(m_ui->Опция1) });
    m_ui->Метка1->setText(out.height);
    m_ui->Метка2->setText(out.major);
    m_ui->Метка3->setText(out.pitchDiameter);
    m_ui->Метка4->setText(out.pitch);
    m_ui->Метка5->setText(out.minor);
    m_ui->Метка6->setText(out.designation);
}
