/*
 * Readers that find each control of the studs window by its object name through child<T>. They
 * give the tests one place that ties a role, such as the standard list or the mass result, to the
 * form's name for that control. Each reader takes the window and returns the control with the type
 * the form gives it: lists as QComboBox, options as QRadioButton, the count and the results as
 * QLineEdit, and captions and the sketch as QLabel.
 */
#pragma once
// The controls of the studs window as its tests reach them, each reader
// named as the window's form names the control.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace studs_controls {

// The window's own object name, kept beside the names of its controls.
inline const QString kWindow = u"ФормаШпильки"_s;

inline QComboBox* standardList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QRadioButton* executionOneOption(QWidget* w) { return child<QRadioButton>(w, u"Опция3"_s); }
inline QRadioButton* executionTwoOption(QWidget* w) { return child<QRadioButton>(w, u"Опция4"_s); }
inline QRadioButton* coarsePitchOption(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
inline QRadioButton* finePitchOption(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
inline QComboBox* sizeList(QWidget* w) { return child<QComboBox>(w, u"DD"_s); }
inline QComboBox* lengthList(QWidget* w) { return child<QComboBox>(w, u"LL"_s); }
inline QLineEdit* count(QWidget* w) { return child<QLineEdit>(w, u"Текст6"_s); }
inline QComboBox* materialList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QLabel* sketch(QWidget* w) { return child<QLabel>(w, u"Рисунок1"_s); }
inline QLabel* leftThreadLabel(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QLabel* shankLabel(QWidget* w) { return child<QLabel>(w, u"Метка6"_s); }
inline QLabel* rightThreadLabel(QWidget* w) { return child<QLabel>(w, u"Метка7"_s); }
inline QLabel* leftThreadLengthLabel(QWidget* w) { return child<QLabel>(w, u"Поле6"_s); }
inline QLabel* rightThreadLengthLabel(QWidget* w) { return child<QLabel>(w, u"Поле7"_s); }
inline QLabel* totalLengthLabel(QWidget* w) { return child<QLabel>(w, u"Поле1"_s); }
// The designation and mass results are line edits, like the count field, not labels.
inline QLineEdit* designationResult(QWidget* w) { return child<QLineEdit>(w, u"Текст8"_s); }
inline QLineEdit* massResult(QWidget* w) { return child<QLineEdit>(w, u"Текст7"_s); }

} // namespace studs_controls
