#pragma once
// Helpers of the tests of instrument_metric_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "threads/instrument_metric_readers.h"
#include "tests/support/test_support.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace instrument_metric_controls {

// Major, pitch and minor diameter, working height, pitch, root radius and
// designation.
inline QStringList results(QWidget* w)
{
    return { majorDiameterResult(w)->text(), pitchDiameterResult(w)->text(), minorDiameterResult(w)->text(),
             workingHeightResult(w)->text(), pitchResult(w)->text(), rootRadiusResult(w)->text(),
             designationResult(w)->text() };
}

} // namespace instrument_metric_controls
