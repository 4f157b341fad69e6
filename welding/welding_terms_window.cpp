#include "welding/welding_terms_window.h"
#include "ui_welding_terms_window.h"

#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "welding/welding_terms.h"

using namespace Qt::StringLiterals;

Форма33::Форма33(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::Форма33>())
{
    setUpForm(*m_ui, this, u":/welding/welding_icon.svg"_s);
    const std::array<QLabel*, 13> labels = sketches();
    for (int i = 0; i < 13; ++i) {
        const QString resource = u":/welding/term_%1.svg"_s.arg(i + 1);
        // The sketch fills its bordered box.
        labels[i]->setPixmap(picture(resource, labels[i]->contentsRect().size()));
    }
    refillList(m_ui->Список1, weldingTermNames());
    onEntryChosen(m_ui->Список1, this, [this] { chooseTerm(); });
    chooseTerm();
}

Форма33::~Форма33() = default;

std::array<QLabel*, 13> Форма33::sketches() const
{
    return { m_ui->Изображение1, m_ui->Изображение2, m_ui->Изображение3, m_ui->Изображение4, m_ui->Изображение5,
        m_ui->Изображение6, m_ui->Изображение7, m_ui->Изображение8, m_ui->Изображение9, m_ui->Изображение10,
        m_ui->Изображение11, m_ui->Изображение12, m_ui->Изображение13 };
}

void Форма33::Рисунок()
{
    for (QLabel* sketch : sketches())
        sketch->hide();
}

void Форма33::chooseTerm()
{
    Рисунок();
    const WeldingTerm* term = findWeldingTerm(currentItemText(m_ui->Список1));
    if (!term)
        return;
    m_ui->Метка1->setText(term->definition);
    if (term->sketch > 0)
        sketches()[term->sketch - 1]->show();
}
