#include "tolerances/tapers_window.h"
#include "ui_tapers_window.h"

#include "common/number_text.h"
#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/send_to_x_ui.h"
#include "tolerances/tapers.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

Форма11::Форма11()
    : m_ui(std::make_unique<Ui::Форма11>())
{
    setUpForm(*m_ui, this, u":/tolerances/taper_icon.svg"_s);
    m_ui->Список1->addItems(taperEntries());
    installKeyFilter(m_ui->Текст1, QString());
    installKeyFilter(m_ui->Текст2, QString());
    onEntryChosen(m_ui->Список1, this, [this] { taperChosen(); });
    sendAngleToXOnDoubleClick(m_ui->Текст1, [this] { return angle(true); });
    sendAngleToXOnDoubleClick(m_ui->Текст2, [this] { return angle(false); });
    connect(m_ui->Комманда2, &QPushButton::clicked, this, &Форма11::copyDescription);
    m_ui->Список1->setCurrentRow(taperEntries().indexOf(u"1 : 200"_s));
}

Форма11::~Форма11() = default;

void Форма11::taperChosen()
{
    countComputation(this);
    m_computed = computeTaper({ currentItemText(m_ui->Список1) });
    const TaperOutcome& out = m_computed;
    m_ui->Текст1->setText(out.fullAngle);
    m_ui->Текст2->setText(out.sideAngle);
    m_ui->Т1->setText(out.fullRadians);
    m_ui->Т2->setText(out.sideRadians);
    m_ui->Текст3->setPlainText(out.application);
}

void Форма11::copyDescription()
{
    QGuiApplication::clipboard()->setText(taperDescription(currentItemText(m_ui->Список1), m_ui->Текст1->text(),
                                                           m_ui->Текст2->text(), m_ui->Текст3->toPlainText()));
}

AngleForX Форма11::angle(bool full) const
{
    // Beside register X goes the text of the angle sent, not what Backspace
    // may have left of the box.
    // In degrees register X takes the angle as the window computed it.
    const QString radians = (full ? m_ui->Т1 : m_ui->Т2)->text();
    const double degrees = full ? m_computed.fullDegrees : m_computed.sideDegrees;
    return { radians, formatNumber(degrees), full ? m_computed.fullAngle : m_computed.sideAngle };
}
