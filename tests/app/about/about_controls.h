#pragma once
// Helpers of the tests of about_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "app/about/about_readers.h"
#include "tests/support/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace about_controls {

// The timer that moves the frame on.
inline QTimer* animationTimer(QWidget* w) { return child<QTimer>(w, u"Часы1"_s); }

} // namespace about_controls
