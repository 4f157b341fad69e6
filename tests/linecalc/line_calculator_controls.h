#pragma once
// The controls of the line calculator as its tests reach them, each named as
// the window's form names it in code.
#include "tests/support/test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace line_calculator_controls {

inline const QString kWindow = u"Форма46"_s;

inline QLineEdit* expression(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
inline QLineEdit* result(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
inline QComboBox* decimals(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QListWidget* history(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
// The expression as the evaluator took it.
inline QLineEdit* preparedExpression(QWidget* w) { return child<QLineEdit>(w, u"Текст3"_s); }
inline QCheckBox* topmostState(QWidget* w) { return child<QCheckBox>(w, u"Проверка1"_s); }
// The picture keys.
inline QLabel* mainCalculatorKey(QWidget* w) { return child<QLabel>(w, u"кн_1_1"_s); }
inline QLabel* topmostKey(QWidget* w) { return child<QLabel>(w, u"кн_2"_s); }
inline QLabel* copyKey(QWidget* w) { return child<QLabel>(w, u"кн_4"_s); }
inline QLabel* pasteKey(QWidget* w) { return child<QLabel>(w, u"кн_5"_s); }
inline QLabel* clearHistoryKey(QWidget* w) { return child<QLabel>(w, u"кн_6"_s); }
inline QLabel* exitKey(QWidget* w) { return child<QLabel>(w, u"кн_7"_s); }
inline QLabel* hideKey(QWidget* w) { return child<QLabel>(w, u"кн_8"_s); }

} // namespace line_calculator_controls
