#pragma once
// The controls of the angle tolerances window as its tests reach them, each
// named as the window's form names it in code.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace angle_tolerances_controls {

inline const QString kWindow = u"Форма62"_s;

inline QComboBox* lengthInterval(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QComboBox* accuracyDegree(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QLineEdit* tolerance(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }

} // namespace angle_tolerances_controls
