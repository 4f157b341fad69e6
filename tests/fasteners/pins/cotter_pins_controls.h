#pragma once
// Helpers of the tests of cotter_pins_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "fasteners/pins/cotter_pins_readers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace cotter_pins_controls {

// The sketch's dimension labels in their order.
inline QStringList dimensionTexts(QWidget* w)
{
    QStringList texts;
    for (const QLabel* label : { eyeLengthDimension(w), lengthDimension(w), legOffsetDimension1(w),
             legOffsetDimension2(w), legOffsetDimension3(w), eyeWidthDimension(w), wireDimension(w) })
        texts << label->text();
    return texts;
}

} // namespace cotter_pins_controls
