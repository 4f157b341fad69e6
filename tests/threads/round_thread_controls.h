#pragma once
// Helpers of the tests of round_thread_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "threads/round_thread_readers.h"
#include "tests/support/test_support.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace round_thread_controls {

// Profile height, major and pitch diameter, pitch, minor diameter and
// designation.
inline QStringList results(QWidget* w)
{
    return { profileHeightResult(w)->text(), majorDiameterResult(w)->text(), pitchDiameterResult(w)->text(),
             pitchResult(w)->text(), minorDiameterResult(w)->text(), designationResult(w)->text() };
}

} // namespace round_thread_controls
