#include "tolerances/form_position_tolerances_window.h"
#include "ui_form_position_tolerances_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/lists_ui.h"
#include "tolerances/form_position_tolerances.h"
#include "tolerances/kind_state_ui.h"

#include <QEvent>

using namespace Qt::StringLiterals;

namespace {

// The client area's width, twips.
constexpr int kWidth = 4965;

} // namespace

Форма64::Форма64()
    : m_ui(std::make_unique<Ui::Форма64>())
{
    setUpForm(*m_ui, this, u":/tolerances/form_position_tolerances_icon.svg"_s, false);
    // Only Backspace reaches the lists and the boxes.
    for (QComboBox* list : { m_ui->Комбо1, m_ui->Комбо2, m_ui->Комбо3 }) {
        // Looked up by the exact text: no completion while editing.
        list->setCompleter(nullptr);
        installKeyFilter(list, QString());
        installKeyFilter(list->lineEdit(), QString());
    }
    installKeyFilter(m_ui->Текст1, QString());
    installKeyFilter(m_ui->Текст2, QString());
    connect(m_ui->Комбо1, &QComboBox::activated, this, &Форма64::chooseKind);
    connect(m_ui->Комбо2, &QComboBox::activated, this, &Форма64::chooseIntervalOrDegree);
    connect(m_ui->Комбо3, &QComboBox::activated, this, &Форма64::chooseIntervalOrDegree);
    // An edited text is looked up at once: a kind text that names no kind,
    // or an interval or degree that names no cell, shows no value.
    onListTextEdited(m_ui->Комбо1, this, [this] { chooseKind(); }, [this] { lookUp(); });
    for (QComboBox* list : { m_ui->Комбо2, m_ui->Комбо3 })
        onListTextEdited(list, this, [this] { lookUp(); }, [this] { lookUp(); });

    fillSilently(m_ui->Комбо1, [this] {
        m_ui->Комбо1->addItems(kindNames(formToleranceKinds()));
        m_ui->Комбо1->setCurrentIndex(m_ui->Комбо1->findText(u"радиального биения"_s));
    });
    fillSilently(m_ui->Комбо3, [this] {
        m_ui->Комбо3->addItems(formToleranceDegrees());
        m_ui->Комбо3->setCurrentIndex(m_ui->Комбо3->findText(u"7"_s));
    });
    Index();
    Interwal();
    lookUp();
    Prim();
}

Форма64::~Форма64() = default;

void Форма64::chooseKind()
{
    Index();
    Interwal();
    lookUp();
    Prim();
}

void Форма64::chooseIntervalOrDegree()
{
    Index();
    lookUp();
    Prim();
}

void Форма64::Index()
{
    writeKindState(formToleranceKinds(), m_ui->Комбо1->currentText(), m_ui->Поле0, m_ui->Поле1);
}

void Форма64::Interwal()
{
    refillIntervals(m_ui->Комбо2, m_ui->Поле0);
}

void Форма64::lookUp()
{
    countComputation(this);
    FormToleranceOutcome out;
    // The value belongs to the kind on screen: none while its text names no
    // kind.
    if (kindNamed(formToleranceKinds(), m_ui->Комбо1->currentText()))
        out = computeFormTolerance({ m_ui->Поле1->text().toInt(), m_ui->Комбо2->currentText(), m_ui->Комбо3->currentText() });
    m_ui->Текст1->setText(out.value);
    m_ui->Метка6->setText(out.unit);
}

void Форма64::Prim()
{
    m_ui->Текст2->setVisible(formToleranceNotesShown(m_ui->Поле1->text().toInt()));
    applyHeight();
}

void Форма64::applyHeight()
{
    // The height is the outer one, title bar and border included; the
    // client area keeps its width.
    const int outer = formToleranceWindowHeight(m_ui->Поле1->text().toInt());
    const QSize inside(tw(kWidth), insideSizeTw(this, kWidth, outer).height());
    if (size() != inside || minimumSize() != inside)
        setFixedSize(inside);
}

bool Форма64::event(QEvent* event)
{
    // Once the window manager has framed the window its real frame is
    // known: the outer height follows it.
    if (event->type() == QEvent::Show || event->type() == QEvent::Move)
        applyHeight();
    return QWidget::event(event);
}
