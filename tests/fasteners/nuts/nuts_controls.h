/*
 * Gives the tests typed access to the nuts window's controls. Each inline reader takes the window
 * widget and looks its control up with child<T> under the object name the form gives it, so no
 * test spells those names itself. The indexed readers put the index into the name pattern, so
 * group i's picture is И1(i) and its caption is Метка1(i). This lets one reader reach a whole row
 * of like controls.
 */
#pragma once
// The controls of the nuts window as its tests reach them, each reader
// named as the window's form names the control.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace nuts_controls {

inline const QString kWindow = u"Gayki"_s;

// The picture and the caption of group i, 0 to 7.
inline QLabel* groupPicture(QWidget* w, int i) { return child<QLabel>(w, u"И1(%1)"_s.arg(i)); }
// Uses the same index as groupPicture, so picture i and caption i belong to the same group.
inline QLabel* groupCaption(QWidget* w, int i) { return child<QLabel>(w, u"Метка1(%1)"_s.arg(i)); }
inline QWidget* groupPanel(QWidget* w) { return child<QWidget>(w, u"Рисунок1"_s); }
inline QLabel* standardLabel(QWidget* w) { return child<QLabel>(w, u"Метка2"_s); }
inline QComboBox* standardList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QPushButton* printButton(QWidget* w) { return child<QPushButton>(w, u"Комманда2"_s); }
inline QWidget* topmostPin(QWidget* w) { return child<QWidget>(w, u"Рисунок3"_s); }
inline QLabel* sketch(QWidget* w) { return child<QLabel>(w, u"Рисунок2"_s); }
// The dimension labels over the sketch, 0 to 9.
inline QLabel* dimensionLabel(QWidget* w, int i) { return child<QLabel>(w, u"Метка0(%1)"_s.arg(i)); }
inline QLabel* noDataNote(QWidget* w) { return child<QLabel>(w, u"НетДанных"_s); }
inline QLabel* nutName(QWidget* w) { return child<QLabel>(w, u"Метка3"_s); }
inline QLabel* executionLabel(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QComboBox* executionList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QLabel* pitchLabel(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
inline QComboBox* pitchList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QComboBox* diameterList(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
inline QComboBox* materialList(QWidget* w) { return child<QComboBox>(w, u"Комбо5"_s); }
// Reads the count as a text field, so a test can type any string into it, not only a number.
inline QLineEdit* count(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
inline QLineEdit* massResult(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
inline QLineEdit* designationResult(QWidget* w) { return child<QLineEdit>(w, u"Текст3"_s); }

} // namespace nuts_controls
