#include "app/help/help_window.h"
#include "ui_help_window.h"

#include "app/help/help_topics.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/twips_ui.h"
#include "common/ui/window_frame_ui.h"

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

HelpWindow::HelpWindow()
    : m_ui(std::make_unique<Ui::HelpWindow>())
{
    setUpForm(*m_ui, this, u":/app/help_icon.svg"_s, false);
    fillList();
    connectControls();
    load();
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::fillList()
{
    for (const HelpTopic& topic : helpTopics())
        m_ui->topicList->addItem(topic.entry);
    fitListFont(m_ui->topicList);
}

void HelpWindow::connectControls()
{
    // Every topic becoming the chosen one counts, by mouse, keyboard or code;
    // a click that chooses none keeps the topic and its text.
    onChoice(m_ui->topicList, this, [this] { showSelectedTopic(); });
}

void HelpWindow::load()
{
    m_ui->topicText->clear();
    fixOuterSizeTw(this, kHelpWindowWidth, kHelpWindowHeight);
    m_ui->topicList->show();
    m_ui->textFrame->move(tw(3360), m_ui->textFrame->y());
    m_ui->topicText->show();
    const QList<QListWidgetItem*> first
        = m_ui->topicList->findItems(u"1. Работа с калькулятором"_s, Qt::MatchExactly);
    if (!first.isEmpty())
        m_ui->topicList->setCurrentItem(first.front());
    showSelectedTopic();
    m_ui->textFrame->show();
    // The text box is first in the tab order: it has the focus when the
    // window opens, and the list takes it on a click or a tab.
    m_ui->topicText->setFocus();
}

void HelpWindow::showSelectedTopic()
{
    // The general text while the window has chosen no topic.
    const QListWidgetItem* chosen = m_ui->topicList->currentItem();
    m_ui->topicText->setPlainText(chosen ? helpTextFor(chosen->text()) : generalHelpText());
}
