#include "common/ui/topmost_ui.h"

#include "common/ui/pictures_ui.h"
#include "common/ui/twips_ui.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

using namespace Qt::StringLiterals;

void setTopmost(QWidget* window, bool on)
{
    if (!window)
        return;
    window = window->window();
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    const Qt::WindowFlags flags = window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, on);
    QWindow* native = window->windowHandle();
    if (!native) {
        // No native window yet: the flag is simply taken when it is made.
        window->setWindowFlags(flags);
        return;
    }
    // The native window keeps living: the window manager is only told of the
    // new state, so the window keeps its place, its size and, when it is the
    // active window, the keyboard. (Setting the flag on the widget would
    // make a new native window and show it without activating it.)
    window->overrideWindowFlags(flags);
    native->setFlags(flags);
}

bool isTopmost(const QWidget* window)
{
    return window && window->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

QWidget* focusedControl(const QWidget* window)
{
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return window ? window->window()->focusWidget() : nullptr;
}

void giveFocusBack(QWidget* control)
{
    if (control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus(Qt::OtherFocusReason);
}

void keepAboveOnTopWindows(QWidget* dialog)
{
    // When the dialog closes, the window manager gives the keyboard back to
    // the window it came from, and Qt gives the focus to the control that
    // had it there.
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
}

TopmostPin::TopmostPin(QWidget* parent)
    : ClickableLabel(parent)
{
    connect(this, &ClickableLabel::clicked, this, [this] { click(); });
    // Pressed, the pin shows its pressed picture; released, its picture at
    // rest, before a click switches it.
    connect(this, &ClickableLabel::pressed, this, [this] { showBitmap(state() ? 108 : 109); });
    connect(this, &ClickableLabel::pressEnded, this, [this] { showBitmap(state() ? 106 : 107); });
    setMouseTracking(true);
    resize(tw(380), tw(380));
    setAlignment(Qt::AlignCenter);
    showBitmap(107);
}

void TopmostPin::attach(QCheckBox* stateBox)
{
    m_state = stateBox;
}

QString TopmostPin::toolTipFor(bool state)
{
    return state ? u"Поверх всех окон /выключить"_s
                 : u"Поверх всех окон /включить"_s;
}

void TopmostPin::start(bool onTop)
{
    Q_ASSERT(m_state);
    m_state->setChecked(onTop);
    setTopmost(window(), onTop);
    showBitmap(onTop ? 106 : 107);
    setToolTip(toolTipFor(onTop));
}

bool TopmostPin::state() const
{
    return m_state && m_state->isChecked();
}

void TopmostPin::showBitmap(int bitmap)
{
    m_bitmap = bitmap;
    setPixmap(::picture(u":/common/pin_%1.svg"_s.arg(bitmap), twSize(360, 360)));
}

void TopmostPin::click()
{
    Q_ASSERT(m_state);
    const bool on = !state();
    setTopmost(window(), on);
    m_state->setChecked(on);
    showBitmap(on ? 106 : 107);
}

void TopmostPin::mouseMoveEvent(QMouseEvent* event)
{
    setToolTip(toolTipFor(state()));
    QLabel::mouseMoveEvent(event);
}

void TopmostPin::enterEvent(QEnterEvent* event)
{
    setToolTip(toolTipFor(state()));
    QLabel::enterEvent(event);
}
