#pragma once
// Helpers of the tests of buttress_thread_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "threads/buttress_thread_readers.h"
#include "tests/support/test_support.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace buttress_thread_controls {

// Pitch, working height, major, pitch and minor diameter, root radius and
// designation.
inline QStringList results(QWidget* w)
{
    return { pitchResult(w)->text(), workingHeightResult(w)->text(), majorDiameterResult(w)->text(),
             pitchDiameterResult(w)->text(), minorDiameterResult(w)->text(), rootRadiusResult(w)->text(),
             designationResult(w)->text() };
}

} // namespace buttress_thread_controls
