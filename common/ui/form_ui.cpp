#include "common/ui/form_ui.h"

#include "common/input_helpers.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSvgRenderer>
#include <QWindow>
#include <algorithm>
#include <cmath>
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

// Waits until the window manager has framed a window that was sized with the
// usual frame, then gives it the inside size for its real frame, once.
class FrameWatcher : public QObject {
public:
    // outer: the sizes the window keeps as outer ones (the others keep
    // their inside size).
    FrameWatcher(QWidget* window, Qt::Orientations outer)
        : QObject(window), m_window(window), m_outer(outer)
    {
        setObjectName(kFrameWatcherName);
        window->installEventFilter(this);
    }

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
        QMetaObject::invokeMethod(
            this,
            [this, window, delta] {
                const bool framed = !(window && window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
                if (window && framed && !delta.isNull()) {
                    shiftLimits(window, delta.width(), delta.height());
                    window->resize(window->size() + delta);
                }
                deleteLater();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QWidget* m_window;
    Qt::Orientations m_outer;
    bool m_done = false;
};

// Gives the window the inside size for this outer size in twips and, while
// its frame is not known yet, has the sizes named in outer follow the real
// frame once it is.
void resizeOuter(QWidget* window, int width, int height, Qt::Orientations outer)
{
    const bool frameKnown = !window->isWindow() || reportedFrame(window).has_value();
    window->resize(insideSizeTw(window, width, height));
    if (!frameKnown && !window->findChild<QObject*>(kFrameWatcherName, Qt::FindDirectChildrenOnly))
        new FrameWatcher(window, outer);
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
        width = int(std::lround(toTwips(window->width() + frameSize(windowFrame(window)).width())));
        outer = Qt::Vertical;
    }
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resizeOuter(window, width, height, outer);
    window->setFixedSize(window->size());
}

QSize outerSize(const QWidget* window)
{
    return window->size() + frameSize(windowFrame(window));
}

namespace {

const QScreen* screenOf(const QWidget* window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

} // namespace

void centerOnScreen(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    QRect frame(QPoint(), outerSize(window));
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
    keepWithinScreen(window);
}

QRect outerGeometry(const QWidget* window)
{
    const QMargins frame = windowFrame(window);
    return QRect(window->geometry().topLeft() - QPoint(frame.left(), frame.top()), outerSize(window));
}

void keepWithinScreen(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen || !window->isWindow() || window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect available = screen->availableGeometry();
    const QSize frame = frameSize(windowFrame(window));
    QSize outer = outerSize(window);
    if (outer.width() > available.width() || outer.height() > available.height()) {
        // Taller or wider than the screen: as large as the screen, showing
        // the window's top left.
        const QSize inside = outer.boundedTo(available.size()) - frame;
        window->setMinimumSize(window->minimumSize().boundedTo(inside));
        window->setMaximumSize(window->maximumSize().boundedTo(inside).expandedTo(window->minimumSize()));
        window->resize(inside);
        outer = outerSize(window);
    }
    // A window the program does not place is placed by the window
    // manager, within the screen.
    if (!window->testAttribute(Qt::WA_Moved))
        return;
    const QRect placed = outerGeometry(window);
    QRect within = placed;
    within.moveLeft(std::clamp(placed.left(), available.left(), available.right() + 1 - placed.width()));
    within.moveTop(std::clamp(placed.top(), available.top(), available.bottom() + 1 - placed.height()));
    if (within.topLeft() != placed.topLeft())
        window->move(window->pos() + (within.topLeft() - placed.topLeft()));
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
QPixmap drawnSvg(const QString& resource, std::optional<QSize> size)
{
    QSvgRenderer renderer(resource);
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

} // namespace

qreal picturePixelRatio()
{
    return qGuiApp ? std::max<qreal>(1.0, qGuiApp->devicePixelRatio()) : 1.0;
}

QPixmap picture(const QString& resource, QSize size)
{
    if (resource.endsWith(u".svg"_s))
        return drawnSvg(resource, size);
    QPixmap pix(resource);
    const qreal ratio = picturePixelRatio();
    const QSize pixels = size * ratio;
    if (pix.isNull())
        return pix;
    if (pix.size() != pixels)
        pix = pix.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pix.setDevicePixelRatio(ratio);
    return pix;
}

QPixmap picture(const QString& resource)
{
    if (resource.endsWith(u".svg"_s))
        return drawnSvg(resource, std::nullopt);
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
