#pragma once
// The controls of the nails window as its tests reach them, each reader
// named as the window's form names the control.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace nails_controls {

inline const QString kWindow = u"Gwozdi"_s;

inline QComboBox* standards(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QComboBox* nailKind(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QLabel* standardTitle(QWidget* w) { return child<QLabel>(w, u"Метка1"_s); }
inline QLabel* sketch(QWidget* w) { return child<QLabel>(w, u"Рисунок1"_s); }
// The size labels over the sketch, 0 to 6.
inline QLabel* size(QWidget* w, int i) { return child<QLabel>(w, u"Метка0(%1)"_s.arg(i)); }
inline QComboBox* diameters(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QComboBox* lengths(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
inline QLineEdit* quantity(QWidget* w) { return child<QLineEdit>(w, u"ТекстК"_s); }
inline QLineEdit* designation(QWidget* w) { return child<QLineEdit>(w, u"ТекстО"_s); }
inline QLineEdit* massResult(QWidget* w) { return child<QLineEdit>(w, u"ТекстМ"_s); }

} // namespace nails_controls
