/*
 * A window that recomputes the cutting allowances from its three lists and two method buttons
 * whenever any of them changes. It writes the allowance, deviation and marking texts into the
 * result fields. The constructor fills the lists and connects every choice to compute. It then
 * selects the first entries and manual cutting and computes once, so results show before any
 * choice is made.
 */
#include "blanks/cutting_allowances_window.h"
#include "ui_cutting_allowances_window.h"

#include "blanks/cutting_allowances.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/send_to_x_ui.h"

using namespace Qt::StringLiterals;

CuttingAllowancesWindow::CuttingAllowancesWindow()
    : m_ui(std::make_unique<Ui::CuttingAllowancesWindow>())
{
    setUpForm(*m_ui, this, u":/blanks/cutting_allowances_icon.svg"_s);
    // The steel-group list is editable. With no completer, a typed prefix is not finished into an
    // entry, so it can name no group and empty the results.
    m_ui->steelGroup->setCompleter(nullptr);
    fillSilently(m_ui->steelGroup, [this] { m_ui->steelGroup->addItems(steelGroupItems()); });
    fillSilently(m_ui->sheetThickness, [this] { m_ui->sheetThickness->addItems(sheetThicknessItems()); });
    fillSilently(m_ui->sheetSize, [this] { m_ui->sheetSize->addItems(sheetSizeItems()); });
    for (QWidget* field : { static_cast<QWidget*>(m_ui->steelGroup),
             static_cast<QWidget*>(m_ui->steelGroup->lineEdit()), static_cast<QWidget*>(m_ui->sheetThickness),
             static_cast<QWidget*>(m_ui->sheetSize), static_cast<QWidget*>(m_ui->allowanceResult),
             static_cast<QWidget*>(m_ui->deviationResult), static_cast<QWidget*>(m_ui->markingResult) })
        installKeyFilter(field, QString());

    // Backspace in the steel group recomputes at once: a shortened text
    // names no group and empties the results.
    const auto recompute = [this] { compute(); };
    for (QComboBox* list : { m_ui->steelGroup, m_ui->sheetThickness, m_ui->sheetSize })
        onChoice(list, this, recompute, recompute);
    // A change of either method button runs the same recompute as the lists.
    onChoice({ m_ui->manualCutting, m_ui->machineCutting }, this, recompute);
    // The allowance alone goes to register X; "-" stands for no value.
    onDoubleClick(m_ui->allowanceResult, [this] {
        if (m_ui->allowanceResult->text() != u"-"_s)
            sendResultToX(this, m_ui->allowanceResult->text());
    });

    fillSilently(this, [this] {
        m_ui->steelGroup->setCurrentIndex(0);
        m_ui->sheetThickness->setCurrentIndex(0);
        m_ui->sheetSize->setCurrentIndex(0);
    });
    m_ui->manualCutting->setChecked(true);
    // The first entries with manual cutting give 5, 3 and 6.5: cell {5, 3}, no addend and half cut
    // 1.5.
    compute();
}

CuttingAllowancesWindow::~CuttingAllowancesWindow() = default;

void CuttingAllowancesWindow::compute()
{
    writingResults(this);
    // A text that matches no entry of its list makes every result empty.
    const CuttingAllowancesOutcome out = computeCuttingAllowances({ .steelGroup = entryOrTypedText(m_ui->steelGroup),
        .manual = m_ui->manualCutting->isChecked(),
        .thickness = entryOrTypedText(m_ui->sheetThickness),
        .size = entryOrTypedText(m_ui->sheetSize) });
    m_ui->allowanceResult->setText(out.allowance);
    m_ui->deviationResult->setText(out.deviation);
    m_ui->markingResult->setText(out.marking);
}
