#pragma once
// The controls of the pins window as its tests reach them, each reader
// named as the window's form names the control.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace pins_controls {

inline const QString kWindow = u"Shtifty"_s;

// The picture, option and number of standard i, 0 to 5.
inline QLabel* standardPicture(QWidget* w, int i) { return child<QLabel>(w, u"Изображение1(%1)"_s.arg(i)); }
inline QRadioButton* standardOption(QWidget* w, int i) { return child<QRadioButton>(w, u"Опция1(%1)"_s.arg(i)); }
inline QLabel* standardNumber(QWidget* w, int i) { return child<QLabel>(w, u"Метка1(%1)"_s.arg(i)); }
inline QLabel* standardLabel(QWidget* w) { return child<QLabel>(w, u"Метка3"_s); }
inline QLabel* standardTitle(QWidget* w) { return child<QLabel>(w, u"Метка2"_s); }
inline QLabel* executionCaption(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QComboBox* executionList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QLabel* accuracyClass(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
inline QListWidget* diameters(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
inline QListWidget* lengths(QWidget* w) { return child<QListWidget>(w, u"Список2"_s); }
inline QLabel* drawing(QWidget* w) { return child<QLabel>(w, u"Рисунок1"_s); }
// The dimension labels of the drawing, 0 to 7.
inline QLabel* dimension(QWidget* w, int i) { return child<QLabel>(w, u"М%1"_s.arg(i + 1)); }
inline QComboBox* coatings(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QLineEdit* count(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
inline QLineEdit* massResult(QWidget* w) { return child<QLineEdit>(w, u"Текст3"_s); }
inline QLineEdit* designation(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }

} // namespace pins_controls
