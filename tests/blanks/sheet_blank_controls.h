/*
 * Gives the sheet blank window's tests one accessor per control. Each inline function hands the
 * window and the control's form name to child with the widget type it expects, so a test reads a
 * field without repeating the name. None of them keeps state, and they can be called in any order
 * once the window exists.
 */
#pragma once
// The controls of the sheet blank window as its tests reach them, each
// named as the window's form names it in code.
#include "tests/support/test_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace sheet_blank_controls {

// Form name of the window itself, kept beside its controls' names so a test can open the window
// and reach its fields through one namespace.
inline const QString kWindow = u"Форма53"_s;

// The finished dimensions of the part as typed, then density and part count, on consecutive
// numbered text fields.
inline QLineEdit* finishedThickness(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
inline QLineEdit* finishedWidth(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
inline QLineEdit* finishedLength(QWidget* w) { return child<QLineEdit>(w, u"Текст3"_s); }
inline QLineEdit* density(QWidget* w) { return child<QLineEdit>(w, u"Текст4"_s); }
inline QLineEdit* partCount(QWidget* w) { return child<QLineEdit>(w, u"Текст5"_s); }
// The two layout options, which matter only when more than one part is cut from a blank.
inline QRadioButton* layoutAcross(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
inline QRadioButton* layoutAlong(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
// The sketch on view, copied from one of the three hidden pictures.
inline QLabel* layoutSketch(QWidget* w) { return child<QLabel>(w, u"Изображение1"_s); }
// The three sources the sketch copies from, one for a single part and one for each layout.
inline QLabel* singlePartPicture(QWidget* w) { return child<QLabel>(w, u"Изображение2"_s); }
inline QLabel* acrossPicture(QWidget* w) { return child<QLabel>(w, u"Изображение3"_s); }
inline QLabel* alongPicture(QWidget* w) { return child<QLabel>(w, u"Изображение4"_s); }
// The command numbers don't follow these accessors: the theoretical blank is Комманда3, while the
// computation below is Комманда2.
inline QPushButton* theoreticalBlankButton(QWidget* w) { return child<QPushButton>(w, u"Комманда3"_s); }
inline QLineEdit* blankThickness(QWidget* w) { return child<QLineEdit>(w, u"Текст6"_s); }
inline QLineEdit* blankWidth(QWidget* w) { return child<QLineEdit>(w, u"Текст7"_s); }
inline QLineEdit* blankLength(QWidget* w) { return child<QLineEdit>(w, u"Текст8"_s); }
inline QLineEdit* blankMass(QWidget* w) { return child<QLineEdit>(w, u"Текст9"_s); }
inline QLineEdit* massPerPart(QWidget* w) { return child<QLineEdit>(w, u"Текст10"_s); }
inline QPushButton* computeButton(QWidget* w) { return child<QPushButton>(w, u"Комманда2"_s); }
inline QCheckBox* blankComputed(QWidget* w) { return child<QCheckBox>(w, u"Проверка1"_s); }

} // namespace sheet_blank_controls
