#pragma once
// What a check sees of a window whose content scrolls (screenScrollArea):
// the part of the content its view shows, where a control stands in it,
// and whether the window opened at its beginning. The offscreen screen
// checks (tests/app/test_screen_scale.cpp) and the real desktop's
// (tests/app/test_real_desktop.cpp) share them.
#include "common/ui/screen_scroll_ui.h"

#include <QApplication>
#include <QRect>
#include <QScrollArea>
#include <QString>
#include <QWidget>

namespace scrolled_view {

// A rectangle as text.
inline QString placeText(const QRect& r)
{
    using namespace Qt::StringLiterals;
    return u"%1,%2 %3×%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The part of a scrolled window's content its view shows, in the content's
// coordinates.
inline QRect seenPart(const QScrollArea* scroll)
{
    return QRect(scroll->widget()->mapFrom(scroll->viewport(), QPoint(0, 0)), scroll->viewport()->size());
}

// A control's place in a scrolled window's content.
inline QRect placeInContent(const QScrollArea* scroll, const QWidget* control)
{
    return QRect(control->mapTo(scroll->widget(), QPoint(0, 0)), control->size());
}

// Whether [from, from + length) is seen in [seenFrom, seenFrom + seenLength):
// whole, or, longer than it, from its beginning.
inline bool seenAlong(int from, int length, int seenFrom, int seenLength)
{
    if (length > seenLength)
        return from >= seenFrom && from < seenFrom + seenLength;
    return from >= seenFrom && from + length <= seenFrom + seenLength;
}

// Whether a control at this place in the content is seen in this part of
// it: whole, or from its beginning in a direction it is longer than the
// view.
inline bool seenIn(const QRect& control, const QRect& seen)
{
    return seenAlong(control.x(), control.width(), seen.x(), seen.width())
        && seenAlong(control.y(), control.height(), seen.y(), seen.height());
}

// How a window that has just opened, active, stands away from its
// beginning, empty where it does not: its content scrolled although the
// control with the focus is seen at the beginning, or that control out of
// view. A window that fits the screen stands at its beginning.
inline QString openedAway(const QWidget* window)
{
    using namespace Qt::StringLiterals;
    const QScrollArea* scroll = screenScrollArea(window);
    if (!scroll)
        return QString();
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !scroll->widget()->isAncestorOf(focus))
        return u"the focus is not on the window's content"_s;
    const QRect control = placeInContent(scroll, scrolledControl(focus));
    const QRect seen = seenPart(scroll);
    const QString where = u"%1 at %2, the view at %3"_s.arg(scrolledControl(focus)->objectName(),
        placeText(control), placeText(seen));
    if (seen.topLeft() != QPoint(0, 0) && seenIn(control, QRect(QPoint(0, 0), seen.size())))
        return u"opens scrolled: "_s + where;
    if (!seenIn(control, seen))
        return u"opens with its focus out of view: "_s + where;
    return QString();
}

} // namespace scrolled_view
