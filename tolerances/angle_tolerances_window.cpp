/*
 * The angle tolerances window: two lists feed computeAngleTolerance, and the tolerance box shows
 * the cell's text or stays empty.
 */
#include "tolerances/angle_tolerances_window.h"
#include "ui_angle_tolerances_window.h"

#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "tolerances/angle_tolerances.h"

using namespace Qt::StringLiterals;

AngleTolerancesWindow::AngleTolerancesWindow()
    : m_ui(std::make_unique<Ui::AngleTolerancesWindow>())
{
    setUpForm(*m_ui, this, u":/tolerances/angle_tolerances_icon.svg"_s);
    for (QComboBox* list : { m_ui->lengthInterval, m_ui->accuracyDegree }) {
        // Looked up by the exact text: no completion while editing.
        guardChoiceList(list);
        // Backspace and Delete edit the texts: the tolerance follows at once
        // (an edited text that names no cell empties it).
        onChoice(list, this, [this] { compute(); }, [this] { compute(); });
    }
    installKeyFilter(m_ui->tolerance, QString());
    // Both lists are filled silently so that no handler runs on a half-filled pair. The single
    // compute at the end gives the first tolerance.
    fillSilently(m_ui->lengthInterval, [this] {
        m_ui->lengthInterval->addItems(angleToleranceIntervals());
        m_ui->lengthInterval->setCurrentIndex(0);
    });
    fillSilently(m_ui->accuracyDegree, [this] {
        m_ui->accuracyDegree->addItems(angleToleranceDegrees());
        // Index 7 of "1" … "17" is degree "8"; the interval list starts on its first entry, index
        // 0.
        m_ui->accuracyDegree->setCurrentIndex(7);
    });
    compute();
}

AngleTolerancesWindow::~AngleTolerancesWindow() = default;

void AngleTolerancesWindow::compute()
{
    writingResults(this);
    const AngleToleranceOutcome out = computeAngleTolerance({ .interval = entryOrTypedText(m_ui->lengthInterval), .degree = entryOrTypedText(m_ui->accuracyDegree) });
    // With no cell the box is emptied rather than keeping the last tolerance.
    m_ui->tolerance->setText(out.tolerance.value_or(QString()));
}
