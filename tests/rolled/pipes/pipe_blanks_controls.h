/*
 * Gives the pipe blanks window's tests its controls by role. openPipeBlanks hands kWindow to
 * testing_support::open and returns the widget that call gives. Each other function takes that
 * widget and passes one object name from the form, with the expected control type, to child. A
 * test can then reach the diameter and wall lists, the two deformation options, the steel grade,
 * the two mode options and the entry, count, designation and result fields without repeating form
 * names.
 */
#pragma once
// The controls of the pipe blanks window as its tests reach them, each
// reader named as the window's form names the control.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace pipe_blanks_controls {

inline const QString kWindow = u"Трубы_заготовки"_s;
inline QWidget* openPipeBlanks() { return testing_support::open(kWindow); }

inline QListWidget* diameterList(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
inline QListWidget* wallList(QWidget* w) { return child<QListWidget>(w, u"Список2"_s); }
inline QRadioButton* hotDeformed(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
inline QRadioButton* coldDeformed(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
inline QComboBox* steelGrade(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QRadioButton* massFromLength(QWidget* w) { return child<QRadioButton>(w, u"Опция3"_s); }
inline QRadioButton* lengthFromMass(QWidget* w) { return child<QRadioButton>(w, u"Опция4"_s); }
inline QLabel* lengthOrMassCaption(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
// The length-or-mass and count fields go by the short form names L and K, unlike the numbered
// names of the other controls.
inline QLineEdit* lengthOrMass(QWidget* w) { return child<QLineEdit>(w, u"L"_s); }
inline QLineEdit* pieceCount(QWidget* w) { return child<QLineEdit>(w, u"K"_s); }
inline QLineEdit* designation(QWidget* w) { return child<QLineEdit>(w, u"Текст13"_s); }
inline QLabel* resultCaption(QWidget* w) { return child<QLabel>(w, u"Метка19"_s); }
inline QLineEdit* result(QWidget* w) { return child<QLineEdit>(w, u"Текст12"_s); }

} // namespace pipe_blanks_controls
