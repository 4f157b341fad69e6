#pragma once
// The controls of the corner cutting window as its tests reach them, each
// named as the window's form names it in code.
#include "tests/support/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace corner_cutting_controls {

inline const QString kWindow = u"Faski"_s;

inline QLabel* sketch(QWidget* w) { return child<QLabel>(w, u"Рисунок1"_s); }
inline QLabel* chamferResult(QWidget* w) { return child<QLabel>(w, u"Метка1"_s); }
inline QLineEdit* squareSide(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
inline QPushButton* keypadButton(QWidget* w) { return child<QPushButton>(w, u"Комманда2"_s); }

} // namespace corner_cutting_controls
