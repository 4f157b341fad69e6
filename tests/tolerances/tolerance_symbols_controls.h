#pragma once
// The controls of the tolerance symbols window as its tests reach them,
// each named as the window's form names it in code.
#include "tests/support/test_support.h"

#include <QGroupBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace tolerance_symbols_controls {

inline const QString kWindow = u"Форма61"_s;

// symbol1 … symbol15 of the form.
inline QLabel* symbol(QWidget* w, int n) { return child<QLabel>(w, u"Изображение%1"_s.arg(n)); }
inline QGroupBox* symbolsFrame(QWidget* w) { return child<QGroupBox>(w, u"Рамка1"_s); }
inline QLabel* heading(QWidget* w) { return child<QLabel>(w, u"Метка1"_s); }
inline QLabel* symbolGroup(QWidget* w) { return child<QLabel>(w, u"Метка2"_s); }
inline QLabel* toleranceName(QWidget* w) { return child<QLabel>(w, u"Метка3"_s); }

} // namespace tolerance_symbols_controls
