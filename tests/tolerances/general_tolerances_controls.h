#pragma once
// The controls of the general tolerances window as its tests reach them,
// each named as the window's form names it in code.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace general_tolerances_controls {

inline const QString kWindow = u"Форма63"_s;

inline QComboBox* toleranceKind(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QComboBox* sizeInterval(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QComboBox* accuracyDegree(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QLineEdit* toleranceValue(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
// The unit beside the value, a caption of the form.
inline QLabel* unitCaption(QWidget* w) { return child<QLabel>(w, u"Метка6"_s); }
inline QLabel* notes(QWidget* w) { return child<QLabel>(w, u"Метка7"_s); }
// The hidden state of the kind chosen last: its interval set and its table.
inline QLineEdit* intervalSetState(QWidget* w) { return child<QLineEdit>(w, u"Поле0"_s); }
inline QLineEdit* tableState(QWidget* w) { return child<QLineEdit>(w, u"Поле1"_s); }

} // namespace general_tolerances_controls
