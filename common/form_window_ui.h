#pragma once
// What a window's Qt Designer form cannot say, done right after setupUi:
// the title bar's boxes, and font sizes in fractions of a point. A form's
// font takes whole points only, so a control whose designed font is, say,
// 8.25 pt carries the size as its property "pointSizeF" (a double) in the
// form, beside the font's family and weight.
class QWidget;

// A title bar with a close box and, unless told otherwise, a minimise box;
// never a maximise box.
void setWindowFrame(QWidget* window, bool minimiseBox = true);

// The frame, and every "pointSizeF" of the window and its controls.
void completeForm(QWidget* window, bool minimiseBox = true);
