#pragma once
// Helpers of the tests of screws_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "fasteners/screws/screws_readers.h"
#include "tests/support/test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace screws_controls {

// The thumbnail at a place of the standard list, 0 to 20.
inline QLabel* thumbnail(QWidget* w, int place) { return child<QLabel>(w, u"И1(%1)"_s.arg(place)); }

} // namespace screws_controls
