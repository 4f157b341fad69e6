#include "common/ui/window_registry_ui.h"

#include "common/ui/clickable_label_ui.h"
#include "common/ui/window_frame_ui.h"

#include <QApplication>
#include <QEvent>
#include <QMap>
#include <QPointer>

namespace {

std::vector<WindowEntry>& entries()
{
    static std::vector<WindowEntry> list;
    return list;
}

// Marks a window that was closed: it is on its way out even while its
// deletion is still pending, so opening it again creates a new instance. A
// window that is only hidden (the line calculator behind its icon) stays.
class CloseWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            watched->setProperty("larbenClosed", true);
        else if (event->type() == QEvent::Show)
            watched->setProperty("larbenClosed", false);
        return false;
    }
};

QMap<QString, QPointer<QWidget>>& instances()
{
    static QMap<QString, QPointer<QWidget>> map;
    return map;
}

const WindowEntry* findEntry(const QString& className)
{
    for (const WindowEntry& e : entries()) {
        if (e.className == className)
            return &e;
    }
    return nullptr;
}

// Where a new window's keyboard focus stands when it opens: where its load
// step put it, or on the first control of its tab order that takes the
// focus and is no picture or pin. Pictures and the pin are reached by Tab,
// but a window never opens on them (the first Enter or Space would work
// them): it opens on its first input, list, option or key.
void giveOpeningFocus(QWidget* window)
{
    const QWidget* given = window->focusWidget();
    if (given && !qobject_cast<const ClickableLabel*>(given))
        return;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->isWindow() || w->focusProxy() || qobject_cast<ClickableLabel*>(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Whether the user's input at hand is a key: a window opened by it (a menu
// item chosen with Enter, a key pressed with Space) was opened from the
// keyboard. The last key counts until the program has finished with it or
// a mouse button is pressed.
class KeyboardInput : public QObject {
public:
    using QObject::QObject;

    static bool atHand()
    {
        static QPointer<KeyboardInput> watch;
        if (!watch) {
            watch = new KeyboardInput(qApp);
            qApp->installEventFilter(watch);
        }
        return watch->m_key;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            m_key = true;
            if (!m_pending) {
                m_pending = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        m_key = false;
                        m_pending = false;
                    },
                    Qt::QueuedConnection);
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            m_key = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool m_key = false;
    bool m_pending = false;
};

// Shows where a window's focus stands, as a key moving the focus does: the
// style draws the focus frame of an option, a check box or a key only
// then. A window opened from the keyboard shows it at once.
void showFocus(QWidget* window)
{
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focus = window->focusWidget())
        focus->update();
}

} // namespace

void registerWindow(const QString& className, std::function<QWidget*()> create, Placement placement)
{
    for (WindowEntry& e : entries()) {
        if (e.className == className) {
            e.create = std::move(create);
            e.placement = placement;
            return;
        }
    }
    entries().push_back({className, std::move(create), placement});
}

const std::vector<WindowEntry>& windowEntries()
{
    return entries();
}

bool isWindowAvailable(const QString& className)
{
    return findEntry(className) != nullptr;
}

QWidget* existingWindow(const QString& className)
{
    QWidget* window = instances().value(className).data();
    if (window && !window->isVisible() && window->property("larbenClosed").toBool())
        return nullptr;
    return window;
}

QWidget* openWindow(const QString& className)
{
    QWidget* window = existingWindow(className);
    if (!window) {
        const WindowEntry* e = findEntry(className);
        if (!e)
            return nullptr;
        const Placement placement = e->placement;
        window = e->create();
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->installEventFilter(new CloseWatcher(window));
        instances()[className] = window;
        if (placement == Placement::Centred)
            centerOnScreen(window);
        // A new window opens within the screen, mapped above the others,
        // and takes the keyboard.
        keepWithinScreen(window);
        giveOpeningFocus(window);
        const bool byKeys = KeyboardInput::atHand();
        window->show();
        // Shown the first time, the window has forgotten any key before.
        if (byKeys)
            showFocus(window);
        keepWithinScreen(window);
        window->activateWindow();
        return window;
    }
    if (KeyboardInput::atHand())
        showFocus(window);
    bringBack(window);
    return window;
}

void bringBack(QWidget* window)
{
    // A minimised window comes back in its normal state (a maximised one
    // stays maximised), in front and active.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
