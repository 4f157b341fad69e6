#pragma once
// The controls of the cutting allowances window as its tests reach them,
// each named as the window's form names it in code.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace cutting_allowances_controls {

inline const QString kWindow = u"Форма57"_s;

inline QComboBox* steelGroup(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QRadioButton* manualCutting(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
inline QRadioButton* machineCutting(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
inline QComboBox* sheetThickness(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QComboBox* sheetSize(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QLineEdit* allowanceResult(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
inline QLineEdit* deviationResult(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
inline QLineEdit* markingResult(QWidget* w) { return child<QLineEdit>(w, u"Текст3"_s); }

} // namespace cutting_allowances_controls
