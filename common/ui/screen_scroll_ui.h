#pragma once
// The scroll area of a window that the screen cannot hold whole
// (keepWithinScreen in common/ui/window_frame_ui.h), and how it brings a control
// into view.
//
// A control the keyboard reaches (Tab, Shift+Tab, the arrows) or the
// program gives the focus to is scrolled whole into view, with its caption
// where the view holds both and scrolledMargin() of room around them where
// the view and the content have it; one longer than the view shows its
// beginning, and is not scrolled for while that is in view. A mouse press
// never scrolls; the first key that types into a text box or a list that
// takes typed text scrolls it whole into view as the keyboard does, however
// it got the keyboard. The focus a window opens with or comes back to is
// scrolled to only where it lies wholly out of view, by the least that shows
// it whole: a window opens at its beginning, also where the view's edge cuts
// its focus. Where result boxes show a text, a control the focus moves to
// brings the view no further than keeps each of them from being cut at its
// beginning and the beginning of each the view shows in it, as long as the
// control then stands partly in view with its focus mark seen
// (focusMarkSeen); only where it cannot is it scrolled whole into view.
#include <QRect>
#include <QSize>

class QLabel;
class QScrollArea;
class QWidget;

// The scroll area that holds a window's content where the screen's available
// area cannot hold the window whole, with its frame: the form's controls of
// a plain window, the central widget of a main window, at their designed
// size; null where the window fits.
QScrollArea* screenScrollArea(const QWidget* window);
// Moves a window's content into a scroll area where it stands in none yet
// (keepWithinScreen decides that it does not fit), and gives the area.
QScrollArea* scrollWithinScreen(QWidget* window);
// The window's inside size as designed, scrolled or not.
QSize designedInside(const QWidget* window);
// Gives a window an inside size as designed: the window itself takes it
// where it is not scrolled, its content where it is (and the window is
// fitted to the screen again).
void setDesignedInside(QWidget* window, const QSize& inside);

// Once a run has written its results: where the view cuts result boxes
// with a text at their beginning (the left edge out of view, the rest of the
// box in it), which would show the tail of a number as if it were whole,
// the view moves the least across that shows the beginning of every such
// box, the box whole where it fits, even if the control that started the
// run then stands partly out of view. A box wholly out of view stays where
// it is, and a run a mouse press set off moves the view once the button is
// up, so that the release lands where it was pressed. Nothing where the
// window does not scroll.
void scrollViewToWrittenResults(QWidget* window);

// The control the focus stands in: a box whose text box has the keyboard
// (its focus proxy) is the box.
QWidget* scrolledControl(QWidget* focus);

// The caption of a control: the nearest text label of its parent that
// stands on its line to its left, else the nearest above it, no further from
// it than its height; null where there is none.
const QLabel* scrolledCaption(const QWidget* control);

// The room kept around a control scrolled into view, in pixels.
int scrolledMargin();

// Whether the focus mark of a control is seen in this part of the content
// it stands in: a check box's or an option's around its caption
// (captionArea, common/ui/controls_ui.h), a picture's
// within its frame, any other control's its frame; seen where the view
// shows a piece of it a line of the control's text across and down (the
// whole where it is smaller).
bool focusMarkSeen(const QWidget* control, const QWidget* content, const QRect& seen);
