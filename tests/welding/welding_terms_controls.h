#pragma once
// The controls of the welding terms window as its tests reach them, each
// named as the window's form names it in code.
#include "tests/support/test_support.h"

#include <QLabel>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace welding_terms_controls {

inline const QString kWindow = u"Форма33"_s;
inline constexpr int kSketches = 13;

inline QListWidget* termList(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
inline QLabel* definition(QWidget* w) { return child<QLabel>(w, u"Метка1"_s); }
// termSketch1 … termSketch13 of the form.
inline QLabel* termSketch(QWidget* w, int n) { return child<QLabel>(w, u"Изображение%1"_s.arg(n)); }

} // namespace welding_terms_controls
