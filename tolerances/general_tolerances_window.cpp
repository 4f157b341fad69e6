#include "tolerances/general_tolerances_window.h"
#include "ui_general_tolerances_window.h"

#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/line_breaks.h"
#include "common/ui/lists_ui.h"
#include "common/ui/result_beginning_ui.h"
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
    // An edited text is looked up at once: a kind text that names no kind,
    // or an interval or degree that names no cell, shows no value; a kind
    // text that names no kind shows no notes either.
    m_kindLink = m_lists.add(m_ui->toleranceKind, nullptr, [this] { takeShownKind(); }, [this] {
        emptyResultBoxes({ m_ui->toleranceValue });
        m_ui->notes->clear();
    });
    m_lists.add(m_ui->sizeInterval, [this](ListLink) {
        refillIntervals(m_ui->sizeInterval, m_kind.intervalSet);
        return Refilled::Changed;
    });
    onChoice(m_ui->accuracyDegree, this, [this] { compute(); }, [this] { compute(); });

    fillSilently(m_ui->toleranceKind, [this] {
        m_ui->toleranceKind->addItems(kindNames(generalToleranceKinds()));
        m_ui->toleranceKind->setCurrentIndex(m_ui->toleranceKind->findText(u"радиального биения"_s));
    });
    fillSilently(m_ui->accuracyDegree, [this] {
        m_ui->accuracyDegree->addItems(generalToleranceDegrees());
        m_ui->accuracyDegree->setCurrentIndex(0);
    });
    m_lists.changed(m_kindLink);
}

GeneralTolerancesWindow::~GeneralTolerancesWindow() = default;

void GeneralTolerancesWindow::takeShownKind()
{
    if (takeKind(generalToleranceKinds(), chosenText(m_ui->toleranceKind), m_kind, m_ui->intervalSetState, m_ui->tableState))
        m_ui->notes->setText(normalizeLineBreaks(generalToleranceNotes(m_kind.table)));
}

void GeneralTolerancesWindow::compute()
{
    writingResults(this);
    GeneralToleranceOutcome out;
    // The value belongs to the kind on screen: none while its text names no
    // kind.
    if (kindNamed(generalToleranceKinds(), chosenText(m_ui->toleranceKind)))
        out = computeGeneralTolerance({ .table = m_kind.table,
            .interval = entryOrTypedText(m_ui->sizeInterval),
            .degree = entryOrTypedText(m_ui->accuracyDegree) });
    m_ui->toleranceValue->setText(out.value);
}
