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
#include <QScrollBar>
#include <QString>
#include <QWidget>

#include <algorithm>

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

// The least a view standing at 0 is scrolled along to show
// [from, from + length) within its length: whole, or, longer than the view,
// from its beginning; no more than the bar's maximum.
inline int leastAlong(int from, int length, int seenLength, int most)
{
    int least = 0;
    if (length > seenLength)
        least = from < seenLength ? 0 : from;
    else if (from + length > seenLength)
        least = from + length - seenLength;
    return std::clamp(least, 0, most);
}

// How a window that has just opened, active, stands away from its
// beginning, empty where it does not: its content scrolled although the
// control with the focus lies in view at the beginning, whole or in part,
// or, where that control lies wholly out of view there, the view moved by
// more or less than the least that shows it whole. A window that fits the
// screen stands at its beginning.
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
    if (control.intersects(QRect(QPoint(0, 0), seen.size()))) {
        if (seen.topLeft() != QPoint(0, 0))
            return u"opens scrolled though its focus lies in view at its beginning: "_s + where;
        return QString();
    }
    const QPoint least(
        leastAlong(control.x(), control.width(), seen.width(), scroll->horizontalScrollBar()->maximum()),
        leastAlong(control.y(), control.height(), seen.height(), scroll->verticalScrollBar()->maximum()));
    if (seen.topLeft() != least) {
        return u"opens scrolled to %1,%2 for its focus out of view at its beginning, the least that shows it "
               u"%3,%4: "_s.arg(seen.x())
                   .arg(seen.y())
                   .arg(least.x())
                   .arg(least.y())
            + where;
    }
    return QString();
}

} // namespace scrolled_view
