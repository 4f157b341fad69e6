#pragma once
// The controls of the designation examples window as its tests reach them,
// each reader named as the window's form names the control.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace designation_examples_controls {

inline const QString kWindow = u"Primer_o"_s;
inline QWidget* openDesignationExamples() { return testing_support::open(kWindow); }

// The title over the scheme.
inline QLabel* heading(QWidget* w) { return child<QLabel>(w, u"Метка1"_s); }
inline QComboBox* steelGrade(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QComboBox* productType(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QLabel* productStandard(QWidget* w) { return child<QLabel>(w, u"Метка15"_s); }
inline QComboBox* purposeGroup(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QLabel* groupMeaning(QWidget* w) { return child<QLabel>(w, u"Метка16"_s); }
inline QComboBox* exampleList(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
inline QLabel* exampleText(QWidget* w) { return child<QLabel>(w, u"Метка20"_s); }
// The written designation of example 1 to 5.
inline QLabel* examplePicture(QWidget* w, int example) { return child<QLabel>(w, u"Изображение%1"_s.arg(example)); }

} // namespace designation_examples_controls
