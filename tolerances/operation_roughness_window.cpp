/*
 * Builds the operation roughness form around a ListChain. A change of operation refills the
 * character combo box through refillCharacters, and the chain's callback then runs compute.
 * compute passes both current positions to computeOperationRoughness. showRoughness writes the two
 * texts and shows the achievable pair only when it has text.
 */
#include "tolerances/operation_roughness_window.h"
#include "ui_operation_roughness_window.h"

#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "tolerances/operation_roughness.h"

using namespace Qt::StringLiterals;

OperationRoughnessWindow::OperationRoughnessWindow()
    : m_ui(std::make_unique<Ui::OperationRoughnessWindow>())
{
    setUpForm(*m_ui, this, u":/tolerances/operation_roughness_icon.svg"_s);
    // The value labels take the colours of a text box.
    for (QLabel* value : { m_ui->economicalRoughness, m_ui->achievableRoughness }) {
        value->setBackgroundRole(QPalette::Base);
        value->setForegroundRole(QPalette::Text);
    }
    m_ui->processingCharacter->setCompleter(nullptr);
    m_ui->operationList->addItems(roughnessOperations());
    m_lists.add(m_ui->operationList);
    // A typed text that is one of the characters counts as choosing it; any
    // other shows no roughness.
    m_lists.add(m_ui->processingCharacter, [this](ListLink) {
        refillCharacters();
        return Refilled::Changed;
    }, {}, [this] { showRoughness(QString(), QString()); });
    // The first operation is chosen without running handlers, so the single refillAll call builds
    // the character list from it.
    fillSilently(m_ui->operationList, [this] { m_ui->operationList->setCurrentRow(0); });
    m_lists.refillAll();
}

OperationRoughnessWindow::~OperationRoughnessWindow() = default;

void OperationRoughnessWindow::refillCharacters()
{
    const int operation = m_ui->operationList->currentRow();
    const bool listShown = roughnessCharactersShown(operation);
    m_ui->characterHeading->setVisible(listShown);
    m_ui->processingCharacter->setVisible(listShown);
    // The heading is set even while hidden, so it is already right when another operation shows
    // the list.
    m_ui->characterHeading->setText(roughnessCharacterHeading(operation));
    fillSilently(m_ui->processingCharacter, [this, operation] {
        m_ui->processingCharacter->clear();
        m_ui->processingCharacter->addItems(roughnessCharacters(operation));
        m_ui->processingCharacter->setCurrentIndex(0);
    });
}

void OperationRoughnessWindow::compute()
{
    writingResults(this);
    const OperationRoughnessOutcome out = computeOperationRoughness({ .operation = m_ui->operationList->currentRow(),
        .character = m_ui->processingCharacter->currentIndex() });
    showRoughness(out.economical, out.achievable);
}

void OperationRoughnessWindow::showRoughness(const QString& economical, const QString& achievable)
{
    m_ui->economicalRoughness->setText(economical);
    m_ui->achievableRoughness->setText(achievable);
    // Any text of two or more characters shows the achievable caption and value. An empty text, as
    // for most rows or after a failed lookup, hides both.
    const bool shown = achievable.size() >= 2;
    m_ui->achievableCaption->setVisible(shown);
    m_ui->achievableRoughness->setVisible(shown);
}
