#pragma once
// Helpers of the tests of circumscribed_diameter_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "geometry/extras/circumscribed_diameter_readers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace circumscribed_diameter_controls {

// The picture of section i on the strip (rounded square, rounded
// rectangle, chamfered square, chamfered rectangle, hexagon).
inline QLabel* section(QWidget* w, int i) { return child<QLabel>(w, u"И1(%1)"_s.arg(i)); }

} // namespace circumscribed_diameter_controls
