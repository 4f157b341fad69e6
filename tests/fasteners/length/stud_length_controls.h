/*
 * Gives the stud length window's tests typed access to its controls. Each reader passes the window
 * and the control's form name to child, together with the wanted widget type. A test opens kWindow
 * and passes that window to every reader. studRecord reaches a box the user is not shown, so tests
 * can read the record the window keeps for the chosen size.
 */
#pragma once
// The controls of the stud length window as its tests reach them, each
// reader named as the window's form names the control.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace stud_length_controls {

// The name passed to testing_support::open to bring this window up.
inline const QString kWindow = u"raschet_shp"_s;

inline QComboBox* studStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QComboBox* threads(QWidget* w) { return child<QComboBox>(w, u"DD"_s); }
inline QLabel* screwInChoice(QWidget* w) { return child<QLabel>(w, u"Изображение3"_s); }
inline QLabel* throughChoice(QWidget* w) { return child<QLabel>(w, u"Изображение4"_s); }
inline QLabel* screwInSketch(QWidget* w) { return child<QLabel>(w, u"Изображение2"_s); }
inline QLabel* throughSketch(QWidget* w) { return child<QLabel>(w, u"Изображение1"_s); }
// Here Комбо3 and Метка5 name the upper nut's standard and height, while the bolt window's form
// gives those names to its material group and engagement depth.
inline QComboBox* upperNutStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QComboBox* upperWasherStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QComboBox* lowerWasherStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
inline QComboBox* lowerNutStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо5"_s); }
inline QLabel* upperNutHeight(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
inline QLabel* upperWasherThickness(QWidget* w) { return child<QLabel>(w, u"Метка6"_s); }
inline QLabel* lowerWasherThickness(QWidget* w) { return child<QLabel>(w, u"Метка7"_s); }
inline QLabel* lowerNutHeight(QWidget* w) { return child<QLabel>(w, u"Метка8"_s); }
inline QLabel* pitchAllowance(QWidget* w) { return child<QLabel>(w, u"Метка9"_s); }
// Текст2, Метка11 and Метка12 keep the roles they have in the bolt and screw windows: thickness
// typed, largest thickness, designation.
inline QLineEdit* clampedThickness(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
inline QLabel* largestThickness(QWidget* w) { return child<QLabel>(w, u"Метка11"_s); }
inline QLabel* designation(QWidget* w) { return child<QLabel>(w, u"Метка12"_s); }
// The hidden box holding the chosen size's record.
inline QLineEdit* studRecord(QWidget* w) { return child<QLineEdit>(w, u"Параметры"_s); }

} // namespace stud_length_controls
