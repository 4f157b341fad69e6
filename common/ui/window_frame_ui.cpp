#include "common/ui/window_frame_ui.h"
#include "common/ui/screen_scroll_ui.h"
#include "common/ui/twips_ui.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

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
    QScrollArea* area = screenScrollArea(window);
    if (!area && (designed.width() > room.width() || designed.height() > room.height()))
        area = scrollWithinScreen(window);
    if (area) {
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
                    if (!screenScrollArea(window))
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
    const bool scrolls = screenScrollArea(window) != nullptr;
    if (!scrolls) {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    resizeOuter(window, width, height, outer);
    if (!screenScrollArea(window))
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
