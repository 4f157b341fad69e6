/*
 * Gives the stainless pipes window's tests its controls by role. openStainlessPipes hands kWindow
 * to testing_support::open and returns the widget that call gives. Each other function takes that
 * widget and passes one object name from the form, with the expected control type, to child. The
 * three standard options, the two mode options, the grade list and the length-or-mass, count,
 * result and designation fields with their captions are read this way, as is topmostPin.
 */
#pragma once
// The controls of the stainless pipes window as its tests reach them, each
// reader named as the window's form names the control.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace stainless_pipes_controls {

inline const QString kWindow = u"Форма29"_s;
inline QWidget* openStainlessPipes() { return testing_support::open(kWindow); }

inline QListWidget* diameterList(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
inline QListWidget* wallList(QWidget* w) { return child<QListWidget>(w, u"Список2"_s); }
// The standard options are numbered Опция3 to Опция5, after the mode options Опция1 and Опция2;
// the pipe blanks form numbers its options the other way round.
inline QRadioButton* seamless9941(QWidget* w) { return child<QRadioButton>(w, u"Опция3"_s); }
inline QRadioButton* thinWalled10498(QWidget* w) { return child<QRadioButton>(w, u"Опция4"_s); }
inline QRadioButton* welded11068(QWidget* w) { return child<QRadioButton>(w, u"Опция5"_s); }
inline QRadioButton* massFromLength(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
inline QRadioButton* lengthFromMass(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
inline QComboBox* steelGrade(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QLabel* lengthOrMassCaption(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
inline QLineEdit* lengthOrMass(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
inline QLineEdit* pieceCount(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
inline QLabel* resultCaption(QWidget* w) { return child<QLabel>(w, u"Метка7"_s); }
inline QLineEdit* result(QWidget* w) { return child<QLineEdit>(w, u"Текст3"_s); }
inline QLineEdit* designation(QWidget* w) { return child<QLineEdit>(w, u"Текст4"_s); }
inline QWidget* topmostPin(QWidget* w) { return child<QWidget>(w, u"Рисунок3"_s); }

} // namespace stainless_pipes_controls
