/*
 * Gives the bolt length window's tests typed access to its controls. Each reader passes the window
 * and the control's form name to child, together with the widget type the test wants. The window
 * tests open kWindow and hand the opened window to these readers, so a form name changed in the
 * window must be changed here too.
 */
#pragma once
// The controls of the bolt length window as its tests reach them, each
// reader named as the window's form names the control.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace bolt_length_controls {

// The name the window tests pass to testing_support::open to bring this window up.
inline const QString kWindow = u"raschet_bolt"_s;

inline QComboBox* boltStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QComboBox* threads(QWidget* w) { return child<QComboBox>(w, u"DD"_s); }
inline QLabel* intoPartChoice(QWidget* w) { return child<QLabel>(w, u"Изображение3"_s); }
inline QLabel* withNutChoice(QWidget* w) { return child<QLabel>(w, u"Изображение4"_s); }
inline QLabel* intoPartSketch(QWidget* w) { return child<QLabel>(w, u"Изображение2"_s); }
inline QLabel* withNutSketch(QWidget* w) { return child<QLabel>(w, u"Изображение1"_s); }
inline QLabel* materialCaption(QWidget* w) { return child<QLabel>(w, u"Метка3"_s); }
// Комбо3 and Метка5 stand for other controls in the stud window, so each window keeps its own
// namespace of readers.
inline QComboBox* materialGroup(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QLabel* groupDescription(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QComboBox* headWasherStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QComboBox* nutWasherStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
inline QComboBox* nutStandard(QWidget* w) { return child<QComboBox>(w, u"Комбо5"_s); }
inline QLabel* headWasherThickness(QWidget* w) { return child<QLabel>(w, u"Метка6"_s); }
inline QLabel* nutWasherThickness(QWidget* w) { return child<QLabel>(w, u"Метка7"_s); }
inline QLabel* nutHeight(QWidget* w) { return child<QLabel>(w, u"Метка8"_s); }
inline QLabel* engagementDepth(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
// Текст2, Метка11 and Метка12 have the same roles in the bolt, screw and stud windows.
inline QLineEdit* clampedThickness(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
inline QLabel* largestThickness(QWidget* w) { return child<QLabel>(w, u"Метка11"_s); }
inline QLabel* designation(QWidget* w) { return child<QLabel>(w, u"Метка12"_s); }

} // namespace bolt_length_controls
