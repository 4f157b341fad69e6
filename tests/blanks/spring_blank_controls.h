/*
 * Maps the spring blank window's controls to accessors for its tests. Each inline function passes
 * the window and a form name to child with the widget type it expects, and none keeps state.
 */
#pragma once
// The controls of the spring blank window as its tests reach them, each
// named as the window's form names it in code.
#include "tests/support/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace spring_blank_controls {

// Form name of the window itself, kept with its controls so one namespace opens the window and
// reaches its fields.
inline const QString kWindow = u"Форма24"_s;

// The two spring kinds, each with its own sketch further down.
inline QRadioButton* compressionSpring(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
inline QRadioButton* tensionSpring(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
// Input fields named by single letters on the form; the names are used exactly as they stand.
inline QLineEdit* outerDiameter(QWidget* w) { return child<QLineEdit>(w, u"D"_s); }
inline QLineEdit* wireDiameter(QWidget* w) { return child<QLineEdit>(w, u"D1"_s); }
inline QLineEdit* springLength(QWidget* w) { return child<QLineEdit>(w, u"h"_s); }
inline QLineEdit* pitch(QWidget* w) { return child<QLineEdit>(w, u"t"_s); }
inline QLabel* compressionSketch(QWidget* w) { return child<QLabel>(w, u"Рисунок1"_s); }
inline QLabel* tensionSketch(QWidget* w) { return child<QLabel>(w, u"Рисунок2"_s); }
inline QLabel* resultHeading(QWidget* w) { return child<QLabel>(w, u"Метка6"_s); }
inline QLineEdit* wireLength(QWidget* w) { return child<QLineEdit>(w, u"L"_s); }
inline QLineEdit* wireMass(QWidget* w) { return child<QLineEdit>(w, u"M"_s); }
// Unlike its neighbours, this field keeps a numbered form name.
inline QLineEdit* mandrelDiameter(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
// The command numbers don't follow these accessors: Комманда2 is exit and Комманда3 is print.
inline QPushButton* computeButton(QWidget* w) { return child<QPushButton>(w, u"Комманда1"_s); }
inline QPushButton* printButton(QWidget* w) { return child<QPushButton>(w, u"Комманда3"_s); }
inline QPushButton* exitButton(QWidget* w) { return child<QPushButton>(w, u"Комманда2"_s); }

} // namespace spring_blank_controls
