#include "threads/valve_thread_window.h"
#include "ui_valve_thread_window.h"

#include "common/ui/lists_ui.h"
#include "threads/thread_card_ui.h"
#include "threads/valve_thread.h"

using namespace Qt::StringLiterals;

Rez_KW::Rez_KW()
    : m_ui(std::make_unique<Ui::Rez_KW>())
{
    setUpThreadCard(*m_ui, this, true);
    drawSketch(m_ui->Изображение1, u":/threads/valve_thread.svg"_s);
    onEntryChosen(m_ui->Список1, this, [this] { AA(); });
    startCardChoices(m_ui->Список1, valveThreadSizes());
    AA();
}

Rez_KW::~Rez_KW() = default;

void Rez_KW::AA()
{
    const ValveThreadOutcome out = valveThreadCaptions(currentItemText(m_ui->Список1));
    m_ui->Метка3->setText(out.major);
    m_ui->Метка4->setText(out.pitchDiameter);
    m_ui->Метка5->setText(out.minor);
    m_ui->Метка6->setText(out.workingLength);
    m_ui->Метка7->setText(out.mainPlane);
    m_ui->Метка9->setText(out.designation);
}
