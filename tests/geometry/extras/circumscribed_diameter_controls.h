#pragma once
// The controls of the circumscribed-diameter window as its tests reach them,
// each named as the window names it.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace circumscribed_diameter_controls {

inline QWidget* openCircumscribedDiameter() { return testing_support::open(u"Diametr"_s); }

// The picture of section i on the strip (rounded square, rounded
// rectangle, chamfered square, chamfered rectangle, hexagon).
inline QLabel* section(QWidget* w, int i) { return child<QLabel>(w, u"И1(%1)"_s.arg(i)); }
inline QLabel* sideCaption(QWidget* w) { return child<QLabel>(w, u"Метка3"_s); }
inline QLineEdit* sideSize(QWidget* w) { return child<QLineEdit>(w, u"Размер3"_s); }
inline QLabel* secondSideCaption(QWidget* w) { return child<QLabel>(w, u"Метка4"_s); }
inline QLineEdit* secondSideSize(QWidget* w) { return child<QLineEdit>(w, u"Размер4"_s); }
inline QLabel* cornerCaption(QWidget* w) { return child<QLabel>(w, u"Метка5"_s); }
inline QLineEdit* cornerSize(QWidget* w) { return child<QLineEdit>(w, u"Размер5"_s); }
inline QComboBox* decimalsList(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QLineEdit* diameterResult(QWidget* w) { return child<QLineEdit>(w, u"Текст1"_s); }

} // namespace circumscribed_diameter_controls
