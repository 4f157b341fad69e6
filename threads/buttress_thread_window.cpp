#include "threads/buttress_thread_window.h"
#include "ui_buttress_thread_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/lists_ui.h"
#include "threads/buttress_thread.h"
#include "threads/thread_card_ui.h"

using namespace Qt::StringLiterals;

Rez_up45::Rez_up45()
    : m_ui(std::make_unique<Ui::Rez_up45>())
{
    setUpThreadCard(*m_ui, this, true);
    drawSketch(m_ui->Изображение1, u":/threads/buttress_bolt.svg"_s);
    drawSketch(m_ui->Изображение2, u":/threads/buttress_nut.svg"_s);
    connectControls();
    load();
}

Rez_up45::~Rez_up45() = default;

void Rez_up45::connectControls()
{
    onEntryChosen(m_ui->Список1, this, [this] { Шаг(); });
    onEntryChosen(m_ui->Список2, this, [this] { AA(); });
    onSideChosen(m_ui->Опция1, m_ui->Опция2, this, [this] { chooseSide(); });
}

void Rez_up45::load()
{
    startCardChoices(m_ui->Список1, buttressDiameters(), m_ui->Опция1);
    chooseSide();
    Шаг();
}

void Rez_up45::chooseSide()
{
    const bool bolt = chosenSide(m_ui->Опция1) == ThreadSide::Bolt;
    m_ui->Изображение1->setVisible(bolt);
    m_ui->Изображение2->setVisible(!bolt);
    AA();
}

void Rez_up45::Шаг()
{
    refillPitches(m_ui->Список2, buttressPitches(currentItemText(m_ui->Список1)));
    AA();
}

void Rez_up45::AA()
{
    countComputation(this);
    const ButtressOutcome out = computeButtress(
        { currentItemText(m_ui->Список1), currentItemText(m_ui->Список2), chosenSide(m_ui->Опция1) });
    m_ui->Метка2->setText(out.pitch);
    m_ui->Метка3->setText(out.height);
    m_ui->Метка4->setText(out.major);
    m_ui->Метка5->setText(out.pitchDiameter);
    m_ui->Метка6->setText(out.minor);
    m_ui->Метка9->setText(out.radius);
    m_ui->Метка9->setVisible(out.radiusShown);
    m_ui->Метка7->setText(out.designation);
}
