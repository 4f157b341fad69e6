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

Форма63::Форма63()
    : m_ui(std::make_unique<Ui::Форма63>())
{
    setUpForm(*m_ui, this, u":/tolerances/general_tolerances_icon.svg"_s);
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3 }) {
        // Looked up by the exact text: no completion while editing.
        list->setCompleter(nullptr);
    }
    connect(m_ui->Комбо1, &QComboBox::activated, this, &Форма63::chooseKind);
    connect(m_ui->Комбо2, &QComboBox::activated, this, &Форма63::Dopusk3);
    connect(m_ui->Комбо3, &QComboBox::activated, this, &Форма63::Dopusk3);
    // An edited text is looked up at once: a kind text that names no kind,
    // or an interval or degree that names no cell, shows no value.
    onListTextEdited(m_ui->Комбо1, this, [this] { chooseKind(); }, [this] { m_ui->Текст1->clear(); });
    for (QComboBox* list : { m_ui->Комбо2, m_ui->Комбо3 })
        onListTextEdited(list, this, [this] { Dopusk3(); }, [this] { Dopusk3(); });

    fillSilently(m_ui->Комбо1, [this] {
        m_ui->Комбо1->addItems(kindNames(generalToleranceKinds()));
        m_ui->Комбо1->setCurrentIndex(m_ui->Комбо1->findText(u"радиального биения"_s));
    });
    fillSilently(m_ui->Комбо2, [this] {
        m_ui->Комбо2->addItems(shortSizeIntervals());
        m_ui->Комбо2->setCurrentIndex(0);
    });
    fillSilently(m_ui->Комбо3, [this] {
        m_ui->Комбо3->addItems(generalToleranceDegrees());
        m_ui->Комбо3->setCurrentIndex(0);
    });
    Index();
    Dopusk3();
}

Форма63::~Форма63() = default;

void Форма63::chooseKind()
{
    Index();
    Interwal();
    Dopusk3();
}

void Форма63::Index()
{
    const std::optional<ToleranceKind> kind
        = writeKindState(generalToleranceKinds(), m_ui->Комбо1->currentText(), m_ui->Поле0, m_ui->Поле1);
    if (kind)
        m_ui->Метка7->setText(normalizeLineBreaks(generalToleranceNotes(kind->table)));
}

void Форма63::Interwal()
{
    refillIntervals(m_ui->Комбо2, m_ui->Поле0);
}

void Форма63::Dopusk3()
{
    countComputation(this);
    GeneralToleranceOutcome out;
    // The value belongs to the kind on screen: none while its text names no
    // kind.
    if (kindNamed(generalToleranceKinds(), m_ui->Комбо1->currentText()))
        out = computeGeneralTolerance({ m_ui->Поле1->text().toInt(), m_ui->Комбо2->currentText(), m_ui->Комбо3->currentText() });
    m_ui->Текст1->setText(out.value);
}
