/*
 * Gives the bent angles tests typed access to that window: kWindow and openBentAngles open it
 * through the test support, and each reader passes the opened window and one fixed object name to
 * child with the control's class. The readers keep no state of their own, so every test hands in
 * the window it opened itself.
 */
#pragma once
// The controls of the bent angles window as its tests reach them, each
// reader named as the window's form names the control.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace bent_angles_controls {

// The name openBentAngles hands to testing_support::open; each test window is opened through it.
inline const QString kWindow = u"Форма42"_s;
inline QWidget* openBentAngles() { return testing_support::open(kWindow); }

inline QRadioButton* massFromLength(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
inline QRadioButton* lengthFromMass(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
inline QRadioButton* equalLegs(QWidget* w) { return child<QRadioButton>(w, u"Опция3"_s); }
inline QRadioButton* unequalLegs(QWidget* w) { return child<QRadioButton>(w, u"Опция4"_s); }
inline QRadioButton* rimmedSteel(QWidget* w) { return child<QRadioButton>(w, u"Опция5"_s); }
inline QRadioButton* killedSteel(QWidget* w) { return child<QRadioButton>(w, u"Опция6"_s); }
inline QLabel* sizeOrderCaption(QWidget* w) { return child<QLabel>(w, u"Метка1"_s); }
// The size list is editable: tests both pick its rows and type text into its line edit.
inline QComboBox* angleSize(QWidget* w) { return child<QComboBox>(w, u"N"_s); }
inline QLabel* lengthOrMassCaption(QWidget* w) { return child<QLabel>(w, u"Метка2"_s); }
// Holds the length in mm or the mass in kg, as the chosen mode option says; lengthOrMassCaption
// shows which of the two it is.
inline QLineEdit* lengthOrMass(QWidget* w) { return child<QLineEdit>(w, u"L"_s); }
inline QLineEdit* pieceCount(QWidget* w) { return child<QLineEdit>(w, u"K"_s); }
inline QLineEdit* sectionArea(QWidget* w) { return child<QLineEdit>(w, u"FF"_s); }
inline QLabel* resultCaption(QWidget* w) { return child<QLabel>(w, u"Метка3"_s); }
inline QLineEdit* result(QWidget* w) { return child<QLineEdit>(w, u"MM"_s); }

// The sizes on the sketch.
inline QLineEdit* legWidth(QWidget* w) { return child<QLineEdit>(w, u"b"_s); }
// For equal legs this box repeats the leg of legWidth; for unequal legs it holds the larger leg.
inline QLineEdit* secondLegWidth(QWidget* w) { return child<QLineEdit>(w, u"b1"_s); }
inline QLineEdit* thickness(QWidget* w) { return child<QLineEdit>(w, u"s"_s); }
inline QLineEdit* bendRadius(QWidget* w) { return child<QLineEdit>(w, u"R1"_s); }

} // namespace bent_angles_controls
