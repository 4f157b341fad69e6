/*
 * Reads the grinding balls window's controls by their form object names, so tests reach each
 * control through a reader named for its role. kWindow is the name passed to testing_support::open
 * to show the window.
 */
#pragma once
// The controls of the grinding balls window as its tests reach them, each
// reader named as the window's form names the control.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace balls_controls {

inline const QString kWindow = u"Шары"_s;
inline QWidget* openBalls() { return testing_support::open(kWindow); }

inline QRadioButton* massFromCount(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
inline QRadioButton* countFromMass(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
inline QComboBox* hardnessGroup(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QLabel* groupDescription(QWidget* w) { return child<QLabel>(w, u"Метка2"_s); }
inline QListWidget* sizeList(QWidget* w) { return child<QListWidget>(w, u"Список1"_s); }
inline QLabel* countOrMassCaption(QWidget* w) { return child<QLabel>(w, u"Метка8"_s); }
inline QLineEdit* countOrMass(QWidget* w) { return child<QLineEdit>(w, u"Текст5"_s); }
inline QLineEdit* nominalDiameter(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
// One box serves both modes: it shows a mass in mass-from-count mode and a whole count in
// count-from-mass mode.
inline QLineEdit* result(QWidget* w) { return child<QLineEdit>(w, u"Текст3"_s); }
inline QLabel* exactMassCaption(QWidget* w) { return child<QLabel>(w, u"Метка9"_s); }
inline QLineEdit* exactMass(QWidget* w) { return child<QLineEdit>(w, u"Текст6"_s); }
inline QLineEdit* designation(QWidget* w) { return child<QLineEdit>(w, u"Текст4"_s); }

} // namespace balls_controls
