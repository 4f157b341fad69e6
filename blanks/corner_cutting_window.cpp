#include "blanks/corner_cutting_window.h"
#include "ui_corner_cutting_window.h"

#include "blanks/corner_cutting.h"
#include "common/ui/compute_count_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/window_registry_ui.h"

using namespace Qt::StringLiterals;

Faski::Faski()
    : m_ui(std::make_unique<Ui::Faski>())
{
    setUpForm(*m_ui, this, u":/blanks/corner_cutting_icon.svg"_s);
    m_ui->Рисунок1->setPixmap(picture(u":/blanks/corner_cutting_sketch.svg"_s, m_ui->Рисунок1->size()));
    m_ui->Комманда2->setIcon(QIcon(picture(u":/blanks/keypad.svg"_s, QSize(24, 24))));
    m_ui->Комманда2->setIconSize(QSize(24, 24));
    connect(m_ui->Текст1, &QLineEdit::textChanged, this, &Faski::sideChanged);
    connect(m_ui->Комманда2, &QPushButton::clicked, this, [] { openWindow(u"Форма1"_s); });
    m_ui->Текст1->clear();
    m_ui->Метка1->clear();
}

Faski::~Faski() = default;

void Faski::sideChanged()
{
    countComputation(this);
    m_ui->Метка1->setText(computeCornerCutting({ m_ui->Текст1->text() }).chamfer);
}
