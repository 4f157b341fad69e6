#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/screen_scroll_ui.h"

#include "common/input_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCache>
#include <QComboBox>
#include <QIcon>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QSvgRenderer>
#include <QWindow>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Twips in an inch; at the usual 96 dots an inch a pixel is 15 twips.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kUsualDpi = 96.0;

// The twips in one pixel at the primary screen's logical DPI, read once a
// screen is there: where only the desktop's font grows (a font DPI of 120
// or 144 with Qt's scaling off), the windows grow with it.
double twipsPerPixel()
{
    static double perPixel = 0.0;
    if (perPixel > 0.0)
        return perPixel;
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return kTwipsPerInch / kUsualDpi;
    const double dpi = screen->logicalDotsPerInchY();
    perPixel = kTwipsPerInch / (dpi >= kUsualDpi / 2 ? dpi : kUsualDpi);
    return perPixel;
}

} // namespace

int tw(double twips)
{
    return int(std::lround(twips / twipsPerPixel()));
}

double toTwips(int pixels)
{
    return pixels * twipsPerPixel();
}

double formScale()
{
    return kTwipsPerInch / kUsualDpi / twipsPerPixel();
}

QSize twSize(int widthTwips, int heightTwips)
{
    return QSize(tw(widthTwips), tw(heightTwips));
}

void placeTw(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
}

namespace {

constexpr QMargins kUsualFrame(kUsualBorder, kUsualTitleBar, kUsualBorder, kUsualBorder);
const QString kFrameWatcherName = u"larbenFrameWatcher"_s;
// Set on a window kept within the screen (keepWithinScreen).
const char* const kKeptWithin = "larbenKeptWithin";

// The frame the platform reports for a shown window, when it is a real
// window decoration: the offscreen platform reports a thin border without a
// title bar, a bare X server none at all.
std::optional<QMargins> reportedFrame(const QWidget* window)
{
    if (!window->isVisible() || !window->windowHandle())
        return std::nullopt;
    const QMargins frame = window->windowHandle()->frameMargins();
    constexpr int kSmallestTitleBar = 10;
    if (frame.top() < kSmallestTitleBar)
        return std::nullopt;
    return frame;
}

QSize frameSize(const QMargins& frame)
{
    return QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

// Shifts a window's size limit by delta; an unset limit stays unset.
void shiftLimits(QWidget* window, int dx, int dy)
{
    const QSize min = window->minimumSize();
    const QSize max = window->maximumSize();
    const auto shifted = [](int limit, int delta, int unset) {
        return limit == unset ? unset : std::max(0, limit + delta);
    };
    const QSize newMin(shifted(min.width(), dx, 0), shifted(min.height(), dy, 0));
    const QSize newMax(shifted(max.width(), dx, QWIDGETSIZE_MAX), shifted(max.height(), dy, QWIDGETSIZE_MAX));
    // Widen the upper limit before the lower one and narrow the lower first,
    // so that the two never cross on the way.
    window->setMinimumSize(newMin.boundedTo(max));
    window->setMaximumSize(newMax);
    window->setMinimumSize(newMin);
}

// The screen a window stands on.
const QScreen* screenOf(const QWidget* window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// Platforms that never frame a window: what the program assumes of the
// frame there is all it will ever know.
bool framesNever()
{
    const QString platform = QGuiApplication::platformName();
    return platform == u"offscreen"_s || platform == u"minimal"_s;
}

// Holds the content of a window that the screen cannot hold whole inside a
// scroll area (keepWithinScreen): the form's controls in a plain window, the
// central widget in a main window. The content keeps the window's designed
// inside size; the window takes what the screen leaves it.
class ScreenScroll : public QObject {
public:
    explicit ScreenScroll(QWidget* window);

    QScrollArea* area() const { return m_area; }
    // Scrolls the control with the focus whole into view, with room around
    // it and its caption.
    void showWhole(QWidget* focus);
    // Scrolls the control with the focus into view where it lies wholly out
    // of it, by the least that shows it whole; one partly in view is left
    // as it stands.
    void showWhereUnseen(QWidget* focus);
    // Once the view has taken another size (the window's frame known), the
    // view that showWhereUnseen left, where it still stands, is found again
    // for the new size, as from the window's beginning.
    void keepViewOfTheFocus();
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
                showWhole(control);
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
    showWhole(now);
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

void ScreenScroll::showWhole(QWidget* focus)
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
    across->setValue(scrolledTo(
        across->value(), view.width(), whole.left(), whole.right() + 1, shown.left(), shown.right() + 1));
    down->setValue(
        scrolledTo(down->value(), view.height(), whole.top(), whole.bottom() + 1, shown.top(), shown.bottom() + 1));
}

// The window's inside size as designed, scrolled or not.
QSize designedInside(const QWidget* window)
{
    const ScreenScroll* scroll = screenScroll(window);
    return scroll ? scroll->designedInside() : window->size();
}

// Gives a window an inside size as designed: the window itself takes it
// where it is not scrolled, its content where it is (and the window is
// fitted to the screen again).
void setDesignedInside(QWidget* window, const QSize& inside)
{
    if (ScreenScroll* scroll = screenScroll(window))
        scroll->setDesignedInside(inside);
    else
        window->resize(inside);
}

// Makes a window that the screen's available area cannot hold whole, with
// this frame, scroll its content within what the area leaves, and, where
// place is true and the program placed the window, moves it in where its
// frame stands over an edge of the area (the window manager places the
// others, within the area).
void fitWithin(QWidget* window, const QMargins& frame, bool place = true)
{
    const QScreen* screen = screenOf(window);
    if (!screen || window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect available = screen->availableGeometry();
    const QSize room = available.size() - frameSize(frame);
    // At a scale whose device pixels make no whole logical pixel the
    // window's place and its frame are rounded to device pixels each on its
    // own way, a device pixel apart at most: a window as large as the area
    // leaves, or placed on its edge, keeps a pixel of slack from it.
    const qreal ratio = screen->devicePixelRatio();
    const int slack = std::abs(ratio - std::round(ratio)) > 1e-9 ? 1 : 0;
    const QRect usable = available.adjusted(slack, slack, -slack, -slack);
    const QSize designed = designedInside(window);
    ScreenScroll* scroll = screenScroll(window);
    if (!scroll && (designed.width() > room.width() || designed.height() > room.height()))
        scroll = new ScreenScroll(window);
    if (scroll) {
        QScrollArea* area = scroll->area();
        const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        // A bar takes room across the other direction, which may then not
        // fit either.
        bool tall = designed.height() > room.height();
        bool wide = designed.width() + (tall ? bar : 0) > room.width();
        tall = tall || designed.height() + (wide ? bar : 0) > room.height();
        wide = wide || designed.width() + (tall ? bar : 0) > room.width();
        const QSize size = (designed + QSize(tall ? bar : 0, wide ? bar : 0)).boundedTo(usable.size() - frameSize(frame));
        // A bar only in the direction that does not fit: at a scale whose
        // device pixels make no whole logical pixel the window may come out a
        // fraction of a pixel short of the size asked for, which is no reason
        // for a bar.
        area->setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(tall ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window->setFixedSize(size);
    }
    if (!place || !window->isVisible() || !window->testAttribute(Qt::WA_Moved))
        return;
    // The frame within the area; a window larger than the area, were there
    // one, shows its top left.
    const QRect placed(window->geometry().topLeft() - QPoint(frame.left(), frame.top()),
        window->size() + frameSize(frame));
    QRect within = placed;
    within.moveLeft(std::max(usable.left(), std::min(placed.left(), usable.right() + 1 - placed.width())));
    within.moveTop(std::max(usable.top(), std::min(placed.top(), usable.bottom() + 1 - placed.height())));
    if (within.topLeft() != placed.topLeft())
        window->move(window->pos() + (within.topLeft() - placed.topLeft()));
}

// Waits until the window manager has framed a window, then, once: gives a
// window that was sized with the usual frame the inside size for its real
// frame (the sizes named in outer keep the outer size asked for), and fits
// a window kept within the screen to it (keepWithinScreen).
class FrameWatcher : public QObject {
public:
    explicit FrameWatcher(QWidget* window)
        : QObject(window), m_window(window)
    {
        setObjectName(kFrameWatcherName);
        window->installEventFilter(this);
    }

    void keepOuter(Qt::Orientations outer) { m_outer |= outer; }
    void keepWithinScreen() { m_within = true; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            break;
        default:
            return false;
        }
        const std::optional<QMargins> frame = reportedFrame(m_window);
        if (!frame || m_done)
            return false;
        m_done = true;
        QSize delta = frameSize(kUsualFrame) - frameSize(*frame);
        if (!m_outer.testFlag(Qt::Horizontal))
            delta.setWidth(0);
        if (!m_outer.testFlag(Qt::Vertical))
            delta.setHeight(0);
        QPointer<QWidget> window(m_window);
        const bool within = m_within;
        QMetaObject::invokeMethod(
            this,
            [this, window, delta, within] {
                const bool framed = !(window && window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
                if (window && framed && !delta.isNull()) {
                    if (!screenScroll(window))
                        shiftLimits(window, delta.width(), delta.height());
                    setDesignedInside(window, designedInside(window) + delta);
                }
                if (window && within)
                    fitWithin(window, windowFrame(window));
                deleteLater();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QWidget* m_window;
    Qt::Orientations m_outer;
    bool m_within = false;
    bool m_done = false;
};

FrameWatcher* frameWatcher(QWidget* window)
{
    auto* watcher = window->findChild<FrameWatcher*>(kFrameWatcherName, Qt::FindDirectChildrenOnly);
    return watcher ? watcher : new FrameWatcher(window);
}

// Whether the window's frame is what it will be: reported by the window
// manager, or on a platform that never frames one.
bool frameKnown(const QWidget* window)
{
    return !window->isWindow() || reportedFrame(window).has_value() || framesNever();
}

// Gives the window the inside size for this outer size in twips and, while
// its frame is not known yet, has the sizes named in outer follow the real
// frame once it is. A window kept within the screen is fitted to it again.
void resizeOuter(QWidget* window, int width, int height, Qt::Orientations outer)
{
    const bool known = !window->isWindow() || reportedFrame(window).has_value();
    setDesignedInside(window, insideSizeTw(window, width, height));
    if (!known)
        frameWatcher(window)->keepOuter(outer);
    if (window->isWindow() && window->property(kKeptWithin).toBool() && frameKnown(window))
        fitWithin(window, windowFrame(window));
}

} // namespace

QMargins windowFrame(const QWidget* window)
{
    if (!window->isWindow())
        return QMargins();
    return reportedFrame(window).value_or(kUsualFrame);
}

QSize insideSizeTw(const QWidget* window, int width, int height)
{
    return QSize(tw(width), tw(height)) - frameSize(windowFrame(window));
}

void resizeTw(QWidget* window, int width, int height)
{
    resizeOuter(window, width, height, Qt::Horizontal | Qt::Vertical);
}

void fixOuterSizeTw(QWidget* window, int width, int height)
{
    Qt::Orientations outer = Qt::Horizontal | Qt::Vertical;
    if (width == 0) {
        width = int(std::lround(toTwips(designedInside(window).width() + frameSize(windowFrame(window)).width())));
        outer = Qt::Vertical;
    }
    // A window that scrolls gives the size to its content and keeps what
    // the screen leaves it.
    const bool scrolls = screenScroll(window) != nullptr;
    if (!scrolls) {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    resizeOuter(window, width, height, outer);
    if (!screenScroll(window))
        window->setFixedSize(window->size());
}

QSize outerSize(const QWidget* window)
{
    return window->size() + frameSize(windowFrame(window));
}

void centerOnScreen(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    // Before the window is shown move() places its frame, which the window
    // manager draws around it where the program asks; a window taller or
    // wider than the area shows its top left.
    const QRect available = screen->availableGeometry();
    QRect frame(QPoint(), outerSize(window));
    frame.moveCenter(available.center());
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    window->move(frame.topLeft());
    if (window->isVisible())
        keepWithinScreen(window);
}

QRect outerGeometry(const QWidget* window)
{
    const QMargins frame = windowFrame(window);
    return QRect(window->geometry().topLeft() - QPoint(frame.left(), frame.top()), outerSize(window));
}

QScrollArea* screenScrollArea(const QWidget* window)
{
    const ScreenScroll* scroll = screenScroll(window);
    return scroll ? scroll->area() : nullptr;
}

void keepWithinScreen(QWidget* window)
{
    if (!window->isWindow())
        return;
    window->setProperty(kKeptWithin, true);
    if (frameKnown(window)) {
        fitWithin(window, windowFrame(window));
        return;
    }
    // Until the window manager has framed the window its frame is not
    // known: a window that not even a frame of nothing would let fit
    // scrolls at once; whether one that would fits is known with its frame.
    fitWithin(window, QMargins(), false);
    frameWatcher(window)->keepWithinScreen();
}

double openingWidthTw(const QWidget* window, double stored, double leastWidth)
{
    if (!std::isfinite(stored) || stored <= leastWidth)
        return leastWidth;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen && stored > toTwips(screen->availableGeometry().width()))
        return leastWidth;
    return stored;
}

namespace {

const char* const kAllowedKeys = "allowedKeys";

// The keys of a text box's own editing menu (Ctrl+C, Ctrl+X, Ctrl+V,
// Ctrl+A, Ctrl+Z and their other bindings): they carry a control character
// as their text, but edit as the menu's items do.
bool isEditingMenuKey(const QKeyEvent* key)
{
    for (const QKeySequence::StandardKey editing : { QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
             QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo }) {
        if (key->matches(editing))
            return true;
    }
    return false;
}

// Reads the field's allowed set at each key, so that a window may change it
// with the mode.
class KeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
        case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
        case Qt::Key_Delete: case Qt::Key_Tab: case Qt::Key_Backtab:
        case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt:
        case Qt::Key_F4:
            return false;
        case Qt::Key_Backspace:
            return false;
        default:
            break;
        }
        const QString text = key->text();
        if (text.isEmpty())
            return false;
        const QString allowed = watched->property(kAllowedKeys).toString();
        for (QChar c : text) {
            // A key the set refuses still passes where it is one of the
            // editing menu's: asked only then, not at every typed digit.
            if (screenedKey(c.unicode(), allowed) == 0)
                return !isEditingMenuKey(key);
        }
        return false;
    }
};

} // namespace

void installKeyFilter(QWidget* field, const QString& allowed)
{
    setAllowedKeys(field, allowed);
    field->installEventFilter(new KeyFilter(field));
}

void setAllowedKeys(QWidget* field, const QString& allowed)
{
    field->setProperty(kAllowedKeys, allowed);
}

void setTiledBackground(QWidget* window, const QString& tileResource, QSize tileSize)
{
    const QPixmap tile = sharedPicture(tileResource, tileSize);
    if (tile.isNull())
        return;
    QPalette pal = window->palette();
    pal.setBrush(QPalette::Window, QBrush(tile));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}

namespace {

// A picture's own size, laid out at 96 DPI, at the screen's logical DPI.
QSize scaledToScreen(const QSize& own)
{
    const double scale = formScale();
    return QSize(int(std::lround(own.width() * scale)), int(std::lround(own.height() * scale)));
}

// The drawing read once, drawn at the size asked for or at its own size,
// in pixels of the screen.
QPixmap drawnSvg(QSvgRenderer& renderer, std::optional<QSize> size)
{
    if (!renderer.isValid())
        return QPixmap();
    const QSize logical = size.value_or(scaledToScreen(renderer.defaultSize()));
    const qreal ratio = picturePixelRatio();
    QPixmap pix(logical * ratio);
    pix.setDevicePixelRatio(ratio);
    pix.fill(Qt::transparent);
    QPainter painter(&pix);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(logical)));
    return pix;
}

// The pictures drawn lately, by resource, size and pixel ratio, gone with
// the application. A window draws the same sketches and thumbnails at every
// opening (and again as a pick shows another), and reading and drawing a
// drawing anew took a third of a window's opening; a copy of a picture
// kept here shares its pixels until it is painted on. The least lately
// drawn go past kDrawnKb.
class DrawnPictures : public QObject {
public:
    using QObject::QObject;

    static constexpr qsizetype kDrawnKb = 32 * 1024;
    QCache<QString, QPixmap> pictures { kDrawnKb };
};

// The picture under the key, drawn by `draw` where none is kept.
QPixmap drawnOnce(const QString& key, const std::function<QPixmap()>& draw)
{
    static QPointer<DrawnPictures> drawn;
    if (!qApp)
        return draw();
    if (!drawn)
        drawn = new DrawnPictures(qApp);
    if (const QPixmap* kept = drawn->pictures.object(key))
        return *kept;
    const QPixmap pix = draw();
    const qsizetype kb = qsizetype(pix.width()) * pix.height() * pix.depth() / 8 / 1024 + 1;
    drawn->pictures.insert(key, new QPixmap(pix), kb);
    return pix;
}

} // namespace

qreal picturePixelRatio()
{
    return qGuiApp ? std::max<qreal>(1.0, qGuiApp->devicePixelRatio()) : 1.0;
}

QPixmap picture(const QString& resource, QSize size)
{
    const qreal ratio = picturePixelRatio();
    const QString key = u"%1 %2x%3 %4"_s.arg(resource).arg(size.width()).arg(size.height()).arg(ratio);
    return drawnOnce(key, [&] {
        if (resource.endsWith(u".svg"_s)) {
            QSvgRenderer renderer(resource);
            return drawnSvg(renderer, size);
        }
        QPixmap pix(resource);
        const QSize pixels = size * ratio;
        if (pix.isNull())
            return pix;
        if (pix.size() != pixels)
            pix = pix.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pix.setDevicePixelRatio(ratio);
        return pix;
    });
}

// The SVG of the resource without its elements whose ids are listed (and
// all within them).
QByteArray svgWithout(const QString& resource, const QStringList& ids)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&file);
    QByteArray kept;
    QXmlStreamWriter writer(&kept);
    int leftOutDepth = 0; // of the element being left out, 0 outside one
    while (!reader.atEnd()) {
        reader.readNext();
        if (leftOutDepth > 0) {
            leftOutDepth += reader.isStartElement() ? 1 : reader.isEndElement() ? -1 : 0;
            continue;
        }
        if (reader.isStartElement() && ids.contains(reader.attributes().value(u"id"_s).toString())) {
            leftOutDepth = 1;
            continue;
        }
        writer.writeCurrentToken(reader);
    }
    return reader.hasError() ? QByteArray() : kept;
}

QPixmap picture(const QString& resource, QSize size, const QStringList& leftOut)
{
    if (leftOut.isEmpty())
        return picture(resource, size);
    const QString key = u"%1 %2x%3 %4 without %5"_s.arg(resource)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(picturePixelRatio())
                            .arg(leftOut.join(u' '));
    return drawnOnce(key, [&] { return svgPicture(svgWithout(resource, leftOut), size); });
}

QPixmap svgPicture(const QByteArray& svg, QSize size)
{
    QSvgRenderer renderer(svg);
    return drawnSvg(renderer, size);
}

QString sketchLeader(const QWidget* label)
{
    return u"leader_"_s + label->objectName();
}

QPixmap picture(const QString& resource)
{
    if (resource.endsWith(u".svg"_s)) {
        const QString key = u"%1 own %2 %3"_s.arg(resource).arg(formScale()).arg(picturePixelRatio());
        return drawnOnce(key, [&] {
            QSvgRenderer renderer(resource);
            return drawnSvg(renderer, std::nullopt);
        });
    }
    const QPixmap own(resource);
    return own.isNull() ? own : picture(resource, scaledToScreen(own.size()));
}

namespace {

// The shared pictures, gone with the application.
class SharedPictures : public QObject {
public:
    using QObject::QObject;

    QHash<QString, QPixmap> pictures;
};

} // namespace

QPixmap sharedPicture(const QString& resource, QSize size)
{
    static QPointer<SharedPictures> shared;
    if (!shared)
        shared = new SharedPictures(qApp);
    const QString key = u"%1 %2x%3 %4"_s.arg(resource).arg(size.width()).arg(size.height()).arg(picturePixelRatio());
    auto found = shared->pictures.constFind(key);
    if (found == shared->pictures.cend())
        found = shared->pictures.insert(key, picture(resource, size));
    return *found;
}

QFont sansFont(double pointSize, bool bold)
{
    QFont font;
    font.setFamilies({u"Liberation Sans"_s, u"Sans Serif"_s});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void drawSketch(QLabel* box, const QString& resource)
{
    box->setPixmap(picture(resource, box->contentsRect().size()));
}

void setKeyPicture(QAbstractButton* key, const QString& resource, QSize size)
{
    key->setIcon(QIcon(sharedPicture(resource, size)));
    key->setIconSize(size);
}

void setWindowPicture(QWidget* window, const QString& resource)
{
    // Window managers draw title bar and task bar icons from 32 pixels.
    constexpr int kWindowIconPixels = 32;
    window->setWindowIcon(QIcon(sharedPicture(resource, QSize(kWindowIconPixels, kWindowIconPixels))));
}
