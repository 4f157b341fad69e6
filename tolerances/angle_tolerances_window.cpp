#include "tolerances/angle_tolerances_window.h"
#include "ui_angle_tolerances_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/lists_ui.h"
#include "tolerances/angle_tolerances.h"

using namespace Qt::StringLiterals;

Форма62::Форма62()
    : m_ui(std::make_unique<Ui::Форма62>())
{
    setUpForm(*m_ui, this, u":/tolerances/angle_tolerances_icon.svg"_s);
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2 }) {
        // Looked up by the exact text: no completion while editing.
        list->setCompleter(nullptr);
        installKeyFilter(list, QString());
        installKeyFilter(list->lineEdit(), QString());
        connect(list, &QComboBox::activated, this, &Форма62::BB);
        // Backspace and Delete edit the texts: the tolerance follows at once
        // (an edited text that names no cell empties it).
        onListTextEdited(list, this, [this] { BB(); }, [this] { BB(); });
    }
    installKeyFilter(m_ui->Текст1, QString());
    fillSilently(m_ui->Комбо1, [this] {
        m_ui->Комбо1->addItems(angleToleranceIntervals());
        m_ui->Комбо1->setCurrentIndex(0);
    });
    fillSilently(m_ui->Комбо2, [this] {
        m_ui->Комбо2->addItems(angleToleranceDegrees());
        m_ui->Комбо2->setCurrentIndex(7);
    });
    BB();
}

Форма62::~Форма62() = default;

void Форма62::BB()
{
    countComputation(this);
    const AngleToleranceOutcome out = computeAngleTolerance({ m_ui->Комбо1->currentText(), m_ui->Комбо2->currentText() });
    m_ui->Текст1->setText(out.tolerance.value_or(QString()));
}
