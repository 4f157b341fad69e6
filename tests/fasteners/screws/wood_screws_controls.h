#pragma once
// The controls of the wood screws window as its tests reach them, each
// reader named as the window's form names the control.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace wood_screws_controls {

inline const QString kWindow = u"ФормаШурупы"_s;

// The option, small picture and caption of standard i: 0 for 1144-80, 1 for
// 1145-80, 2 for 1146-80, 3 for 11473-75 (the form's gost1144Option, …).
inline constexpr QStringView kStandardNumbers[] = { u"1144", u"1145", u"1146", u"11473" };
inline QRadioButton* standardOption(QWidget* w, int i)
{
    return child<QRadioButton>(w, u"О%1"_s.arg(kStandardNumbers[i]));
}
inline QLabel* standardPicture(QWidget* w, int i) { return child<QLabel>(w, u"И%1"_s.arg(kStandardNumbers[i])); }
inline QLabel* standardCaption(QWidget* w, int i) { return child<QLabel>(w, u"М%1"_s.arg(i + 1)); }
inline QLabel* sketch(QWidget* w) { return child<QLabel>(w, u"Рисунок1"_s); }
inline QLabel* headHeightValue(QWidget* w) { return child<QLabel>(w, u"Метка1"_s); }
inline QLabel* diameterValue(QWidget* w) { return child<QLabel>(w, u"Метка2"_s); }
inline QLabel* headValue(QWidget* w) { return child<QLabel>(w, u"Метка3"_s); }
inline QLabel* domeValue(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QLabel* lengthValue(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
inline QComboBox* diameterList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QComboBox* lengthList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QComboBox* executionList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QLabel* executionLabel(QWidget* w) { return child<QLabel>(w, u"Метка12"_s); }
inline QComboBox* materialList(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
inline QLineEdit* quantity(QWidget* w) { return child<QLineEdit>(w, u"K"_s); }
inline QLineEdit* designationResult(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
inline QLineEdit* massResult(QWidget* w) { return child<QLineEdit>(w, u"MMMM"_s); }
inline QWidget* topmostPin(QWidget* w) { return child<QWidget>(w, u"Рисунок3"_s); }

} // namespace wood_screws_controls
