#pragma once
// Helpers of the tests of part_mass_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "geometry/extras/part_mass_readers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace part_mass_controls {

// The picture of element kind i on the strip (rectangle, square, hexagon,
// round, tube by bore, tube by wall, area).
inline QLabel* element(QWidget* w, int i) { return child<QLabel>(w, u"И1(%1)"_s.arg(i)); }

} // namespace part_mass_controls
