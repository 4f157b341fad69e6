#pragma once
// The controls of the roughness window as its tests reach them, each named
// as the window's form names it in code.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace roughness_controls {

inline const QString kWindow = u"Форма27"_s;

inline QComboBox* surfaceKind(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QComboBox* machiningMethod(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QComboBox* finishClass(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QLabel* raRange(QWidget* w) { return child<QLabel>(w, u"Метка30"_s); }
inline QComboBox* layDirection(QWidget* w) { return child<QComboBox>(w, u"Комбо10"_s); }
// The lay's sketch and symbol on view, each copied from one of the six
// hidden ones of the lay directions (laySketch1 … laySketch6 and laySymbol1
// … laySymbol6 of the form).
inline QLabel* shownLaySketch(QWidget* w) { return child<QLabel>(w, u"Изображение1"_s); }
inline QLabel* shownLaySymbol(QWidget* w) { return child<QLabel>(w, u"Изображение8"_s); }
inline QLabel* laySketch(QWidget* w, int n) { return child<QLabel>(w, u"Изображение%1"_s.arg(n + 1)); }
inline QLabel* laySymbol(QWidget* w, int n) { return child<QLabel>(w, u"Изображение%1"_s.arg(n + 8)); }

} // namespace roughness_controls
