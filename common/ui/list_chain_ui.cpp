#include "common/ui/list_chain_ui.h"

#include "common/ui/lists_ui.h"
#include "common/ui/options_ui.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>

void onChoice(QComboBox* list, QObject* context, std::function<void()> chosen, std::function<void()> leftEntries)
{
    QObject::connect(list, &QComboBox::activated, context, [chosen] { chosen(); });
    if (!leftEntries)
        leftEntries = [] {};
    onListTextEdited(list, context, std::move(chosen), std::move(leftEntries));
}

void onPick(QComboBox* list, QObject* context, std::function<void()> picked, std::function<void()> edited)
{
    QObject::connect(list, &QComboBox::activated, context, [picked = std::move(picked)] { picked(); });
    // Qt reports a typed entry other than the current one as activated when
    // the box is left holding it or on Return: the entry the text names is
    // the current one before anything else runs (`edited` may send the
    // focus on).
    if (list->lineEdit())
        QObject::connect(list->lineEdit(), &QLineEdit::textEdited, context, [list, edited = std::move(edited)] {
            chooseEntryOfEdit(list);
            if (edited)
                edited();
        });
}

// A click that chooses no entry (in the list's empty part below its last
// entry, a Ctrl+click on the chosen entry) would leave the current entry
// unselected, and the list would show no choice while the window shows what
// follows from it.
void keepChosenEntryShown(QListWidget* list)
{
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list] {
        QListWidgetItem* chosen = list->currentItem();
        if (chosen && !chosen->isSelected())
            chosen->setSelected(true);
    });
}

void onChoice(QListWidget* list, QObject* context, std::function<void()> chosen)
{
    keepChosenEntryShown(list);
    onEntryChosen(list, context, std::move(chosen));
}

namespace {

// Remembers a list box's current row as a plain mouse press reaches it,
// before the press makes another row current; a Ctrl+click chooses nothing
// and remembers no row.
class RowAtPress : public QObject {
public:
    explicit RowAtPress(QListWidget* list)
        : QObject(list)
        , m_list(list)
    {
        list->viewport()->installEventFilter(this);
    }
    int row() const { return m_row; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            const bool ctrl = static_cast<QMouseEvent*>(event)->modifiers() & Qt::ControlModifier;
            m_row = ctrl ? -1 : m_list->currentRow();
        }
        return false;
    }

private:
    QListWidget* m_list;
    int m_row = -1;
};

} // namespace

void onChoice(QListWidget* list, QObject* context, std::function<void()> chosen, std::function<void()> clickedAgain)
{
    onChoice(list, context, std::move(chosen));
    auto* press = new RowAtPress(list);
    QObject::connect(list, &QListWidget::itemClicked, context,
                     [list, press, clickedAgain = std::move(clickedAgain)](QListWidgetItem* item) {
                         if (list->row(item) == press->row())
                             clickedAgain();
                     });
}

void onChoice(const QList<QRadioButton*>& options, QObject* context, std::function<void()> chosen)
{
    for (QRadioButton* option : options)
        onChosen(option, context, chosen);
}

ListChain::ListChain(QWidget* window, std::function<void()> compute)
    : QObject(window)
    , m_compute(std::move(compute))
{
}

ListLink ListChain::addStep(Refill refill, std::function<void()> chosen)
{
    m_steps.push_back({ std::move(refill), std::move(chosen) });
    return ListLink(this, static_cast<int>(m_steps.size()) - 1);
}

ListLink ListChain::add(QComboBox* list, Refill refill, std::function<void()> chosen, std::function<void()> leftEntries)
{
    const ListLink link = addStep(std::move(refill), std::move(chosen));
    if (!leftEntries)
        leftEntries = [this] { compute(); };
    onChoice(list, this, [this, link] { changed(link); }, std::move(leftEntries));
    return link;
}

ListLink ListChain::add(QListWidget* list, Refill refill, std::function<void()> chosen)
{
    const ListLink link = addStep(std::move(refill), std::move(chosen));
    onChoice(list, this, [this, link] { changed(link); });
    return link;
}

ListLink ListChain::add(const QList<QRadioButton*>& options, Refill refill, std::function<void()> chosen)
{
    const ListLink link = addStep(std::move(refill), std::move(chosen));
    onChoice(options, this, [this, link] { changed(link); });
    return link;
}

ListLink ListChain::addReported(std::function<void()> chosen) { return addStep({}, std::move(chosen)); }

bool ListChain::refillAfter(ListLink link)
{
    for (int next = link.m_place + 1; next < static_cast<int>(m_steps.size()); ++next) {
        if (!m_steps[next].refill)
            continue;
        switch (m_steps[next].refill(link)) {
        case Refilled::Changed:
            break;
        case Refilled::Kept:
            return true;
        case Refilled::NothingChosen:
            return false;
        }
    }
    return true;
}

void ListChain::changed(ListLink link)
{
    // A link of another chain, or none, names no list of this one.
    if (link.m_chain != this)
        return;
    if (m_steps[link.m_place].chosen)
        m_steps[link.m_place].chosen();
    if (refillAfter(link))
        compute();
}

void ListChain::refillAll()
{
    if (refillAfter(ListLink()))
        compute();
}

void ListChain::compute() const
{
    if (m_compute)
        m_compute();
}
