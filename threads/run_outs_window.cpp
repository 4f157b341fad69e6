#include "threads/run_outs_window.h"
#include "ui_run_outs_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "threads/run_outs.h"
#include "threads/thread_card_ui.h"

using namespace Qt::StringLiterals;

namespace {

QString runOutSketch(int index)
{
    return u":/threads/runout_%1.svg"_s.arg(index);
}

QString grooveSketch(int index)
{
    return u":/threads/groove_%1.svg"_s.arg(index);
}

} // namespace

Сбеги::Сбеги()
    : m_ui(std::make_unique<Ui::Сбеги>())
{
    setUpForm(*m_ui, this, kThreadCardIcon);
    for (QComboBox* list : lists())
        guardChoiceList(list);
    connectControls();
    load();
}

Сбеги::~Сбеги() = default;

QList<QComboBox*> Сбеги::lists() const
{
    return { m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3, m_ui->Комбо4, m_ui->Комбо5, m_ui->Комбо6, m_ui->Комбо7 };
}

void Сбеги::connectControls()
{
    const auto onList = [this](QComboBox* list, std::function<void()> handler) {
        connect(list, &QComboBox::activated, this, handler);
        onListTextEdited(list, this, handler, [this] { clearCaptions(); });
    };
    onList(m_ui->Комбо1, [this] { typeClicked(); });
    onList(m_ui->Комбо3, [this] {
        tip();
        AA();
    });
    onList(m_ui->Комбо6, [this] {
        tip();
        AA();
    });
    for (QComboBox* list : { m_ui->Комбо2, m_ui->Комбо4, m_ui->Комбо5, m_ui->Комбо7 })
        onList(list, [this] { AA(); });
}

void Сбеги::load()
{
    refillCombo(m_ui->Комбо1, runOutTypes());
    refillCombo(m_ui->Комбо3, runOutSides());
    refillCombo(m_ui->Комбо5, { u"нормальный"_s, u"уменьшенный"_s });
    refillCombo(m_ui->Комбо6, { u"тип 1"_s, u"тип 2"_s });
    refillCombo(m_ui->Комбо7, { u"нормальная"_s, u"узкая"_s });
    typeClicked();
    centerOnScreen(this);
}

void Сбеги::typeClicked()
{
    const int type = chosenEntry(m_ui->Комбо1);
    m_ui->Метка1->setText(runOutSizeCaption(type));
    refillCombo(m_ui->Комбо2, runOutSizes(type));
    tip();
    AA();
}

void Сбеги::tip()
{
    const int side = chosenEntry(m_ui->Комбо3);
    const RunOutLayout layout = runOutLayout(chosenEntry(m_ui->Комбо1), side, chosenEntry(m_ui->Комбо6));
    m_ui->Рамка1->setVisible(layout.runOutFrameShown);
    // The note lies in the run-out frame's place.
    m_ui->Метка12->setVisible(!layout.runOutFrameShown);
    if (layout.runOutSketch)
        drawSketch(m_ui->Рисунок1, runOutSketch(*layout.runOutSketch));
    if (layout.grooveSketch)
        drawSketch(m_ui->Рисунок2, grooveSketch(*layout.grooveSketch));
    m_ui->Комбо6->setVisible(layout.grooveTypeShown);
    m_ui->Метка4->setVisible(layout.grooveCaptionShown);
    m_ui->Комбо7->setVisible(layout.grooveWidthShown);
    refillCombo(m_ui->Комбо4, layout.angles);
    m_ui->Комбо4->setVisible(layout.angleListShown);
    m_ui->Метка2->setText(layout.angleCaption);
    m_ui->Метка2->setVisible(layout.angleCaptionShown);
    m_ui->Метка3->setVisible(layout.undercutShown);
    m_ui->Комбо5->setVisible(layout.undercutShown);
}

void Сбеги::AA()
{
    countComputation(this);
    RunOutInput in;
    in.type = chosenEntry(m_ui->Комбо1);
    in.side = chosenEntry(m_ui->Комбо3);
    in.size = m_ui->Комбо2->currentText();
    in.sizePosition = chosenEntry(m_ui->Комбо2);
    in.angle = chosenEntry(m_ui->Комбо4);
    in.undercut = chosenEntry(m_ui->Комбо5);
    in.grooveType = chosenEntry(m_ui->Комбо6);
    in.grooveWidth = chosenEntry(m_ui->Комбо7);
    if (in.sizePosition < 0) {
        clearCaptions();
        return;
    }
    const RunOutOutcome out = computeRunOuts(in);
    m_ui->Метка5->setText(out.undercut);
    m_ui->Метка6->setText(out.runOut);
    m_ui->Метка7->setText(out.grooveWidth);
    m_ui->Метка8->setText(out.grooveDiameter);
    m_ui->Метка11->setVisible(out.footnoteShown);
    m_ui->Метка9->setText(out.chamfer);
}

void Сбеги::clearCaptions()
{
    for (QLabel* caption : { m_ui->Метка5, m_ui->Метка6, m_ui->Метка7, m_ui->Метка8, m_ui->Метка9 })
        caption->clear();
    m_ui->Метка11->hide();
}
