#pragma once
// The controls of the washers window as its tests reach them, each reader
// named as the window's form names the control.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace washers_controls {

inline const QString kWindow = u"Shaiby"_s;

// The picture and the caption of standard i, 0 to 11.
inline QLabel* standardPicture(QWidget* w, int i) { return child<QLabel>(w, u"И1(%1)"_s.arg(i)); }
inline QLabel* standardCaption(QWidget* w, int i) { return child<QLabel>(w, u"Метка1(%1)"_s.arg(i)); }
inline QLabel* standardDescription(QWidget* w) { return child<QLabel>(w, u"Метка2"_s); }
inline QLabel* sketch(QWidget* w) { return child<QLabel>(w, u"Рисунок1"_s); }
// The dimension labels over the sketch, 0 to 7.
inline QLabel* dimensionLabel(QWidget* w, int i) { return child<QLabel>(w, u"Метка9(%1)"_s.arg(i)); }
inline QLabel* sizeLabel(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
inline QComboBox* sizeList(QWidget* w) { return child<QComboBox>(w, u"Комбо0"_s); }
inline QLabel* executionLabel(QWidget* w) { return child<QLabel>(w, u"Метка3"_s); }
inline QComboBox* executionList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QLabel* typeLabel(QWidget* w) { return child<QLabel>(w, u"Метка11"_s); }
inline QComboBox* typeList(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
inline QLabel* accuracyLabel(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QComboBox* accuracyList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QComboBox* gradeList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QLineEdit* count(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
inline QLineEdit* massResult(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
inline QLineEdit* designationResult(QWidget* w) { return child<QLineEdit>(w, u"Текст3"_s); }
inline QPushButton* printButton(QWidget* w) { return child<QPushButton>(w, u"Комманда2"_s); }
inline QWidget* topmostPin(QWidget* w) { return child<QWidget>(w, u"Рисунок3"_s); }

} // namespace washers_controls
