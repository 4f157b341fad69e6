/*
 * The valve thread card: one size list whose choice fills six captions beside a fixed sketch.
 */
#include "threads/valve_thread_window.h"
#include "ui_valve_thread_window.h"

#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "threads/thread_card_ui.h"
#include "threads/valve_thread.h"

using namespace Qt::StringLiterals;

ValveThreadWindow::ValveThreadWindow()
    : m_ui(std::make_unique<Ui::ValveThreadWindow>())
{
    setUpThreadCard(*m_ui, this);
    drawSketch(m_ui->sketch, u":/threads/valve_thread.svg"_s);
    // The handler is connected before the list is filled. Because startCardChoices fills the list
    // silently, the explicit compute below gives the first captions.
    onChoice(m_ui->sizeList, this, [this] { compute(); });
    startCardChoices(m_ui->sizeList, valveThreadSizes());
    compute();
}

ValveThreadWindow::~ValveThreadWindow() = default;

void ValveThreadWindow::compute()
{
    writingResults(this);
    // The current item's text is looked up as it stands; an unknown text falls to the third row.
    const ValveThreadOutcome out = valveThreadCaptions(currentItemText(m_ui->sizeList));
    m_ui->majorDiameterResult->setText(out.major);
    m_ui->pitchDiameterResult->setText(out.pitchDiameter);
    m_ui->minorDiameterResult->setText(out.minor);
    m_ui->workingLengthResult->setText(out.workingLength);
    m_ui->mainPlaneResult->setText(out.mainPlane);
    m_ui->designationResult->setText(out.designation);
}
