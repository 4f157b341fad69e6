#include "blanks/cutting_allowances_window.h"
#include "ui_cutting_allowances_window.h"

#include "blanks/cutting_allowances.h"
#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/send_to_x_ui.h"

using namespace Qt::StringLiterals;

Форма57::Форма57()
    : m_ui(std::make_unique<Ui::Форма57>())
{
    setUpForm(*m_ui, this, u":/blanks/cutting_allowances_icon.svg"_s);
    m_ui->Комбо1->setCompleter(nullptr);
    fillSilently(m_ui->Комбо1, [this] { m_ui->Комбо1->addItems(steelGroupItems()); });
    fillSilently(m_ui->Комбо2, [this] { m_ui->Комбо2->addItems(sheetThicknessItems()); });
    fillSilently(m_ui->Комбо3, [this] { m_ui->Комбо3->addItems(sheetSizeItems()); });
    for (QWidget* field : { static_cast<QWidget*>(m_ui->Комбо1), static_cast<QWidget*>(m_ui->Комбо1->lineEdit()),
             static_cast<QWidget*>(m_ui->Комбо2), static_cast<QWidget*>(m_ui->Комбо3),
             static_cast<QWidget*>(m_ui->Текст1), static_cast<QWidget*>(m_ui->Текст2),
             static_cast<QWidget*>(m_ui->Текст3) })
        installKeyFilter(field, QString());

    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3 })
        connect(list, &QComboBox::activated, this, &Форма57::AAA);
    // Backspace in the steel group recomputes at once: a shortened text
    // names no group and empties the results.
    onListTextEdited(
        m_ui->Комбо1, this, [this] { AAA(); }, [this] { AAA(); });
    onChosen(m_ui->Опция1, this, [this] { AAA(); });
    onChosen(m_ui->Опция2, this, [this] { AAA(); });
    // The allowance alone goes to register X; "-" stands for no value.
    onDoubleClick(m_ui->Текст1, [this] {
        if (m_ui->Текст1->text() != u"-"_s)
            sendResultToX(this, m_ui->Текст1->text());
    });

    fillSilently(this, [this] {
        m_ui->Комбо1->setCurrentIndex(0);
        m_ui->Комбо2->setCurrentIndex(0);
        m_ui->Комбо3->setCurrentIndex(0);
    });
    m_ui->Опция1->setChecked(true);
    AAA();
}

Форма57::~Форма57() = default;

void Форма57::AAA()
{
    countComputation(this);
    const CuttingAllowancesOutcome out = computeCuttingAllowances({ m_ui->Комбо1->currentText(),
        m_ui->Опция1->isChecked(), m_ui->Комбо2->currentText(), m_ui->Комбо3->currentText() });
    m_ui->Текст1->setText(out.allowance);
    m_ui->Текст2->setText(out.deviation);
    m_ui->Текст3->setText(out.marking);
}
