#include "app/help_window.h"

#include "app/help_topics.h"
#include "common/controls_ui.h"
#include "common/form_ui.h"

#include <QFrame>
#include <QIcon>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

constexpr QRgb kWindowColour = qRgb(224, 224, 224);
constexpr QRgb kTextColour = qRgb(255, 255, 235);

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

} // namespace

Форма26::Форма26()
{
    setupWindow(this, QStringLiteral("Форма26"), QStringLiteral("Справка о Ларбене"),
                QStringLiteral(":/app/help_icon.svg"), false);
    // Only the window's own face: the list keeps the white of a list box.
    setWindowColour(this, kWindowColour);
    createControls();
    connectControls();
    load();
}

void Форма26::createControls()
{
    const QFont font = sansFont(9.75);

    m_list = makeControl<QListWidget>(this, QStringLiteral("Список1"));
    m_list->setFont(font);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSortingEnabled(false);
    placeTw(m_list, 120, 120, 3135, 6270);
    for (const HelpTopic& topic : helpTopics())
        m_list->addItem(topic.entry);
    fitListFont(m_list);

    m_frame = makeControl<QFrame>(this, QStringLiteral("Рамка1"));
    m_frame->setFont(font);
    m_frame->setFrameShape(QFrame::Box);
    m_frame->setFrameShadow(QFrame::Sunken);
    placeTw(m_frame, 3360, 120, 6735, 6255);
    m_frame->hide();

    m_text = makeControl<QPlainTextEdit>(m_frame, QStringLiteral("Метка1"));
    m_text->setFont(font);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Locked: the text can be selected and copied, never changed.
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setFocusPolicy(Qt::StrongFocus);
    m_text->setPlainText(QStringLiteral("Текст1"));
    placeTw(m_text, 120, 240, 6495, 5895);

    // The text box comes first in the tab order, so it has the focus when
    // the window opens; the list takes it on a click or a tab.
    setTabOrder(m_text, m_list);
    m_text->setFocus();
}

void Форма26::connectControls()
{
    // Every change of the selection counts, by mouse, keyboard or code.
    connect(m_list, &QListWidget::itemSelectionChanged, this, &Форма26::Подсказки);
}

void Форма26::load()
{
    m_text->clear();
    setFixedSize(tw(10260), tw(6465));
    m_list->show();
    m_frame->move(tw(3360), m_frame->y());
    m_text->show();
    const QList<QListWidgetItem*> first
        = m_list->findItems(QStringLiteral("1. Работа с калькулятором"), Qt::MatchExactly);
    if (!first.isEmpty())
        m_list->setCurrentItem(first.front());
    Подсказки();
    m_frame->show();
    setBackgroundColour(m_frame, kTextColour);
    setBackgroundColour(m_text, kTextColour);
    centerOnScreen(this);
}

void Форма26::Подсказки()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    m_text->setPlainText(selected.isEmpty() ? generalHelpText() : helpTextFor(selected.front()->text()));
}
