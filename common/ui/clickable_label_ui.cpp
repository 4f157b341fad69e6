/*
 * Turns a label into a key worked by mouse and keyboard. The mouse handlers keep m_pressed from a
 * left press until its release or double click, so pressEnded() comes at most once for a press,
 * and clicked() needs a release inside the label. The key handler clicks on Space or Enter and
 * hands the arrows to focusNeighbour, which walks the focus chain. The paint and focus handlers
 * draw the focus frame and take it away again.
 */
#include "common/ui/clickable_label_ui.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <utility>

ClickableLabel::ClickableLabel(QWidget* parent)
    : QLabel(parent)
{
    // Tab focus without click focus, so a mouse press never moves the keyboard focus here.
    setFocusPolicy(Qt::TabFocus);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    emit pressed();
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    // The second press of a double click: the click it doubles has acted.
    if (std::exchange(m_pressed, false))
        emit pressEnded();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left release with a press on record ends the press; exchange clears the flag only for
    // a left release, since the button test comes first.
    if (event->button() != Qt::LeftButton || !std::exchange(m_pressed, false)) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    emit pressEnded();
    // A release outside the label still ends the press but gives no click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    // Any modifier but the keypad one, as in Shift+Tab or Ctrl+Enter, goes to QLabel; Enter on the
    // keypad still clicks.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key clicks once, not at the repeat rate.
        if (!event->isAutoRepeat())
            emit clicked();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (focusNeighbour(false))
            return;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (focusNeighbour(true))
            return;
        break;
    default:
        break;
    }
    // An arrow with no neighbour to take it, and every other key, falls through to QLabel.
    QLabel::keyPressEvent(event);
}

bool ClickableLabel::focusNeighbour(bool next)
{
    // The tab order, followed from here until it comes back: the first
    // clickable label of the same parent that takes the focus.
    QWidget* w = this;
    for (;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        // Null, or back at this label: the whole chain has been walked and no label took the
        // focus.
        if (!w || w == this)
            return false;
        auto* neighbour = qobject_cast<ClickableLabel*>(w);
        if (neighbour && neighbour->parentWidget() == parentWidget() && neighbour->isVisible()
            && neighbour->isEnabled() && (neighbour->focusPolicy() & Qt::TabFocus)) {
            neighbour->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

void ClickableLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    // Only the keyboard gives a label the focus: its frame always shows.
    frame.state |= QStyle::State_KeyboardFocusChange;
    // The frame is drawn one pixel inside the label's own frame: with frameWidth() 1 it is inset 2
    // pixels on each side.
    const int inside = frameWidth() + 1;
    frame.rect = rect().adjusted(inside, inside, -inside, -inside);
    frame.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

void ClickableLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    // Repaints so that the focus frame shows or goes at once.
    update();
}

void ClickableLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}
