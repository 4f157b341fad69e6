#pragma once
// The controls of the retaining rings window as its tests reach them, each
// reader named as the window's form names the control.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace retaining_rings_controls {

inline const QString kWindow = u"Kolzo1"_s;

inline QComboBox* ringKind(QWidget* w) { return child<QComboBox>(w, u"Комбо00"_s); }
inline QListWidget* diameters(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
inline QComboBox* executionList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QLabel* variantCaption(QWidget* w) { return child<QLabel>(w, u"Метка8"_s); }
inline QComboBox* variantList(QWidget* w) { return child<QComboBox>(w, u"Комбо11"_s); }
inline QComboBox* accuracyClass(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QComboBox* steels(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QLabel* planView(QWidget* w) { return child<QLabel>(w, u"Изо1"_s); }
inline QLabel* section(QWidget* w) { return child<QLabel>(w, u"Изо2"_s); }
inline QLabel* groove(QWidget* w) { return child<QLabel>(w, u"Изо3"_s); }
// The value labels over the drawings, 0 to 12 (the labels numbered 9 to 21).
inline QLabel* value(QWidget* w, int i) { return child<QLabel>(w, u"Метка%1"_s.arg(9 + i)); }
inline QLineEdit* count(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
inline QLineEdit* massResult(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
inline QLineEdit* designation(QWidget* w) { return child<QLineEdit>(w, u"Текст3"_s); }

} // namespace retaining_rings_controls
