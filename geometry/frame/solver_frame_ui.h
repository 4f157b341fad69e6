#pragma once
// The widget side of the geometry solver frame: the angle unit read from a
// unit list, a refusal shown with the focus on its input, a result row sent
// to register X.
#include "geometry/frame/solver_frame.h"

class QComboBox;
class QLineEdit;
class QWidget;

// The unit of the list's text; None while the text is no entry.
AngleUnit angleUnitOf(const QComboBox* list);

// Shows the message; the focus goes to `focus` where there is one.
void refuseWithFocus(QWidget* window, const QString& message, QWidget* focus);

// A double click on a result box: an empty box asks for a run first; a
// number is written back in the style and sent to register X as every
// result box sends it (sendResultToX); any other
// text (an angle in degrees, minutes and seconds) asks for another angle
// format where `angleHint` says so, and asks for a run first otherwise.
struct RowToX {
    NumberStyle written = NumberStyle::AllDigits;
    bool angleHint = true;
};
void sendRowToX(QWidget* window, QLineEdit* row, const RowToX& how);
