/*
 * Gives the electrode consumption tests one typed accessor per control of the window opened under
 * kWindow, each passing the window and the control's object name to child with the control's
 * widget type. Tests reach the form only through these, so a renamed control changes one line
 * here.
 */
#pragma once
// The controls of the electrode consumption window as its tests reach them,
// each named as the window's form names it in code.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace electrode_consumption_controls {

inline const QString kWindow = u"Форма39"_s;

inline QLabel* heading(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
inline QComboBox* jointList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QComboBox* thicknessList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QComboBox* positionList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QComboBox* weldKindList(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
inline QComboBox* gradeList(QWidget* w) { return child<QComboBox>(w, u"Комбо6"_s); }
inline QLabel* electrodeType(QWidget* w) { return child<QLabel>(w, u"Метка13"_s); }
inline QLineEdit* weldLength(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
// Holds the computed mass as decimal-comma text, 0,06 at opening, and stays empty when an input
// names nothing.
inline QLineEdit* electrodeMass(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
inline QGroupBox* sketchFrame(QWidget* w) { return child<QGroupBox>(w, u"Рамка1"_s); }
inline QLabel* jointSketch(QWidget* w) { return child<QLabel>(w, u"Рисунок1"_s); }

} // namespace electrode_consumption_controls
