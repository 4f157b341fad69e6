/*
 * Shows one standard taper at a time. Choosing a list entry runs computeTaper, keeps its outcome,
 * and writes the angle texts and the uses into the boxes. The kept outcome then answers the double
 * clicks that send either angle to register X. The copy button reads the boxes as they currently
 * are.
 */
#include "tolerances/tapers_window.h"
#include "ui_tapers_window.h"

#include "common/number_text.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/send_to_x_ui.h"
#include "tolerances/tapers.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

TapersWindow::TapersWindow()
    : m_ui(std::make_unique<Ui::TapersWindow>())
{
    setUpForm(*m_ui, this, u":/tolerances/taper_icon.svg"_s);
    m_ui->taperList->addItems(taperEntries());
    installKeyFilter(m_ui->fullAngle, QString());
    installKeyFilter(m_ui->sideAngle, QString());
    onChoice(m_ui->taperList, this, [this] { compute(); });
    sendAngleToXOnDoubleClick(m_ui->fullAngle, [this] { return angle(true); });
    sendAngleToXOnDoubleClick(m_ui->sideAngle, [this] { return angle(false); });
    connect(m_ui->copyButton, &QPushButton::clicked, this, &TapersWindow::copyDescription);
    // indexOf returns -1 if the entry is missing from the list, and setCurrentRow(-1) then leaves
    // no row selected.
    m_ui->taperList->setCurrentRow(taperEntries().indexOf(u"1 : 200"_s));
}

TapersWindow::~TapersWindow() = default;

void TapersWindow::compute()
{
    writingResults(this);
    // The outcome is stored in m_computed because angle() reads the degrees and the angle texts
    // from it later, not from the boxes.
    m_computed = computeTaper({ .entry = currentItemText(m_ui->taperList) });
    const TaperOutcome& out = m_computed;
    m_ui->fullAngle->setText(out.fullAngle);
    m_ui->sideAngle->setText(out.sideAngle);
    m_ui->fullAngleRadians->setText(out.fullRadians);
    m_ui->sideAngleRadians->setText(out.sideRadians);
    m_ui->application->setPlainText(out.application);
}

void TapersWindow::copyDescription()
{
    QGuiApplication::clipboard()->setText(taperDescription(currentItemText(m_ui->taperList), m_ui->fullAngle->text(),
                                                           m_ui->sideAngle->text(), m_ui->application->toPlainText()));
}

AngleForX TapersWindow::angle(bool full) const
{
    // Beside register X goes the text of the angle sent, not what Backspace
    // may have left of the box.
    // In degrees register X takes the angle as the window computed it.
    const QString radians = (full ? m_ui->fullAngleRadians : m_ui->sideAngleRadians)->text();
    // Taking degrees from the kept outcome keeps them exact. Parsing them back from the rounded
    // radian or degrees-minutes-seconds text would lose precision.
    const double degrees = full ? m_computed.fullDegrees : m_computed.sideDegrees;
    return { radians, formatNumber(degrees), full ? m_computed.fullAngle : m_computed.sideAngle };
}
