#pragma once
// Helpers of the tests of valve_thread_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "threads/valve_thread_readers.h"
#include "tests/support/test_support.h"

#include <QLabel>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace valve_thread_controls {

// Major, pitch and minor diameter, working length, main plane, pitch,
// profile height and designation.
inline QStringList results(QWidget* w)
{
    return { majorDiameterResult(w)->text(), pitchDiameterResult(w)->text(), minorDiameterResult(w)->text(),
             workingLengthResult(w)->text(), mainPlaneResult(w)->text(), pitchCaption(w)->text(),
             profileHeightCaption(w)->text(), designationResult(w)->text() };
}

} // namespace valve_thread_controls
