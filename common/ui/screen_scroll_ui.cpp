#include "common/ui/screen_scroll_ui.h"
#include "common/ui/clickable_label_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/twips_ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Holds the content of a window that the screen cannot hold whole inside a
// scroll area (keepWithinScreen): the form's controls in a plain window, the
// central widget in a main window. The content keeps the window's designed
// inside size; the window takes what the screen leaves it.
class ScreenScroll : public QObject {
public:
    explicit ScreenScroll(QWidget* window);

    QScrollArea* area() const { return m_area; }
    // Scrolls the control with the focus whole into view, with room around
    // it and its caption; where keepResults is true, no further across than
    // keeps the result boxes from being cut at their beginning
    // (acrossKeepingResults).
    void showWhole(QWidget* focus, bool keepResults);
    // Scrolls the control with the focus into view where it lies wholly out
    // of it, by the least that shows it whole; one partly in view is left
    // as it stands.
    void showWhereUnseen(QWidget* focus);
    // Once the view has taken another size (the window's frame known), the
    // view that showWhereUnseen left, where it still stands, is found again
    // for the new size, as from the window's beginning.
    void keepViewOfTheFocus();
    // Scrolls across to the beginning of the result boxes with a text that
    // the view cuts at their left edge (scrollViewToWrittenResults).
    void scrollToWrittenResults();
    // The window's inside size as designed.
    QSize designedInside() const { return m_designed; }
    // Gives the content the part of this inside size that the scroll area
    // holds (all of it, but a main window's menu bar).
    void setDesignedInside(const QSize& inside)
    {
        m_designed = inside;
        m_area->widget()->resize(inside - m_outsideArea);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_resultsOnRelease && event->type() == QEvent::MouseButtonRelease) {
            m_resultsOnRelease = false;
            QMetaObject::invokeMethod(this, [this] { scrollToWrittenResults(); }, Qt::QueuedConnection);
        }
        if (event->type() == QEvent::FocusIn)
            focusCameIn(watched, static_cast<const QFocusEvent*>(event)->reason());
        else if (event->type() == QEvent::KeyPress)
            keyCameIn(watched, static_cast<const QKeyEvent*>(event));
        else if (watched == m_window && event->type() == QEvent::Resize && !m_mainWindow)
            m_area->setGeometry(m_window->rect());
        else if (watched == m_area->viewport() && event->type() == QEvent::Resize)
            QMetaObject::invokeMethod(this, [this] { keepViewOfTheFocus(); }, Qt::QueuedConnection);
        return false;
    }

private:
    // Scrolls to a control of the content that took the focus, by how it
    // came there.
    void focusCameIn(QObject* receiver, Qt::FocusReason reason);
    // Scrolls a box of the content that a key types into whole into view.
    void keyCameIn(QObject* receiver, const QKeyEvent* key);
    // The receiver of an event where it is a control of the content, else
    // null.
    QWidget* inContent(QObject* receiver) const;
    // The result boxes of the content that show a text.
    QList<QLineEdit*> writtenResults() const;
    // Where the view that a move to (toAcross, toDown) would leave cuts a
    // result box with a text at its beginning, or leaves out the beginning
    // of one it shows now: the scroll bar's value across nearest to
    // toAcross that does neither and shows the control partly, its focus
    // mark seen; toAcross where there is none.
    int acrossKeepingResults(const QWidget* control, int toAcross, int toDown) const;

    QWidget* m_window;
    QScrollArea* m_area = nullptr;
    bool m_mainWindow = false;
    // The window is giving its focus back after its controls moved into
    // the scroll area.
    bool m_refocusing = false;
    QSize m_designed;
    // The scroll bars' places showWhereUnseen left, from the beginning or
    // where it scrolled.
    std::optional<QPoint> m_viewOfTheFocus;
    // What of the inside stands outside the scroll area.
    QSize m_outsideArea;
    // A run wrote results while a mouse button was down: they are shown
    // once it is up.
    bool m_resultsOnRelease = false;
};

const QString kScreenScrollName = u"larbenScreenScroll"_s;

ScreenScroll* screenScroll(const QWidget* window)
{
    return window->findChild<ScreenScroll*>(kScreenScrollName, Qt::FindDirectChildrenOnly);
}

ScreenScroll::ScreenScroll(QWidget* window)
    : QObject(window), m_window(window)
{
    setObjectName(kScreenScrollName);
    m_designed = window->size();
    // The controls move within the window, in their order: Tab goes through
    // them as before. A control hidden on the way gives the focus back.
    QWidget* const focus = window->focusWidget();
    m_area = new QScrollArea;
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setFocusPolicy(Qt::NoFocus);
    m_area->setBackgroundRole(QPalette::Window);
    m_area->viewport()->setBackgroundRole(QPalette::Window);
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        m_mainWindow = true;
        main->layout()->activate();
        QWidget* central = main->centralWidget();
        const QSize size = central->size();
        m_outsideArea = window->size() - size;
        main->takeCentralWidget();
        m_area->setWidget(central);
        central->resize(size);
        main->setCentralWidget(m_area);
    } else {
        auto* content = new QWidget;
        content->resize(window->size());
        m_area->setParent(window);
        m_area->setGeometry(window->rect());
        m_area->setWidget(content);
        content->resize(window->size());
        const QObjectList children = window->children();
        for (QObject* object : children) {
            auto* control = qobject_cast<QWidget*>(object);
            if (!control || control == m_area || control->isWindow())
                continue;
            const bool hidden = control->testAttribute(Qt::WA_WState_ExplicitShowHide)
                && control->testAttribute(Qt::WA_WState_Hidden);
            control->setParent(content);
            if (!hidden && window->isVisible())
                control->show();
        }
        if (window->isVisible())
            m_area->show();
    }
    // The focus events of the content tell how the focus came (Qt sends
    // them before it tells of the change); the window's resizing is seen
    // the same way.
    qApp->installEventFilter(this);
    if (focus) {
        m_refocusing = true;
        focus->setFocus(Qt::OtherFocusReason);
        m_refocusing = false;
    }
}

QWidget* ScreenScroll::inContent(QObject* receiver) const
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    return widget && m_area->widget() && m_area->widget()->isAncestorOf(widget) ? widget : nullptr;
}

void ScreenScroll::focusCameIn(QObject* receiver, Qt::FocusReason reason)
{
    QWidget* now = inContent(receiver);
    if (!now)
        return;
    // A mouse press never scrolls: the release lands where the button went
    // down, on what was pressed.
    if (reason == Qt::MouseFocusReason)
        return;
    // The focus a window opens with or comes back to (its activation, a
    // closed list or menu, the controls moved into the scroll area) is
    // scrolled to only where it lies wholly out of view: a window opens at
    // its beginning. A control the keyboard or the program reaches is
    // scrolled whole into view once what the focus set off has been laid
    // out (a pick shows and moves controls).
    const bool unseenOnly = m_refocusing || reason == Qt::ActiveWindowFocusReason
        || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
    QMetaObject::invokeMethod(
        this,
        [this, unseenOnly, control = QPointer<QWidget>(now)] {
            if (!control || !control->hasFocus())
                return;
            if (unseenOnly)
                showWhereUnseen(control);
            else
                showWhole(control, true);
        },
        Qt::QueuedConnection);
}

// Whether the user types into the control: a text box that takes keys (no
// result box) or a list that takes typed text.
bool typedInto(const QWidget* control)
{
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return list->isEditable();
    const auto* box = qobject_cast<const QLineEdit*>(control);
    return box && !box->isReadOnly() && !isResultBox(box);
}

void ScreenScroll::keyCameIn(QObject* receiver, const QKeyEvent* key)
{
    // A key that types (a character, Backspace, Delete, Enter, a Ctrl
    // letter) brings the box it types into whole into view, however the box
    // got the keyboard: a box pressed where the view's edge cut it stays
    // cut until then.
    QWidget* now = inContent(receiver);
    if (!now || key->text().isEmpty() || !now->hasFocus() || !typedInto(scrolledControl(now)))
        return;
    showWhole(now, false);
}

// The room kept around a control scrolled into view, in twips.
constexpr int kScrolledMarginTwips = 90;

} // namespace

QWidget* scrolledControl(QWidget* focus)
{
    QWidget* whole = focus;
    while (whole->parentWidget() && !whole->isWindow() && whole->parentWidget()->focusProxy() == whole)
        whole = whole->parentWidget();
    return whole;
}

int scrolledMargin()
{
    return tw(kScrolledMarginTwips);
}

bool focusMarkSeen(const QWidget* control, const QWidget* content, const QRect& seen)
{
    QRect mark = control->rect();
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
        if (const QRect caption = captionArea(control) & mark; !caption.isEmpty())
            mark = caption;
    } else if (const auto* picture = qobject_cast<const ClickableLabel*>(control)) {
        const int inside = picture->frameWidth() + 1;
        if (const QRect within = mark.adjusted(inside, inside, -inside, -inside); !within.isEmpty())
            mark = within;
    }
    mark.moveTopLeft(control->mapTo(content, mark.topLeft()));
    const QRect piece = mark & seen;
    const int line = control->fontMetrics().height();
    return !piece.isEmpty() && piece.width() >= std::min(mark.width(), line)
        && piece.height() >= std::min(mark.height(), line);
}

const QLabel* scrolledCaption(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return nullptr;
    const QRect at = control->geometry();
    const QLabel* nearest = nullptr;
    int nearestGap = 0;
    for (const QObject* object : parent->children()) {
        const auto* label = qobject_cast<const QLabel*>(object);
        if (!label || label == control || label->isHidden() || label->text().trimmed().isEmpty())
            continue;
        const QRect l = label->geometry();
        const bool beside = l.top() <= at.bottom() && l.bottom() >= at.top() && l.center().x() < at.left();
        const bool above = l.left() <= at.right() && l.right() >= at.left() && l.center().y() < at.top();
        const int gap = beside ? std::max(0, at.left() - l.right() - 1) : std::max(0, at.top() - l.bottom() - 1);
        if ((!beside && !above) || gap > at.height())
            continue;
        // One beside it comes before any above it.
        const int rank = beside ? gap : gap + at.height() + 1;
        if (!nearest || rank < nearestGap) {
            nearest = label;
            nearestGap = rank;
        }
    }
    return nearest;
}

namespace {

// Whether the control [from, to) is in a view of this length at this
// scroll bar value: whole, or, longer than the view, from its beginning.
bool inView(int value, int from, int to, int view)
{
    if (to - from > view)
        return from >= value && from < value + view;
    return from >= value && to <= value + view;
}

// The scroll bar's value that shows the control [from, to) within a view of
// this length, and the span [shownFrom, shownTo) around it where the view
// holds it, moved as little as may be from where it stands; a control
// longer than the view shows its beginning, and stays where it shows it.
int scrolledTo(int value, int view, int from, int to, int shownFrom, int shownTo)
{
    if (to - from > view)
        return inView(value, from, to, view) ? value : from;
    if (shownTo - shownFrom > view || shownFrom < value)
        return shownFrom;
    if (shownTo > value + view)
        return shownTo - view;
    return value;
}

// A control's place in the content of the scroll area.
QRect placeInContent(const QScrollArea* area, QWidget* focus)
{
    const QWidget* control = scrolledControl(focus);
    return QRect(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
}

void ScreenScroll::showWhereUnseen(QWidget* focus)
{
    const QRect whole = placeInContent(m_area, focus);
    QScrollBar* across = m_area->horizontalScrollBar();
    QScrollBar* down = m_area->verticalScrollBar();
    const QRect seen(QPoint(across->value(), down->value()), m_area->viewport()->size());
    if (whole.intersects(seen)) {
        if (seen.topLeft().isNull())
            m_viewOfTheFocus = seen.topLeft();
        return;
    }
    across->setValue(scrolledTo(
        across->value(), seen.width(), whole.left(), whole.right() + 1, whole.left(), whole.right() + 1));
    down->setValue(
        scrolledTo(down->value(), seen.height(), whole.top(), whole.bottom() + 1, whole.top(), whole.bottom() + 1));
    m_viewOfTheFocus = QPoint(across->value(), down->value());
}

void ScreenScroll::keepViewOfTheFocus()
{
    QScrollBar* across = m_area->horizontalScrollBar();
    QScrollBar* down = m_area->verticalScrollBar();
    QWidget* focus = m_window->focusWidget();
    // The bars keep their places but where the view's new size leaves them
    // less room.
    const bool stands = m_viewOfTheFocus && across->value() == std::min(m_viewOfTheFocus->x(), across->maximum())
        && down->value() == std::min(m_viewOfTheFocus->y(), down->maximum());
    if (!stands || !focus || !inContent(focus))
        return;
    across->setValue(0);
    down->setValue(0);
    showWhereUnseen(focus);
}

void ScreenScroll::showWhole(QWidget* focus, bool keepResults)
{
    QWidget* content = m_area->widget();
    const QWidget* control = scrolledControl(focus);
    const QRect whole = placeInContent(m_area, focus);
    const QSize view = m_area->viewport()->size();
    QScrollBar* across = m_area->horizontalScrollBar();
    QScrollBar* down = m_area->verticalScrollBar();
    // The control with room around it and its caption where the view holds
    // them, else as much of the room as it holds.
    QRect shown = whole;
    if (const QLabel* caption = scrolledCaption(control)) {
        const QRect withCaption = whole | QRect(caption->mapTo(content, QPoint(0, 0)), caption->size());
        if (withCaption.width() <= view.width() && withCaption.height() <= view.height())
            shown = withCaption;
    }
    const int margin = scrolledMargin();
    const int dx = std::clamp((view.width() - shown.width()) / 2, 0, margin);
    const int dy = std::clamp((view.height() - shown.height()) / 2, 0, margin);
    shown = shown.adjusted(-dx, -dy, dx, dy) & content->rect();
    int toAcross
        = scrolledTo(across->value(), view.width(), whole.left(), whole.right() + 1, shown.left(), shown.right() + 1);
    const int toDown
        = scrolledTo(down->value(), view.height(), whole.top(), whole.bottom() + 1, shown.top(), shown.bottom() + 1);
    if (keepResults)
        toAcross = acrossKeepingResults(control, toAcross, toDown);
    across->setValue(toAcross);
    down->setValue(toDown);
}

QList<QLineEdit*> ScreenScroll::writtenResults() const
{
    QList<QLineEdit*> written = m_area->widget()->findChildren<QLineEdit*>();
    written.removeIf([this](const QLineEdit* box) {
        return !isResultBox(box) || box->text().isEmpty() || !box->isVisibleTo(m_window);
    });
    return written;
}

int ScreenScroll::acrossKeepingResults(const QWidget* control, int toAcross, int toDown) const
{
    const QScrollBar* across = m_area->horizontalScrollBar();
    const QSize view = m_area->viewport()->size();
    const QRect before(QPoint(across->value(), m_area->verticalScrollBar()->value()), view);
    // Each box the view holds down after the move, and whether the view
    // shows its beginning before it.
    QList<std::pair<QRect, bool>> results;
    for (QLineEdit* box : writtenResults()) {
        const QRect at = placeInContent(m_area, box);
        if (at.bottom() >= toDown && at.top() < toDown + view.height())
            results.append({ at, at.intersects(before) && at.left() >= before.left() });
    }
    const auto keeps = [&results, &view](int value) {
        return std::none_of(results.cbegin(), results.cend(), [&](const std::pair<QRect, bool>& result) {
            const auto& [at, shown] = result;
            const bool cut = at.left() < value && at.right() >= value;
            return cut || (shown && (at.left() < value || at.left() >= value + view.width()));
        });
    };
    if (keeps(toAcross))
        return toAcross;
    // The values nearest toAcross first, the lower of two as near.
    const int last = across->maximum();
    for (int distance = 1; distance <= std::max(toAcross, last - toAcross); ++distance) {
        for (const int value : { toAcross - distance, toAcross + distance }) {
            if (value >= 0 && value <= last && keeps(value)
                && focusMarkSeen(control, m_area->widget(), QRect(QPoint(value, toDown), view)))
                return value;
        }
    }
    return toAcross;
}

void ScreenScroll::scrollToWrittenResults()
{
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        m_resultsOnRelease = true;
        return;
    }
    QScrollBar* across = m_area->horizontalScrollBar();
    const QSize view = m_area->viewport()->size();
    const QRect seen(QPoint(across->value(), m_area->verticalScrollBar()->value()), view);
    // The span from the first beginning cut to the farthest end of a cut
    // box that the view holds from its beginning.
    std::optional<std::pair<int, int>> wanted;
    for (QLineEdit* box : writtenResults()) {
        const QRect at = placeInContent(m_area, box);
        if (!at.intersects(seen) || at.left() >= seen.left())
            continue;
        const int end = at.left() + std::min(at.width(), view.width());
        wanted = wanted ? std::pair(std::min(wanted->first, at.left()), std::max(wanted->second, end))
                        : std::pair(at.left(), end);
    }
    if (wanted)
        across->setValue(scrolledTo(across->value(), view.width(), wanted->first, wanted->second, wanted->first,
            wanted->second));
}

} // namespace

void scrollViewToWrittenResults(QWidget* window)
{
    if (ScreenScroll* scroll = screenScroll(window->window()))
        scroll->scrollToWrittenResults();
}

QSize designedInside(const QWidget* window)
{
    const ScreenScroll* scroll = screenScroll(window);
    return scroll ? scroll->designedInside() : window->size();
}

void setDesignedInside(QWidget* window, const QSize& inside)
{
    if (ScreenScroll* scroll = screenScroll(window))
        scroll->setDesignedInside(inside);
    else
        window->resize(inside);
}

QScrollArea* screenScrollArea(const QWidget* window)
{
    const ScreenScroll* scroll = screenScroll(window);
    return scroll ? scroll->area() : nullptr;
}

QScrollArea* scrollWithinScreen(QWidget* window)
{
    ScreenScroll* scroll = screenScroll(window);
    return (scroll ? scroll : new ScreenScroll(window))->area();
}
