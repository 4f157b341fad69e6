#pragma once
// Helpers of the tests of turned_part_window.ui over its control readers, which
// tools/form_readers.py writes from the form.
#include "geometry/extras/turned_part_readers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace turned_part_controls {

// One element row.
inline QFrame* rowFrame(QWidget* w, int row) { return child<QFrame>(w, u"Frame1(%1)"_s.arg(row)); }
inline QComboBox* kindList(QWidget* w, int row) { return child<QComboBox>(w, u"Комбо3(%1)"_s.arg(row)); }
inline QLineEdit* diameter(QWidget* w, int row) { return child<QLineEdit>(w, u"Текст1(%1)"_s.arg(row)); }
inline QLineEdit* length(QWidget* w, int row) { return child<QLineEdit>(w, u"Текст2(%1)"_s.arg(row)); }
inline QLineEdit* count(QWidget* w, int row) { return child<QLineEdit>(w, u"Текст3(%1)"_s.arg(row)); }
inline QComboBox* taperList(QWidget* w, int row) { return child<QComboBox>(w, u"Комбо4(%1)"_s.arg(row)); }

} // namespace turned_part_controls
