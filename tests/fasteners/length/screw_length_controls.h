#pragma once
// The controls of the screw length window as its tests reach them, each
// reader named as the window's form names the control.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace screw_length_controls {

inline const QString kWindow = u"raschet_wint"_s;

// The number and the picture of screw i, 0 to 7.
inline QLabel* screwCaption(QWidget* w, int i) { return child<QLabel>(w, u"Метка1(%1)"_s.arg(i)); }
inline QLabel* screwPicture(QWidget* w, int i) { return child<QLabel>(w, u"Изображение1(%1)"_s.arg(i)); }
inline QComboBox* threads(QWidget* w) { return child<QComboBox>(w, u"DD"_s); }
inline QComboBox* materialGroup(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QLabel* washerLine(QWidget* w) { return child<QLabel>(w, u"Метка2"_s); }
inline QComboBox* washerStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QLabel* washerThickness(QWidget* w) { return child<QLabel>(w, u"Метка3"_s); }
inline QLabel* engagementDepth(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QLineEdit* clampedThickness(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
inline QLabel* largestThickness(QWidget* w) { return child<QLabel>(w, u"Метка11"_s); }
inline QLabel* designation(QWidget* w) { return child<QLabel>(w, u"Метка12"_s); }

} // namespace screw_length_controls
