#include "app/help/help_window.h"
#include "ui_help_window.h"

#include "app/help/help_topics.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"

using namespace Qt::StringLiterals;

namespace {

// The desktop's sans font may run wider than the one the layout was drawn
// for: step the list's font down until every entry fits without scrolling.
void fitListFont(QListWidget* list)
{
    const int width = list->width() - 2 * list->frameWidth();
    const int height = list->height() - 2 * list->frameWidth();
    QFont font = list->font();
    while (font.pointSizeF() > 7.5) {
        list->setFont(font);
        if (list->sizeHintForColumn(0) <= width && list->count() * list->sizeHintForRow(0) <= height)
            return;
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    list->setFont(font);
}

// The window's outer size, twips.
constexpr int kHelpWindowWidth = 10300;
constexpr int kHelpWindowHeight = 6980;

} // namespace

Форма26::Форма26()
    : m_ui(std::make_unique<Ui::Форма26>())
{
    setUpForm(*m_ui, this, u":/app/help_icon.svg"_s, false);
    fillList();
    connectControls();
    load();
}

Форма26::~Форма26() = default;

void Форма26::fillList()
{
    for (const HelpTopic& topic : helpTopics())
        m_ui->Список1->addItem(topic.entry);
    fitListFont(m_ui->Список1);
}

void Форма26::connectControls()
{
    // Every change of the selection counts, by mouse, keyboard or code.
    connect(m_ui->Список1, &QListWidget::itemSelectionChanged, this, &Форма26::Подсказки);
}

void Форма26::load()
{
    m_ui->Метка1->clear();
    fixOuterSizeTw(this, kHelpWindowWidth, kHelpWindowHeight);
    m_ui->Список1->show();
    m_ui->Рамка1->move(tw(3360), m_ui->Рамка1->y());
    m_ui->Метка1->show();
    const QList<QListWidgetItem*> first
        = m_ui->Список1->findItems(u"1. Работа с калькулятором"_s, Qt::MatchExactly);
    if (!first.isEmpty())
        m_ui->Список1->setCurrentItem(first.front());
    Подсказки();
    m_ui->Рамка1->show();
    // The text box is first in the tab order: it has the focus when the
    // window opens, and the list takes it on a click or a tab.
    m_ui->Метка1->setFocus();
    centerOnScreen(this);
}

void Форма26::Подсказки()
{
    const QList<QListWidgetItem*> selected = m_ui->Список1->selectedItems();
    m_ui->Метка1->setPlainText(selected.isEmpty() ? generalHelpText() : helpTextFor(selected.front()->text()));
}
