/*
 * Gives the pipe joint tests one typed accessor per control of the window opened under kWindow,
 * each passing the window and the control's object name to child with the control's widget type.
 * The tests store these as plain function pointers inside steps and data rows, so every lookup
 * runs again in the window each test opens.
 */
#pragma once
// The controls of the pipe joints window as its tests reach them, each
// named as the window's form names it in code.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace pipe_joints_controls {

inline const QString kWindow = u"Форма45"_s;

inline QComboBox* jointList(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QComboBox* materialList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QComboBox* positionList(QWidget* w) { return child<QComboBox>(w, u"Комбо4"_s); }
inline QLineEdit* weldCount(QWidget* w) { return child<QLineEdit>(w, u"Текст5"_s); }
inline QLabel* sketchU5(QWidget* w) { return child<QLabel>(w, u"РисунокУ5"_s); }
inline QLabel* sketchU8(QWidget* w) { return child<QLabel>(w, u"РисунокУ8"_s); }
inline QComboBox* diameterList(QWidget* w) { return child<QComboBox>(w, u"Комбо5"_s); }
inline QComboBox* wallList(QWidget* w) { return child<QComboBox>(w, u"Комбо2"_s); }
inline QLineEdit* gap(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
// Its text changes with the joint: the tests expect the flange caption for У5 and the bevel
// caption for У8, both over the same flangeOrBevel box.
inline QLabel* flangeOrBevelCaption(QWidget* w) { return child<QLabel>(w, u"Метка_13"_s); }
inline QLineEdit* flangeOrBevel(QWidget* w) { return child<QLineEdit>(w, u"Текст18"_s); }
inline QLineEdit* bulge(QWidget* w) { return child<QLineEdit>(w, u"Текст3"_s); }
// bevelAngle and lowerBulge start hidden and show once У8 is picked; У5 reads no angle at all.
inline QLineEdit* bevelAngle(QWidget* w) { return child<QLineEdit>(w, u"Текст4"_s); }
inline QLineEdit* lowerBulge(QWidget* w) { return child<QLineEdit>(w, u"Текст10"_s); }
// Pressing it computes; list picks compute as well, while a retyped box leaves the results empty
// until the next press.
inline QPushButton* computeButton(QWidget* w) { return child<QPushButton>(w, u"Комманда1"_s); }
inline QComboBox* electrodeGroupList(QWidget* w) { return child<QComboBox>(w, u"Комбо6"_s); }
inline QComboBox* electrodeBrandList(QWidget* w) { return child<QComboBox>(w, u"Комбо7"_s); }
inline QComboBox* wireProcessList(QWidget* w) { return child<QComboBox>(w, u"Комбо8"_s); }
inline QLineEdit* legResult(QWidget* w) { return child<QLineEdit>(w, u"Текст6"_s); }
inline QLabel* legCaption(QWidget* w) { return child<QLabel>(w, u"Метка10"_s); }
inline QLineEdit* innerLeg(QWidget* w) { return child<QLineEdit>(w, u"Текст9"_s); }
inline QLabel* innerLegCaption(QWidget* w) { return child<QLabel>(w, u"Метка14"_s); }
inline QLineEdit* electrodeMass(QWidget* w) { return child<QLineEdit>(w, u"Текст7"_s); }
inline QLineEdit* wireMass(QWidget* w) { return child<QLineEdit>(w, u"Текст8"_s); }

} // namespace pipe_joints_controls
