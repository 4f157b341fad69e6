/*
 * Gives the I-beams tests typed access to that window: kWindow and openIBeams open it through the
 * test support, and each reader passes the opened window and one fixed object name to child with
 * the control's class, keeping no state of its own.
 */
#pragma once
// The controls of the I-beams window as its tests reach them, each reader
// named as the window's form names the control.
#include "common/ui/topmost_ui.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace ibeams_controls {

inline const QString kWindow = u"Dwutawr_1"_s;
inline QWidget* openIBeams() { return testing_support::open(kWindow); }

inline QRadioButton* massFromLength(QWidget* w) { return child<QRadioButton>(w, u"Опция1"_s); }
inline QRadioButton* lengthFromMass(QWidget* w) { return child<QRadioButton>(w, u"Опция2"_s); }
inline QComboBox* beamNumber(QWidget* w) { return child<QComboBox>(w, u"Комбо1"_s); }
inline QLabel* lengthOrMassCaption(QWidget* w) { return child<QLabel>(w, u"Метка8"_s); }
inline QLineEdit* lengthOrMass(QWidget* w) { return child<QLineEdit>(w, u"L"_s); }
inline QLineEdit* pieceCount(QWidget* w) { return child<QLineEdit>(w, u"K"_s); }
inline QLabel* resultCaption(QWidget* w) { return child<QLabel>(w, u"Метка9"_s); }
inline QLineEdit* result(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }
inline QLineEdit* sectionArea(QWidget* w) { return child<QLineEdit>(w, u"Текст2"_s); }
// The pin is read as the TopmostPin class of topmost_ui.h, not as a standard Qt widget.
inline TopmostPin* topmostPin(QWidget* w) { return child<TopmostPin>(w, u"Рисунок3"_s); }

// The sizes on the sketch.
inline QLabel* flangeWidthLabel(QWidget* w) { return child<QLabel>(w, u"Метка1"_s); }
// Unlike the bent angles window, this window gives the sketch sizes as labels, not as text boxes.
inline QLabel* flangeThicknessPlaceLabel(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
inline QLabel* webFilletLabel(QWidget* w) { return child<QLabel>(w, u"Метка10"_s); }
inline QLabel* flangeEdgeRadiusLabel(QWidget* w) { return child<QLabel>(w, u"Метка11"_s); }

} // namespace ibeams_controls
