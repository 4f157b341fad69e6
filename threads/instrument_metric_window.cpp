#include "threads/instrument_metric_window.h"
#include "ui_instrument_metric_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/lists_ui.h"
#include "threads/instrument_metric.h"
#include "threads/thread_card_ui.h"

using namespace Qt::StringLiterals;

Rez_metr_pr::Rez_metr_pr()
    : m_ui(std::make_unique<Ui::Rez_metr_pr>())
{
    setUpThreadCard(*m_ui, this, true);
    drawSketch(m_ui->Рисунок1, u":/threads/metric_nut.svg"_s);
    drawSketch(m_ui->Изображение1, u":/threads/metric_bolt.svg"_s);
    connectControls();
    load();
}

Rez_metr_pr::~Rez_metr_pr() = default;

void Rez_metr_pr::connectControls()
{
    onEntryChosen(m_ui->Список1, this, [this] { Shag(); });
    onEntryChosen(m_ui->Список2, this, [this] { AA(); });
    onSideChosen(m_ui->Опция1, m_ui->Опция2, this, [this] { chooseSide(); });
}

void Rez_metr_pr::load()
{
    startCardChoices(m_ui->Список1, instrumentMetricDiameters(), m_ui->Опция1);
    chooseSide();
    Shag();
}

void Rez_metr_pr::chooseSide()
{
    const bool bolt = chosenSide(m_ui->Опция1) == ThreadSide::Bolt;
    m_ui->Изображение1->setVisible(bolt);
    AA();
}

void Rez_metr_pr::Shag()
{
    refillPitches(m_ui->Список2, instrumentMetricPitches(currentItemText(m_ui->Список1)));
    AA();
}

void Rez_metr_pr::AA()
{
    countComputation(this);
    const InstrumentMetricOutcome out = computeInstrumentMetric(
        { currentItemText(m_ui->Список1), currentItemText(m_ui->Список2), chosenSide(m_ui->Опция1) });
    m_ui->D1->setText(out.D1);
    m_ui->D2->setText(out.D2);
    m_ui->D3->setText(out.D3);
    m_ui->h->setText(out.h);
    m_ui->P->setText(out.P);
    m_ui->Метка3->setText(out.radius);
    m_ui->Метка3->setVisible(out.radiusShown);
    m_ui->Метка1->setText(out.designation);
}
