#include "tolerances/general_tolerances_window.h"
#include "ui_general_tolerances_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/line_breaks.h"
#include "common/ui/lists_ui.h"
#include "tolerances/general_tolerances.h"
#include "tolerances/kind_state_ui.h"

using namespace Qt::StringLiterals;

GeneralTolerancesWindow::GeneralTolerancesWindow()
    : m_ui(std::make_unique<Ui::GeneralTolerancesWindow>())
{
    setUpForm(*m_ui, this, u":/tolerances/general_tolerances_icon.svg"_s);
    for (QComboBox* list : { m_ui->toleranceKind, m_ui->sizeInterval, m_ui->accuracyDegree }) {
        // Looked up by the exact text: no completion while editing.
        list->setCompleter(nullptr);
    }
    connect(m_ui->toleranceKind, &QComboBox::activated, this, &GeneralTolerancesWindow::chooseKind);
    connect(m_ui->sizeInterval, &QComboBox::activated, this, &GeneralTolerancesWindow::compute);
    connect(m_ui->accuracyDegree, &QComboBox::activated, this, &GeneralTolerancesWindow::compute);
    // An edited text is looked up at once: a kind text that names no kind,
    // or an interval or degree that names no cell, shows no value.
    onListTextEdited(m_ui->toleranceKind, this, [this] { chooseKind(); }, [this] { m_ui->toleranceValue->clear(); });
    for (QComboBox* list : { m_ui->sizeInterval, m_ui->accuracyDegree })
        onListTextEdited(list, this, [this] { compute(); }, [this] { compute(); });

    fillSilently(m_ui->toleranceKind, [this] {
        m_ui->toleranceKind->addItems(kindNames(generalToleranceKinds()));
        m_ui->toleranceKind->setCurrentIndex(m_ui->toleranceKind->findText(u"радиального биения"_s));
    });
    fillSilently(m_ui->sizeInterval, [this] {
        m_ui->sizeInterval->addItems(shortSizeIntervals());
        m_ui->sizeInterval->setCurrentIndex(0);
    });
    fillSilently(m_ui->accuracyDegree, [this] {
        m_ui->accuracyDegree->addItems(generalToleranceDegrees());
        m_ui->accuracyDegree->setCurrentIndex(0);
    });
    storeKind();
    compute();
}

GeneralTolerancesWindow::~GeneralTolerancesWindow() = default;

void GeneralTolerancesWindow::chooseKind()
{
    storeKind();
    refillIntervalList();
    compute();
}

void GeneralTolerancesWindow::storeKind()
{
    const std::optional<ToleranceKind> kind
        = writeKindState(generalToleranceKinds(), m_ui->toleranceKind->currentText(), m_ui->intervalSetState, m_ui->tableState);
    if (kind)
        m_ui->notes->setText(normalizeLineBreaks(generalToleranceNotes(kind->table)));
}

void GeneralTolerancesWindow::refillIntervalList()
{
    refillIntervals(m_ui->sizeInterval, m_ui->intervalSetState);
}

void GeneralTolerancesWindow::compute()
{
    countComputation(this);
    GeneralToleranceOutcome out;
    // The value belongs to the kind on screen: none while its text names no
    // kind.
    if (kindNamed(generalToleranceKinds(), m_ui->toleranceKind->currentText()))
        out = computeGeneralTolerance({ m_ui->tableState->text().toInt(), m_ui->sizeInterval->currentText(), m_ui->accuracyDegree->currentText() });
    m_ui->toleranceValue->setText(out.value);
}
