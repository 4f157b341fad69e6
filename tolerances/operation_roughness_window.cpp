#include "tolerances/operation_roughness_window.h"
#include "ui_operation_roughness_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/lists_ui.h"
#include "tolerances/operation_roughness.h"

using namespace Qt::StringLiterals;

Sheroch::Sheroch()
    : m_ui(std::make_unique<Ui::Sheroch>())
{
    setUpForm(*m_ui, this, u":/tolerances/operation_roughness_icon.svg"_s);
    // The value labels take the colours of a text box.
    for (QLabel* value : { m_ui->Метка7, m_ui->Метка8 }) {
        value->setBackgroundRole(QPalette::Base);
        value->setForegroundRole(QPalette::Text);
    }
    m_ui->Комбо1->setCompleter(nullptr);
    m_ui->Список1->addItems(roughnessOperations());
    onEntryChosen(m_ui->Список1, this, [this] { refresh(List::Operation); });
    connect(m_ui->Комбо1, &QComboBox::activated, this, [this] { refresh(List::Character); });
    // A typed text that is one of the characters counts as choosing it; any
    // other shows no roughness.
    onListTextEdited(m_ui->Комбо1, this, [this] { refresh(List::Character); }, [this] { showRoughness(QString(), QString()); });
    m_ui->Список1->setCurrentRow(0);
}

Sheroch::~Sheroch() = default;

void Sheroch::refresh(List from)
{
    if (from == List::Operation) {
        const int operation = m_ui->Список1->currentRow();
        const bool listShown = roughnessCharactersShown(operation);
        m_ui->Метка3->setVisible(listShown);
        m_ui->Комбо1->setVisible(listShown);
        m_ui->Метка3->setText(roughnessCharacterHeading(operation));
        Charakter();
    }
    SSS();
}

void Sheroch::Charakter()
{
    fillSilently(m_ui->Комбо1, [this] {
        m_ui->Комбо1->clear();
        m_ui->Комбо1->addItems(roughnessCharacters(m_ui->Список1->currentRow()));
        m_ui->Комбо1->setCurrentIndex(0);
    });
}

void Sheroch::SSS()
{
    countComputation(this);
    const OperationRoughnessOutcome out = computeOperationRoughness({ m_ui->Список1->currentRow(), m_ui->Комбо1->currentIndex() });
    showRoughness(out.economical, out.achievable);
}

void Sheroch::showRoughness(const QString& economical, const QString& achievable)
{
    m_ui->Метка7->setText(economical);
    m_ui->Метка8->setText(achievable);
    const bool shown = achievable.size() >= 2;
    m_ui->Метка6->setVisible(shown);
    m_ui->Метка8->setVisible(shown);
}
